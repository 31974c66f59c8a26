/*
 * Ties a held bow to the drawing hand. A bind call looks up the parts once and sets bindStart;
 * from then on each late update poses them, after the animation has moved the hand. The bow and
 * the arrow must therefore be in place before binding, and a changed bow needs a new bind call.
 */
#include "game/shooting/BowHandBinds.h"

#include <string_view>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

// Searches depth first: a child is tested before its own descendants, and these before its next
// sibling. With duplicate names the first in that order wins. The root itself is not tested.
eng::Transform* findBelow(const eng::Transform& root, std::string_view name) {
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        eng::Transform& child = root.GetChild(i);
        if (child.gameObject().name() == name) return &child;
        if (eng::Transform* deeper = findBelow(child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

eng::Transform* BowPart(const eng::Transform* bowPoint, const char* name) {
    // GetChild(0) needs a child, so an empty hand ends here with null.
    if (!bowPoint || bowPoint->childCount() == 0) return nullptr;
    return findBelow(bowPoint->GetChild(0), name);
}

void ArrowBind::BindArrow() {
    const eng::Transform* hand = handArrowPoint.get();
    // With nothing nocked this stays null, and onLateUpdate then does nothing although the binding
    // is on.
    arrowPoint = hand && hand->childCount() > 0 ? &hand->GetChild(0) : nullptr;
    arrowHeadPoint = BowPart(bowPoint.get(), kRestName);
    bindStart = true;
}

void ArrowBind::UnbindArrow() {
    // Removes whatever hangs on the hand's point now, not just the arrow found when binding.
    if (const eng::Transform* hand = handArrowPoint.get())
        for (const eng::Ref<eng::GameObject>& nocked : hand->childObjects())
            if (nocked) eng::Destroy(nocked.get());
    bindStart = false;
}

void ArrowBind::onLateUpdate() {
    if (!bindStart) return;
    eng::Transform* arrow = arrowPoint.get();
    const eng::Transform* rest = arrowHeadPoint.get();
    if (arrow && rest) arrow->LookAt(*rest);
}

void BowStringBind::BindString() {
    arrowPoint = handArrowPoint.get();
    stringHandPoint = BowPart(bowPoint.get(), kPullName);
    // Kept in local space, so it stays right however the bow moves while the string is drawn.
    if (const eng::Transform* pull = stringHandPoint.get()) rest_ = pull->localPosition();
    bindStart = true;
}

void BowStringBind::UnbindString() {
    // Without this check an unbind with no binding would move the string to a rest_ that was not
    // read for it. It also makes a repeated call harmless, such as onDisable after UnbindString.
    if (bindStart)
        if (eng::Transform* pull = stringHandPoint.get()) pull->setLocalPosition(rest_);
    bindStart = false;
}

void BowStringBind::onLateUpdate() {
    if (!bindStart) return;
    eng::Transform* pull = stringHandPoint.get();
    const eng::Transform* hand = arrowPoint.get();
    // Set in world space because hand and string hang under different parents.
    if (pull && hand) pull->setPosition(hand->position());
}

// A string left drawn would stay drawn on the next bow the character holds.
void BowStringBind::onDisable() {
    UnbindString();
}

void describe(eng::TypeBuilder<ArrowBind>& t) {
    t.name("ArrowBind");
    t.field("handArrowPoint", &ArrowBind::handArrowPoint);
    t.field("bowPoint", &ArrowBind::bowPoint);
    // The parts found by BindArrow are not stored; only the two points named by the character are.
    t.field("arrowHeadPoint", &ArrowBind::arrowHeadPoint).notStored();
    t.field("arrowPoint", &ArrowBind::arrowPoint).notStored();
    t.field("bindStart", &ArrowBind::bindStart).notStored();
    t.method("BindArrow", &ArrowBind::BindArrow);
    t.method("UnbindArrow", &ArrowBind::UnbindArrow);
}

void describe(eng::TypeBuilder<BowStringBind>& t) {
    t.name("BowStringBind");
    t.field("handArrowPoint", &BowStringBind::handArrowPoint);
    t.field("bowPoint", &BowStringBind::bowPoint);
    t.field("stringHandPoint", &BowStringBind::stringHandPoint).notStored();
    t.field("arrowPoint", &BowStringBind::arrowPoint).notStored();
    t.field("bindStart", &BowStringBind::bindStart).notStored();
    t.method("BindString", &BowStringBind::BindString);
    t.method("UnbindString", &BowStringBind::UnbindString);
}

}  // namespace game
