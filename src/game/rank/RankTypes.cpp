/*
 * Registers the widget, dialogue and language types, each through its own function, and then the
 * rank components, so that one call to registerRankTypes covers the rank screens together with the
 * types they share with other UI.
 */
#include "game/rank/RankTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/rank/ButtonToLeaderboard.h"
#include "game/rank/RankRows.h"
#include "game/rank/RankStairDisplay.h"
#include "game/rank/RankUI.h"
#include "game/rank/TitleRankSlot.h"
#include "game/ui/DialogueTypes.h"
#include "game/ui/LanguageTypes.h"
#include "game/ui/WidgetTypes.h"

namespace game {

void registerRankTypes() {
    registerWidgetTypes();    // tabs and buttons
    registerDialogueTypes();  // the sign-in offer
    registerLanguageTypes();  // the panels' fixed captions
    eng::registerTypes<DailyRankSlot, RankUpdateUI, RankUI, TitleRankSlot, RankStairDisplay, ButtonToLeaderboard>();
}

}  // namespace game
