#pragma once
// The small leaderboard panel of the result screens: it submits the mode's score, then shows
// five rows of the board around the player (the daily board starts two above the player), or
// offers the sign-in, says it is loading, or that the board could not be read.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/services/GamesService.h"
#include "game/services/GPSubmitScoreListHandler.h"
#include "game/ui/VelaAnimateClose.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class VelaTab;

class RecordEntity : public eng::Component {
public:
    static constexpr std::size_t kLongestName = 18;
    static constexpr long long kShortFrom = 1000000;

    eng::Ref<eng::Text> rankText;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::GameObject> isPlayerMark;

    // A rank of 0 or less hides the row.
    void Init(int rank, const std::string& name, long long score, bool isPlayer);
};

class RecordUIControl : public VelaAnimateClose {
public:
    // socialTab entries
    static constexpr int kList = 0, kLoading = 2, kSignIn = 3, kFailed = 4;
    static constexpr std::size_t kRows = 5;

    eng::Ref<VelaTab> nameTab;
    eng::Ref<VelaTab> scopeTab;
    eng::Ref<VelaTab> socialTab;
    std::vector<eng::Ref<RecordEntity>> rankEntity;
    eng::Ref<RecordEntity> myRankEntity;

    // Signed in: submits and asks for the board; otherwise offers the sign-in.
    void UploadScore();
    void RecieveLeaderboard(int board, const GPSubmitScoreListHandler::Page& page, eng::BoardTimeSpan span);
    void ButtonActToLogin();
    void ButtonToLeaderboard();

protected:
    void onEnable() override;

private:
    void Upload();
    void select(const eng::Ref<VelaTab>& tab, int entry);
};

void describe(eng::TypeBuilder<RecordEntity>& t);
void describe(eng::TypeBuilder<RecordUIControl>& t);

}  // namespace game
