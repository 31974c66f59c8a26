/*
 * Registers the dialogue, toast and cover components in one call, after the UI object and language
 * types they are used with.
 */
#include "game/ui/DialogueTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/ui/CoverForDelay.h"
#include "game/ui/Dialogue.h"
#include "game/ui/DialogueCost.h"
#include "game/ui/DialogueItemUse.h"
#include "game/ui/DialogueSimple.h"
#include "game/ui/DialogueUnlock.h"
#include "game/ui/LanguageTypes.h"
#include "game/ui/MsgSimpleText.h"
#include "game/ui/MsgTownLvUp.h"
#include "game/ui/ToasterMessage.h"
#include "game/ui/UiObjectTypes.h"

namespace game {

void registerDialogueTypes() {
    registerUiObjectTypes();
    registerLanguageTypes();  // the toasts' fixed captions
    // DialogueCost stands before DialogueItemUse, which names it as its base; a new dialogue form
    // has to be added to this list.
    eng::registerTypes<CoverForDelay, Dialogue, DialogueCost, DialogueItemUse, DialogueSimple, DialogueUnlock,
                       ToasterMessage, MsgSimpleText, MsgTownLvUp>();
}

}  // namespace game
