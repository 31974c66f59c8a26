/*
 * Shows a tab selection by moving a marker or by scaling the entries. The hooks called from
 * VelaTab's walk stop the transform's running tween, then start a new one or write the value
 * directly. The marker variant overrides activation alone, so selecting none leaves the marker
 * where it was.
 */
#include "game/ui/VelaTabMoveSelect.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tween.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {
// Tweens need the animation system; without one the change is made at once.
bool canTween(bool animate) {
    return animate && eng::AnimationSystem::exists();
}
}  // namespace

eng::GameObject* VelaTabPosSelect::GetCurrentTabObject() {
    return tabEntry(tabs, currentTabs);
}

void VelaTabPosSelect::ActivateEntity(int num) {
    eng::GameObject* tab = tabEntry(tabs, num);
    eng::GameObject* marker = selectObj.get();
    if (!tab || !marker) return;
    eng::Transform& moved = marker->transform();
    // Used as the marker's own local position, so the two coincide only where their parents'
    // frames match, as with siblings.
    const glm::vec3 to = tab->transform().localPosition();
    // TabAllActive comes through here once per entry, and stopping the previous tween each time
    // leaves the marker heading for the last valid one.
    eng::Tween::Kill(moved);
    if (canTween(animateSelect))
        eng::Tween::Move(moved, to, kTabTweenTime,
                         {.ease = eng::Ease::InOutSine, .space = eng::TweenSpace::Local});
    else
        moved.setLocalPosition(to);
}

eng::GameObject* VelaTabScaleSelect::GetCurrentTabObject() {
    return tabEntry(tabs, currentTabs);
}

void VelaTabScaleSelect::scaleTo(int num, glm::vec3 scale) {
    eng::GameObject* tab = tabEntry(tabs, num);
    if (!tab) return;
    eng::Transform& scaled = tab->transform();
    // A quick change of selection can arrive while the last 0.1 s tween is running, which would
    // otherwise keep writing its own scale.
    eng::Tween::Kill(scaled);
    if (canTween(animateSelect))
        eng::Tween::Scale(scaled, scale, kTabTweenTime,
                          {.ease = eng::Ease::InOutSine, .space = eng::TweenSpace::Local});
    else
        scaled.setLocalScale(scale);
}

void VelaTabScaleSelect::ActivateEntity(int num) {
    scaleTo(num, activateScle);
}

void VelaTabScaleSelect::DeactivateEntity(int num) {
    scaleTo(num, deactivateScale);
}

void describe(eng::TypeBuilder<VelaTabPosSelect>& t) {
    using V = VelaTabPosSelect;
    t.name("VelaTabPosSelect").base<VelaTab>();
    t.field("tabs", &V::tabs);
    t.field("selectObj", &V::selectObj);
    t.field("animateSelect", &V::animateSelect);
}

void describe(eng::TypeBuilder<VelaTabScaleSelect>& t) {
    using V = VelaTabScaleSelect;
    t.name("VelaTabScaleSelect").base<VelaTab>();
    t.field("tabs", &V::tabs);
    t.field("activateScle", &V::activateScle);
    t.field("deactivateScale", &V::deactivateScale);
    t.field("animateSelect", &V::animateSelect);
}

}  // namespace game
