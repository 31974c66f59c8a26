#pragma once
// One leaderboard's place on the title screen. The place is learnt by submitting the board's
// score with a rank read back, and kept in the match state for the run; a slot without a place
// tries again a second after it is enabled. The first slot enabled after ten rounds (or at the
// first visit) reloads its place even when it has one.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class VelaTab;

class TitleRankSlot : public eng::Component {
public:
    static constexpr int kReloadAfterRounds = 10;

    int leaderboardID = 0;  // boards 0 to 3
    eng::Ref<eng::Text> rankText;
    // Entry 0 the place known, entry 1 no place.
    eng::Ref<VelaTab> rankTab;
    eng::Ref<eng::GameObject> loadingObj;
    bool isTrying = false;

    void LoadRank();
    void ButtonAct_Reload();
    void RankRecieve(int leaderboardID, int rank);

protected:
    void onEnable() override;

private:
    eng::Routine Reload();
    void showLoading(bool show);
    void selectTab(int entry);
};

void describe(eng::TypeBuilder<TitleRankSlot>& t);

}  // namespace game
