/*
 * Looks at the first touch on each update and puts it through a row of tests, ending with a
 * physics ray. Objects with this component cast their own rays, and the one that finds itself hit
 * passes its type to EquipRoom::Open_ShopByType.
 */
#include "game/shop/EquipRoomItemSelect.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/ui/HitTest.h"
#include "game/shop/EquipRoom.h"
#include "game/shop/ShopParts.h"

namespace game {

void EquipRoomItemSelect::onUpdate() {
    const eng::Input& input = eng::Engine::current().input();
    if (input.touchCount() == 0 || !camObject || !eng::PhysicsWorld::exists()) return;
    const eng::Touch& touch = input.GetTouch(0);
    // Testing for the beginning of the touch makes a held finger count once. The UI test keeps a
    // press on a button from also opening the gear drawn behind it.
    if (touch.phase != eng::TouchPhase::Began || eng::raycastGraphic(touch.position)) return;
    const eng::Camera* camera = camObject->GetComponent<eng::Camera>();
    if (!camera) return;
    const eng::Ray ray = camera->ScreenPointToRay(glm::vec3(touch.position, 0));
    auto hit = eng::PhysicsWorld::current().Raycast(ray.origin, ray.direction);
    if (!hit || hit->gameObject != &gameObject()) return;
    if (eng::GameObject* room = shopparts::namedObject("equipRoom"))
        if (auto* roomUi = room->GetComponent<EquipRoom>()) roomUi->Open_ShopByType(type);
}

void describe(eng::TypeBuilder<EquipRoomItemSelect>& t) {
    t.name("EquipRoomItemSelect");
    t.field("camObject", &EquipRoomItemSelect::camObject);
    t.field("type", &EquipRoomItemSelect::type);
}

}  // namespace game
