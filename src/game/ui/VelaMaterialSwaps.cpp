/*
 * Swaps the materials of renderers and puts the original ones back. Both classes record the
 * original materials and load the replacements in onCreate, so later swaps need no loading.
 * VelaMatChangeAnimation pairs renderers with materials by index and lets a curve choose between
 * the two sets during a run. VelaFragmentMatSwitch gives a single material to all the mesh
 * renderers directly under an anchor, on request.
 */
#include "game/ui/VelaMaterialSwaps.h"

#include <stdexcept>

#include "engine/render/MaterialFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameClock.h"
#include "game/ui/EffectCurve.h"

namespace game {

// Keeps the order of the names, since callers use positions in the result as indices.
MaterialList loadMaterials(const std::vector<std::string>& names) {
    MaterialList materials;
    for (const std::string& name : names)
        materials.push_back(eng::loadMaterial(name));
    return materials;
}

// The own materials first, so they are kept even when a changed one cannot be had.
void VelaMatChangeAnimation::onCreate() {
    defaultMat.clear();
    for (const auto& r : renderObject)
        defaultMat.push_back(r ? r->material() : eng::Material{});
    changed_ = loadMaterials(changeMat);
}

void VelaMatChangeAnimation::onEnable() { DefaultMat(); }

// Only marks the start; the materials change from the next onUpdate. Calling it during a run
// starts the curve again from 0.
void VelaMatChangeAnimation::MatChangeAnimStart() {
    startTime = clockNow(false);
    isStart = true;
}

// Stops at the shorter list, so a renderer added after creation, which has no recorded material,
// is left as it is.
void VelaMatChangeAnimation::DefaultMat() {
    for (std::size_t i = 0; i < renderObject.size() && i < defaultMat.size(); ++i)
        if (auto* r = renderObject[i].get()) r->setMaterial(defaultMat[i]);
}

// Renderers beyond the end of changeMat keep what they wear: with three renderers and two names,
// the third never changes.
void VelaMatChangeAnimation::wearChanged() {
    for (std::size_t i = 0; i < renderObject.size() && i < changed_.size(); ++i)
        if (auto* r = renderObject[i].get()) r->setMaterial(*changed_[i]);
}

void VelaMatChangeAnimation::onUpdate() {
    if (!isStart) return;
    const float t = clockNow(false) - startTime;
    if (t > duration) {
        DefaultMat();
        isStart = false;
    }
    // The curve is read at seconds since the start, not at a fraction of duration, and acts as a
    // switch: 0.9 shows the original materials, 1 or more the changed ones.
    if (animatCurve.evaluate(t) < 1)
        DefaultMat();
    else
        wearChanged();
}

// The first child alone supplies the original material for all of them, so the children are
// expected to start with the same one. If it has no mesh renderer, defaultMat stays empty and
// SetToDefaultMat does nothing.
void VelaFragmentMatSwitch::onCreate() {
    eng::GameObject& anchor = matAnchor ? *matAnchor : gameObject();
    defaultMat.reset();
    if (anchor.transform().childCount() > 0)
        if (auto* r = anchor.transform().GetChild(0).gameObject().GetComponent<eng::MeshRenderer>())
            defaultMat = r->material();
    replace_ = loadMaterials(replaceMat);
}

// Looks the children up on each call, so ones added since creation are dressed too; those without
// a mesh renderer are passed over.
void VelaFragmentMatSwitch::dress(const eng::Material& material) {
    eng::Transform& anchor = (matAnchor ? *matAnchor : gameObject()).transform();
    for (std::size_t i = 0; i < anchor.childCount(); ++i)
        if (auto* r = anchor.GetChild(i).gameObject().GetComponent<eng::MeshRenderer>()) r->setMaterial(material);
}

void VelaFragmentMatSwitch::SetToDefaultMat() {
    if (defaultMat) dress(*defaultMat);
}

// Counts from 0, so three materials allow 0 to 2. Any other number throws before a child has been
// changed.
void VelaFragmentMatSwitch::ReplaceMat(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= replace_.size())
        throw std::out_of_range(gameObject().name() + ": no replacement material " + std::to_string(n) + " of " +
                                std::to_string(replace_.size()));
    dress(*replace_[static_cast<std::size_t>(n)]);
}

void describe(eng::TypeBuilder<VelaMatChangeAnimation>& t) {
    t.name("VelaMatChangeAnimation");
    t.field("renderObject", &VelaMatChangeAnimation::renderObject);
    t.field("changeMat", &VelaMatChangeAnimation::changeMat);
    curveField(t, "animatCurve", &VelaMatChangeAnimation::animatCurve);
    t.field("duration", &VelaMatChangeAnimation::duration);
    // The start time and the running flag describe a run in progress, so they are not saved with
    // the authored data.
    t.field("startTime", &VelaMatChangeAnimation::startTime).notStored();
    t.field("isStart", &VelaMatChangeAnimation::isStart).notStored();
    t.method("MatChangeAnimStart", &VelaMatChangeAnimation::MatChangeAnimStart);
    t.method("DefaultMat", &VelaMatChangeAnimation::DefaultMat);
}

void describe(eng::TypeBuilder<VelaFragmentMatSwitch>& t) {
    t.name("VelaFragmentMatSwitch");
    t.field("replaceMat", &VelaFragmentMatSwitch::replaceMat);
    t.field("matAnchor", &VelaFragmentMatSwitch::matAnchor);
    t.method("SetToDefaultMat", &VelaFragmentMatSwitch::SetToDefaultMat);
    t.method("ReplaceMat", &VelaFragmentMatSwitch::ReplaceMat);
}

}  // namespace game
