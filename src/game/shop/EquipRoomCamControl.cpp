/*
 * Moves the room camera by moving two anchors, one for position and one for rotation, to the pose
 * of a chosen entry in camPoint. MoveToPoint cuts there and MoveToPointAnim flies; both first kill
 * the tween running on an anchor, so the latest request wins. EnterRoom combines the two in a
 * coroutine. A point that cannot be found leaves the camera as it is.
 */
#include "game/shop/EquipRoomCamControl.h"

#include "engine/anim/Tween.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/profile/ShopRules.h"

namespace game {

void EquipRoomCamControl::EnterRoom() {
    StopAllCoroutines();
    StartCoroutine(enterRoutine());
}

eng::Routine EquipRoomCamControl::enterRoutine() {
    co_await eng::WaitForEndOfFrame{};
    MoveToPoint(kEntryPoint);
    // Keeps the jump and the start of the flight in separate frames; the flight then sets out from
    // the entry pose.
    co_await eng::WaitForEndOfFrame{};
    MoveToFullshot();
}

void EquipRoomCamControl::MoveToItemTab(ItemType type) {
    // Points 0 and 1 are taken by the entry and the full shot, so a tab's view sits one past its
    // number: tab 1 flies to point 2, tab 6 to point 7.
    if (int tab = shop::TabOfType(type); tab > 0) MoveToPointAnim(tab + 1, 0.5f);
}

// Null stands both for an index outside the list and for an entry left empty, so callers need a
// single check.
eng::Transform* EquipRoomCamControl::pointAt(int point) const {
    if (point < 0 || point >= static_cast<int>(camPoint.size())) return nullptr;
    return camPoint[static_cast<std::size_t>(point)].get();
}

void EquipRoomCamControl::MoveToPoint(int point) {
    eng::Transform* target = pointAt(point);
    if (!target) return;
    if (camPosAnchor) {
        // A flight left running would carry the anchor away again after the jump.
        eng::Tween::Kill(*camPosAnchor);
        camPosAnchor->setPosition(target->position());
    }
    if (camRotAnchor) {
        eng::Tween::Kill(*camRotAnchor);
        camRotAnchor->setRotation(target->rotation());
    }
}

void EquipRoomCamControl::MoveToPointAnim(int point, float seconds) {
    eng::Transform* target = pointAt(point);
    if (!target) return;
    eng::TweenOptions options;
    options.ease = easeType;
    options.space = eng::TweenSpace::World;
    // A new flight replaces the one under way.
    if (camRotAnchor) {
        eng::Tween::Kill(*camRotAnchor);
        eng::Tween::Rotate(*camRotAnchor, target->rotation(), seconds, options);
    }
    if (camPosAnchor) {
        eng::Tween::Kill(*camPosAnchor);
        eng::Tween::Move(*camPosAnchor, target->position(), seconds, options);
    }
}

void EquipRoomCamControl::setCamera(bool on) {
    if (!camObject) return;
    // Switches the camera component and not its object, which stays active.
    if (auto* camera = camObject->GetComponent<eng::Camera>()) camera->setEnabled(on);
}

void describe(eng::TypeBuilder<EquipRoomCamControl>& t) {
    t.name("EquipRoomCamControl");
    t.field("camObject", &EquipRoomCamControl::camObject);
    t.field("camPoint", &EquipRoomCamControl::camPoint);
    t.field("camPosAnchor", &EquipRoomCamControl::camPosAnchor);
    t.field("camRotAnchor", &EquipRoomCamControl::camRotAnchor);
    t.field("easeType", &EquipRoomCamControl::easeType);
    t.method("EnterRoom", &EquipRoomCamControl::EnterRoom);
    t.method("MoveToFullshot", &EquipRoomCamControl::MoveToFullshot);
    t.method("MoveToPoint", &EquipRoomCamControl::MoveToPoint);
    t.method("TurnOnCam", &EquipRoomCamControl::TurnOnCam);
    t.method("TurnOffCam", &EquipRoomCamControl::TurnOffCam);
}

}  // namespace game
