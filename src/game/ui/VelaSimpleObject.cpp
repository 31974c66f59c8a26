/*
 * Switches objects on and off for opening, closing and clip-driven hiding, and registers the types
 * that do so along with the one that carries an id.
 */
#include "game/ui/VelaSimpleObject.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

void VelaSimpleObject::Startup() {
    gameObject().SetActive(true);
    auto* player = GetComponent<eng::ClipPlayer>();
    // Activation has already happened, so an object without a player or clip still opens, just
    // without animation.
    if (player && player->clip()) player->Play();
}

void VelaSimpleObject::Quit() {
    gameObject().SetActive(false);
}

void VelaObjectTurn::TurnOff() {
    gameObject().SetActive(false);
}

void describe(eng::TypeBuilder<VelaSimpleObject>& t) {
    t.name("VelaSimpleObject").base<VelaObject>();
}

void describe(eng::TypeBuilder<VelaObjectWithID>& t) {
    t.name("VelaObjectWithID").base<VelaObject>();
    t.field("objectID", &VelaObjectWithID::objectID);
}

void describe(eng::TypeBuilder<VelaObjectTurn>& t) {
    t.name("VelaObjectTurn");
    t.method("TurnOff", &VelaObjectTurn::TurnOff);
}

}  // namespace game
