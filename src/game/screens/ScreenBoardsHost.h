#pragma once
// Installs the screens as the match rules' boards while it is enabled: the bonus board's
// refresh, the duel boards' set points, the elite board's pop ("scoreboardEliteTarget" in the
// scene's registry), the open in-match menus' redraw and the rank panel's new daily best.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/match/MatchSeams.h"

namespace game {

class ScreenBoardsHost : public eng::Component, public MatchBoards {
public:
    void RefreshBonusScoreboard() override;
    void UpdateDuelSetScore() override;
    void PopEliteBonus(int standardScore, int comboCount, int comboBonus, float shotTime, int timeBonus) override;
    void RefreshInMatchMenu() override;
    void RefreshRankScore() override;

protected:
    void onEnable() override { MatchBoards::install(this); }
    void onDisable() override;
};

void describe(eng::TypeBuilder<ScreenBoardsHost>& t);

}  // namespace game
