/*
 * Registers the save components for reflection in one call, after the dialogue types, which have a
 * registration function of their own.
 */
#include "game/saves/SaveTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/saves/DialogueLoad.h"
#include "game/saves/SaveGameManager.h"
#include "game/saves/SaveLoadButtons.h"
#include "game/ui/DialogueTypes.h"

namespace game {

void registerSaveTypes() {
    registerDialogueTypes();
    eng::registerTypes<DialogueLoad, SaveGameManager, SaveLoadShortcut, SaveLoad>();
}

}  // namespace game
