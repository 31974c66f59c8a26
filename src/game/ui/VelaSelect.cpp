/*
 * Sends a target object to one of a list of marks, by tween or in one step. The base records the
 * index asked for and calls one of two virtual methods; the position and rotation variants
 * override both. Each override goes through find, which checks the index and references and stops
 * the running tween before anything is written. currentSelect is stored ahead of that check, so it
 * holds the last index asked for, even when no mark answers to it.
 */
#include "game/ui/VelaSelect.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tween.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

// Empty rather than pure, so a plain VelaSelect can exist and merely keep the index.
void VelaSelect::ActivateSelect(int) {}
void VelaSelect::ActivateSelectImmediatley(int) {}

void VelaSelect::onCreate() {
    selectLength = GetSelectLength();
}

void VelaSelect::onEnable() {
    // Leaving here also keeps currentSelect, so an index chosen earlier survives disabling and
    // enabling.
    if (dontInit) return;
    currentSelect = firstSelect;
    ActivateSelectImmediatley(currentSelect);
}

void VelaSelect::Select(int num, bool isAnimation) {
    currentSelect = num;
    // Counted again because the list of marks may have changed since onCreate.
    selectLength = GetSelectLength();
    if (isAnimation)
        ActivateSelect(num);
    else
        ActivateSelectImmediatley(num);
}

bool VelaSelectToMarks::find(const std::vector<eng::Ref<eng::GameObject>>& marks, int num,
                             eng::Transform*& moved, eng::Transform*& mark) const {
    eng::GameObject* obj = target.get();
    // With three marks, 0 to 2 pass, while -1 and 3 fail. A failure leaves both output pointers
    // untouched, so callers must not use them after false.
    if (!obj || num < 0 || num >= static_cast<int>(marks.size())) return false;
    eng::GameObject* at = marks[static_cast<std::size_t>(num)].get();
    if (!at) return false;
    moved = &obj->transform();
    mark = &at->transform();
    // Stopped only after every check, so a request that fails leaves a running move alone. Without
    // this, an older tween could go on writing over the new value.
    eng::Tween::Kill(*moved);
    return true;
}

namespace {
eng::TweenOptions tweenOptions(eng::Ease ease, bool isLocal) {
    return {.ease = ease, .space = isLocal ? eng::TweenSpace::Local : eng::TweenSpace::World};
}
}  // namespace

void VelaSelectPosition::ActivateSelect(int num) {
    eng::Transform* moved = nullptr;
    eng::Transform* mark = nullptr;
    if (!find(posSelect, num, moved, mark)) return;
    if (!eng::AnimationSystem::exists()) return ActivateSelectImmediatley(num);
    // The value read and the space of the tween both follow isLocal and must stay paired.
    eng::Tween::Move(*moved, isLocal ? mark->localPosition() : mark->position(), animTime,
                     tweenOptions(easeType, isLocal));
}

void VelaSelectPosition::ActivateSelectImmediatley(int num) {
    eng::Transform* moved = nullptr;
    eng::Transform* mark = nullptr;
    if (!find(posSelect, num, moved, mark)) return;
    // A local copy takes the mark's offset from its own parent. With a mark at local x 10 under an
    // unrotated, unscaled parent at x 100, a target without a parent ends at x 10, not 110.
    if (isLocal)
        moved->setLocalPosition(mark->localPosition());
    else
        moved->setPosition(mark->position());
}

void VelaSelectRotate::ActivateSelect(int num) {
    eng::Transform* turned = nullptr;
    eng::Transform* mark = nullptr;
    if (!find(rotSelect, num, turned, mark)) return;
    if (!eng::AnimationSystem::exists()) return ActivateSelectImmediatley(num);
    eng::Tween::Rotate(*turned, isLocal ? mark->localRotation() : mark->rotation(), animTime,
                       tweenOptions(easeType, isLocal));
}

void VelaSelectRotate::ActivateSelectImmediatley(int num) {
    eng::Transform* turned = nullptr;
    eng::Transform* mark = nullptr;
    if (!find(rotSelect, num, turned, mark)) return;
    if (isLocal)
        turned->setLocalRotation(mark->localRotation());
    else
        turned->setRotation(mark->rotation());
}

void describe(eng::TypeBuilder<VelaSelect>& t) {
    using V = VelaSelect;
    t.name("VelaSelect");
    t.field("firstSelect", &V::firstSelect);
    t.field("dontInit", &V::dontInit);
    // Registered like the settings, though onCreate and Select overwrite it with the count.
    t.field("selectLength", &V::selectLength);
    t.field("currentSelect", &V::currentSelect);
    t.method("Select", &V::Select);
    t.method("GetSelectLength", &V::GetSelectLength);
}

void describe(eng::TypeBuilder<VelaSelectToMarks>& t) {
    using V = VelaSelectToMarks;
    t.name("VelaSelectToMarks").base<VelaSelect>();
    t.field("target", &V::target);
    t.field("isLocal", &V::isLocal);
    t.field("animTime", &V::animTime);
    t.field("easeType", &V::easeType);
}

void describe(eng::TypeBuilder<VelaSelectPosition>& t) {
    t.name("VelaSelectPosition").base<VelaSelectToMarks>();
    t.field("posSelect", &VelaSelectPosition::posSelect);
}

void describe(eng::TypeBuilder<VelaSelectRotate>& t) {
    t.name("VelaSelectRotate").base<VelaSelectToMarks>();
    t.field("rotSelect", &VelaSelectRotate::rotSelect);
}

}  // namespace game
