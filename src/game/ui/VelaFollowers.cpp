/*
 * Places or turns objects from other transforms. The three linking classes copy in onLateUpdate
 * and leave their object untouched while the reference is empty. VelaRotateToForward works in
 * onUpdate from a ring of past positions, which fill() seeds at creation, on enabling and after
 * frameCount changes.
 */
#include "game/ui/VelaFollowers.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace game {

void VelaLinkPosition::onLateUpdate() {
    if (auto* anchor = anchorObj.get()) transform().setPosition(anchor->transform().position());
}

void VelaLinkRotation::onLateUpdate() {
    if (auto* anchor = anchorObj.get()) transform().setRotation(anchor->transform().rotation());
}

void PosBind::onLateUpdate() {
    if (auto* t = target.get()) transform().setPosition(t->transform().position());
}

// Puts the current position in every slot, so places from before a disable cannot produce a false
// heading. The clamp to 1 also keeps the modulo in onUpdate from dividing by zero.
void VelaRotateToForward::fill() {
    frameCount = std::max(frameCount, 1);
    oldPos.assign(static_cast<std::size_t>(frameCount), transform().position());
    readPoint = 0;
}

void VelaRotateToForward::onUpdate() {
    if (static_cast<int>(oldPos.size()) != std::max(frameCount, 1)) fill();
    const int n = static_cast<int>(oldPos.size());
    const glm::vec3 p = transform().position();
    // For n above 1 this is the position n - 1 frames ago: with n = 5 and readPoint = 7 it reads
    // slot 3, written when readPoint was 3. In the first frames the max holds it at slot 0.
    const glm::vec3 q = oldPos[static_cast<std::size_t>(std::max(readPoint - n + 1, 0) % n)];
    // Standing still there is no way to face; keep the last heading.
    eng::GameObject* anchor = rotAnchor ? rotAnchor.get() : &gameObject();
    // The look target repeats the movement beyond p: q = (1,0,0) and p = (3,0,0) give (5,0,0).
    if (anchor && glm::length(p - q) > 1e-6f) anchor->transform().LookAt(2.0f * p - q, upward);
    oldPos[static_cast<std::size_t>(readPoint % n)] = p;
    ++readPoint;
}

void describe(eng::TypeBuilder<VelaLinkPosition>& t) {
    t.name("VelaLinkPosition");
    t.field("anchorObj", &VelaLinkPosition::anchorObj);
    t.property("AnchorObj", &VelaLinkPosition::AnchorObj, &VelaLinkPosition::setAnchorObj).notStored();
}

void describe(eng::TypeBuilder<VelaLinkRotation>& t) {
    t.name("VelaLinkRotation");
    t.field("anchorObj", &VelaLinkRotation::anchorObj);
    t.property("AnchorObj", &VelaLinkRotation::AnchorObj, &VelaLinkRotation::setAnchorObj).notStored();
}

void describe(eng::TypeBuilder<PosBind>& t) {
    t.name("PosBind");
    t.field("target", &PosBind::target);
}

void describe(eng::TypeBuilder<VelaRotateToForward>& t) {
    t.name("VelaRotateToForward");
    t.field("rotAnchor", &VelaRotateToForward::rotAnchor);
    t.field("upward", &VelaRotateToForward::upward);
    t.field("frameCount", &VelaRotateToForward::frameCount);
    t.field("oldPos", &VelaRotateToForward::oldPos).notStored();
    t.field("readPoint", &VelaRotateToForward::readPoint).notStored();
}

}  // namespace game
