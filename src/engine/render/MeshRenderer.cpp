/*
 * Keeps a renderer's material as a base plus the fields set on the renderer itself. Each field
 * setter writes into material_ and marks a bit in overrides_; setMaterialName later reads those
 * bits to decide which values outlive a change of base. That is why a scene may give its fields in
 * any order. Enabling and disabling maintain the list behind all(), and describe() exposes the
 * same setters by name.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/EnabledList.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"

namespace eng {

const std::vector<MeshRenderer*>& MeshRenderer::all() {
    return EnabledList<MeshRenderer>::all();
}

void MeshRenderer::onEnable() {
    EnabledList<MeshRenderer>::add(this);
}

void MeshRenderer::onDisable() {
    EnabledList<MeshRenderer>::remove(this);
}

void MeshRenderer::setSortingLayerName(const std::string& name) {
    // Checked before the assignment, so a refused name leaves the old layer in place.
    if (SortingLayers::IndexOf(name) < 0)
        throw std::invalid_argument("the sorting layer \"" + name + "\" is not named");
    sortingLayerName_ = name;
}

// The name is looked up on each call, so the result follows later changes to the layers. A
// negative index, for a name no longer known, becomes 0.
int MeshRenderer::sortingLayer() const { return std::max(SortingLayers::IndexOf(sortingLayerName_), 0); }

std::string MeshRenderer::mainTexture() const {
    return material_.mainTexture ? material_.mainTexture->name() : std::string();
}

void MeshRenderer::setMainTexture(const std::string& name) {
    material_.mainTexture = name.empty() ? nullptr : Texture::get(name);
    // Marked for an empty name too: "no texture" is then the renderer's own choice and hides the
    // texture of a shared material. If the lookup throws, neither texture nor bit changes.
    overrides_ |= kTexture;
}

void MeshRenderer::setShader(const std::string& name) {
    material_.shader = shaderKindFromName(name);
    overrides_ |= kShader;
}

void MeshRenderer::setGlossiness(float glossiness) {
    // Goes through the material's named value instead of own(), so SetFloat deals with the number
    // before the bit is marked.
    material_.SetFloat("_Glossiness", glossiness);
    overrides_ |= kGlossiness;
}

void MeshRenderer::setColor(glm::vec4 color) {
    own(&Material::color, color, kColor);
}

void MeshRenderer::setMainTextureOffset(glm::vec2 offset) {
    own(&Material::mainTextureOffset, offset, kOffset);
}

void MeshRenderer::setMainTextureScale(glm::vec2 scale) {
    own(&Material::mainTextureScale, scale, kScale);
}

void MeshRenderer::setEmissionColor(glm::vec4 color) {
    own(&Material::emissionColor, color, kEmission);
}

void MeshRenderer::setTransparent(bool transparent) {
    own(&Material::transparent, transparent, kTransparent);
}

void MeshRenderer::setMaterialName(const std::string& name) {
    // Works on a copy, so overrides never reach the shared material. A failed load throws here,
    // before the renderer has changed.
    Material base = name.empty() ? Material() : *loadMaterial(name);
    const Material& own = material_;
    // Only marked fields are carried over. After setColor and then setMaterialName, the colour
    // stays and the rest comes from the new base. A field changed through material(), SetFloat or
    // SetColor without its bit set takes the base's value. A new Override bit needs its line here.
    if (overrides_ & kShader) base.shader = own.shader;
    if (overrides_ & kColor) base.color = own.color;
    if (overrides_ & kTexture) base.mainTexture = own.mainTexture;
    if (overrides_ & kOffset) base.mainTextureOffset = own.mainTextureOffset;
    if (overrides_ & kScale) base.mainTextureScale = own.mainTextureScale;
    if (overrides_ & kGlossiness) base.glossiness = own.glossiness;
    if (overrides_ & kEmission) base.emissionColor = own.emissionColor;
    if (overrides_ & kTransparent) base.transparent = own.transparent;
    // overrides_ is left as it is, so the same fields also survive the next change of name.
    material_ = std::move(base);
    materialName_ = name;
}

namespace {
void checkMainTex(const std::string& name) {
    if (name != "_MainTex")
        throw std::invalid_argument("texture \"" + name + "\" has no placement; only _MainTex has one");
}
}  // namespace

void MeshRenderer::SetTextureOffset(const std::string& name, glm::vec2 offset) {
    checkMainTex(name);
    setMainTextureOffset(offset);
}

void MeshRenderer::SetTextureScale(const std::string& name, glm::vec2 scale) {
    checkMainTex(name);
    setMainTextureScale(scale);
}

std::shared_ptr<const Mesh> MeshRenderer::mesh() const {
    // Looked up on each call, so a filter added or removed later is noticed.
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh() : nullptr;
}

void describe(TypeBuilder<MeshRenderer>& t) {
    using R = MeshRenderer;
    t.name("MeshRenderer").base<Component>();
    // Writing these properties runs the setters, which mark the overrides; the SetFloat and
    // SetColor methods below change the material without marking.
    t.property("material", &R::materialName, &R::setMaterialName);
    t.property("shader", &R::shader, &R::setShader);
    t.property(
        "color", [](const R& r) { return r.material().color; }, &R::setColor);
    t.property("mainTexture", &R::mainTexture, &R::setMainTexture);
    t.property(
        "mainTextureOffset", [](const R& r) { return r.material().mainTextureOffset; },
        &R::setMainTextureOffset);
    t.property(
        "mainTextureScale", [](const R& r) { return r.material().mainTextureScale; },
        &R::setMainTextureScale);
    t.property(
        "glossiness", [](const R& r) { return r.material().glossiness; }, &R::setGlossiness);
    t.property(
        "emissionColor", [](const R& r) { return r.material().emissionColor; }, &R::setEmissionColor);
    t.property(
        "transparent", [](const R& r) { return r.material().transparent; }, &R::setTransparent);
    t.field("sortingOrder", &R::sortingOrder);
    t.property("sortingLayerName", &R::sortingLayerName, &R::setSortingLayerName);
    t.method("SetFloat", &R::SetFloat);
    t.method("SetColor", &R::SetColor);
    t.method("SetTextureOffset", &R::SetTextureOffset);
    t.method("SetTextureScale", &R::SetTextureScale);
}

}  // namespace eng
