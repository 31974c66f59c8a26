#pragma once
// The rank panel of a leaderboard: five rows around the player (two above, the player, two
// below) from the data singleton's rank cache, a loading mark while a fresh page is fetched,
// a badge when the player's place improves, and a switch that hides or shows the panel
// (setting rankDisplay). Only the elite daily board is served.
//
// It fetches at most once per minimumIntervalScoreUpdate seconds of game time; a display that
// needs a fetch sooner waits for the rest of the interval (real time) and fetches then. The
// panel created last is Instance(); the elite match calls RefreshScore() on it when the daily
// best rises.

#include <array>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class DailyRankSlot;
class ScoreUpload;
class VelaTab;

class RankUI : public eng::Component {
public:
    static constexpr int kRows = 5;
    static constexpr int kPlayerRow = 2;
    static constexpr int kBoards = 15;

    static RankUI* Instance() { return instance_; }

    int rankType = 3;
    // From the top: two places above, the next above, the player, the next below, two below.
    std::vector<eng::Ref<DailyRankSlot>> dailyRankSlot;
    eng::Ref<eng::GameObject> loadingMarkObj;
    // Entry 0 the panel shown, entry 1 hidden.
    eng::Ref<VelaTab> rankDisplayTab;
    eng::Ref<eng::GameObject> rankUpdateObj;
    // The place last shown per board; 0 = none since the panel was enabled.
    std::array<int, kBoards> oldRank{};
    float minimumIntervalScoreUpdate = 5;
    float lastScoreUpdate = 0;

    // The elite board with the profile's daily best; other boards nothing.
    void RefreshScore();
    // Shows or hides the panel by the setting, and refreshes it when shown.
    void UpdateUI();
    void Refresh() { UpdateUI(); }
    // Flips rankDisplay (not saved here) and updates.
    void ButtonAct_RankShowToggle();
    // A page of a board has arrived (or failed).
    void RecivingComplete(int type, bool isSuccess);
    // Fetches a fresh page of the board.
    void UploadScore(int type);
    void ShowLoadingMark(bool isShow);
    void DisplayRank(int board, long long score, bool isFromRecieveEvent);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    DailyRankSlot* row(int index) const;
    void rankUpCheck(int board, int place);
    void fetchSoon(int board);

    static inline RankUI* instance_ = nullptr;
    // The uploader subscribed to, so the same one is left when disabled.
    eng::Ref<ScoreUpload> subscribed_;
};

void describe(eng::TypeBuilder<RankUI>& t);

}  // namespace game
