/*
 * Stores the handler and whether the dialogue stays open; the answer base reads both on a press.
 * With dontKill true, KillsOnAnswer is false and the same handler runs again on the next press.
 */
#include "game/ui/DialogueSimple.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/resources/SceneObjectProvider.h"

namespace game {

void DialogueSimple::Init(DialogueHandler handler, bool dontKill) {
    selectAction = std::move(handler);
    dontKiilWithSelect = dontKill;
}

void describe(eng::TypeBuilder<DialogueSimple>& t) {
    t.name("DialogueSimple").base<VelaAnimateClose>();
    t.field("yesSound", &DialogueSimple::yesSound);
    t.field("noSound", &DialogueSimple::noSound);
    t.field("dontKiilWithSelect", &DialogueSimple::dontKiilWithSelect);
    t.method("ButtonActSelect", &DialogueSimple::ButtonActSelectText);
}

}  // namespace game
