#include "engine/render/MeshRenderer.h"

#include <stdexcept>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/EnabledList.h"
#include "engine/render/MeshFilter.h"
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

std::string MeshRenderer::mainTexture() const {
    return material_.mainTexture ? material_.mainTexture->name() : std::string();
}

void MeshRenderer::setMainTexture(const std::string& name) {
    material_.mainTexture = name.empty() ? nullptr : Texture::get(name);
}

namespace {
void checkMainTex(const std::string& name) {
    if (name != "_MainTex")
        throw std::invalid_argument("texture \"" + name + "\" has no placement; only _MainTex has one");
}
}  // namespace

void MeshRenderer::SetTextureOffset(const std::string& name, glm::vec2 offset) {
    checkMainTex(name);
    material_.mainTextureOffset = offset;
}

void MeshRenderer::SetTextureScale(const std::string& name, glm::vec2 scale) {
    checkMainTex(name);
    material_.mainTextureScale = scale;
}

std::shared_ptr<const Mesh> MeshRenderer::mesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh() : nullptr;
}

void describe(TypeBuilder<MeshRenderer>& t) {
    t.name("MeshRenderer").base<Component>();
    t.property("shader", &MeshRenderer::shader, &MeshRenderer::setShader);
    t.property(
        "color", [](const MeshRenderer& r) { return r.material().color; },
        [](MeshRenderer& r, glm::vec4 c) { r.material().color = c; });
    t.property("mainTexture", &MeshRenderer::mainTexture, &MeshRenderer::setMainTexture);
    t.property(
        "mainTextureOffset", [](const MeshRenderer& r) { return r.material().mainTextureOffset; },
        [](MeshRenderer& r, glm::vec2 v) { r.material().mainTextureOffset = v; });
    t.property(
        "mainTextureScale", [](const MeshRenderer& r) { return r.material().mainTextureScale; },
        [](MeshRenderer& r, glm::vec2 v) { r.material().mainTextureScale = v; });
    t.property(
        "glossiness", [](const MeshRenderer& r) { return r.material().glossiness; },
        &MeshRenderer::setGlossiness);
    t.property(
        "emissionColor", [](const MeshRenderer& r) { return r.material().emissionColor; },
        [](MeshRenderer& r, glm::vec4 c) { r.material().emissionColor = c; });
    t.property(
        "transparent", [](const MeshRenderer& r) { return r.material().transparent; },
        [](MeshRenderer& r, bool v) { r.material().transparent = v; });
    t.field("sortingOrder", &MeshRenderer::sortingOrder);
    t.method("SetFloat", &MeshRenderer::SetFloat);
    t.method("SetColor", &MeshRenderer::SetColor);
    t.method("SetTextureOffset", &MeshRenderer::SetTextureOffset);
    t.method("SetTextureScale", &MeshRenderer::SetTextureScale);
}

}  // namespace eng
