/*
 * Passes the match rules' display requests on to the screens. The bonus, elite and rank calls look
 * up their target when they run and do nothing if it is missing, so the rules needn't know which
 * boards a scene has. The host receives these calls from the time it is enabled until it is
 * disabled or another host is installed.
 */
#include "game/screens/ScreenBoardsHost.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/rank/RankUI.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/screens/EliteScoreboard.h"
#include "game/screens/InGameMenu.h"
#include "game/screens/ScoreboardBonus.h"
#include "game/screens/Scoreboards.h"

namespace game {

void ScreenBoardsHost::RefreshBonusScoreboard() {
    if (ScoreboardBonus* board = ScoreboardBonus::Instance()) board->Refresh();
}

void ScreenBoardsHost::UpdateDuelSetScore() {
    ScoreboardDualUI::UpdateAllSetScores();
}

void ScreenBoardsHost::PopEliteBonus(int standardScore, int comboCount, int comboBonus, float shotTime,
                                     int timeBonus) {
    SceneObjectProvider* named = SceneObjectProvider::Instance();
    const auto boards = named ? named->GetObjectList("scoreboardEliteTarget") : std::vector<eng::GameObject*>{};
    // Only the first object of that name is used; it must carry the component itself, or nothing
    // pops.
    eng::GameObject* board = boards.empty() ? nullptr : boards.front();
    if (auto* elite = board ? board->GetComponent<ScoreboardEliteTarget>() : nullptr)
        elite->PopBonus(standardScore, comboCount, comboBonus, shotTime, timeBonus);
}

void ScreenBoardsHost::onDisable() {
    // Another host may have been installed since, and clearing without this test would remove it.
    if (MatchBoards::current() == this) MatchBoards::install(nullptr);
}

void ScreenBoardsHost::RefreshInMatchMenu() { InGameMenu::RefreshOpenMenus(); }

void ScreenBoardsHost::RefreshRankScore() {
    if (RankUI* panel = RankUI::Instance()) panel->RefreshScore();
}

void describe(eng::TypeBuilder<ScreenBoardsHost>& t) {
    t.name("ScreenBoardsHost");
}

}  // namespace game
