#include "game/screens/ScreenBoardsHost.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/screens/ScoreboardBonus.h"
#include "game/screens/Scoreboards.h"

namespace game {

void ScreenBoardsHost::RefreshBonusScoreboard() {
    if (ScoreboardBonus* board = ScoreboardBonus::Instance()) board->Refresh();
}

void ScreenBoardsHost::UpdateDuelSetScore() {
    ScoreboardDualUI::UpdateAllSetScores();
}

void ScreenBoardsHost::onDisable() {
    if (MatchBoards::current() == this) MatchBoards::install(nullptr);
}

void describe(eng::TypeBuilder<ScreenBoardsHost>& t) {
    t.name("ScreenBoardsHost");
}

}  // namespace game
