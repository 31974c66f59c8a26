/*
 * Registers the reflected types of the scoreboards and closing screens in one call. The groups
 * they build on are registered first, through their own functions, and the screen types follow as
 * a single list.
 */
#include "game/screens/ResultTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UiTypes.h"
#include "game/rank/RankTypes.h"
#include "game/resources/ResourceTypes.h"
#include "game/screens/EliteScoreboard.h"
#include "game/screens/EndScreens.h"
#include "game/screens/FriendScreens.h"
#include "game/screens/RecordPanel.h"
#include "game/screens/RoundResults.h"
#include "game/screens/ScoreboardBonus.h"
#include "game/screens/Scoreboards.h"
#include "game/screens/ScreenBoardsHost.h"
#include "game/screens/SeasonButtons.h"
#include "game/ui/LanguageTypes.h"
#include "game/ui/UiObjectTypes.h"
#include "game/ui/WidgetTypes.h"

namespace game {

void registerResultTypes() {
    // Keep these calls ahead of the list below, so that the shared types are known by the time the
    // screens are described.
    eng::registerUiTypes();
    registerUiObjectTypes();
    registerLanguageTypes();
    registerResourceTypes();
    registerWidgetTypes();
    registerRankTypes();  // the friend result's podium
    // A new screen type has to be added to this list and needs its own describe function.
    eng::registerTypes<ScoreboardUI, ScoreboardSingleUI, ScoreboardHuntingUI, ScoreboardDualUI, ScoreboardBonus,
                       ScreenBoardsHost, RoundResult, ResultSingle, ResultHunting, ResultDual, GameOverSingle,
                       GameOverDuel, ResultBonus, ResultCoinInfo, SetResult, SetInfo, LevelUp, ScoreEliteSlot,
                       ScoreboardEliteTarget, ResultEliteTarget, ScoreboardFriend, ResultFreind,
                       RecordEntity, RecordUIControl, ButtonToMainEvent>();
}

}  // namespace game
