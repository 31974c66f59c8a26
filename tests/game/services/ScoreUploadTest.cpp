// The elite daily upload: when it sends what, and how a received page fills the rank cache.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "SocialFixture.h"
#include "game/services/ScoreUpload.h"

namespace {

using game::ScoreUpload;
using socialtest::SocialTest;

// Runs the upload against the fake service: UploadScore(3) sends the daily best, loads a page of
// today's scores and fills the rank cache from it. The running mark and the board's receiving flag
// go up within the call and come down when the page has arrived or failed, so tests read them at
// once and the cache only after run(). The two callbacks record starts and ends in started and
// completed. SetUp signs in first, because a signed-out upload does not start.
class ScoreUploadTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        service.signedIn = true;
        upload = &managers->AddComponent<ScoreUpload>();
        upload->OnRecievingRank.OnAction(
            game::VelaCallback<int>::closure([this](int b) { started.push_back(b); }));
        upload->OnRecievingRankComplete.OnAction(game::VelaCallback<int, bool>::closure(
            [this](int b, bool ok) { completed.emplace_back(b, ok); }));
        profile().eliteTargetGameData.DailyBestScore(9000);
    }
    game::RankCache& cache() { return data->rankCache; }
    // Ranks come back in the order the cache stores them, so comparing the list checks the order
    // as well.
    std::vector<int> cachedRanks(int b) {
        std::vector<int> ranks;
        for (const auto& e : cache().rankCache[b])
            ranks.push_back(e.rank);
        return ranks;
    }

    ScoreUpload* upload = nullptr;
    std::vector<int> started;
    std::vector<std::pair<int, bool>> completed;
};

TEST_F(ScoreUploadTest, ThePlayerRankedSeventhKeepsEverybodyAboveAndFiveBelow) {
    service.boards[board(3)] = page(25, 7);
    upload->UploadScore(3);
    EXPECT_TRUE(upload->isUploading);
    EXPECT_EQ(upload->receivingFlag[3], 1);
    EXPECT_EQ(started, std::vector<int>{3});
    run(0.2f);
    EXPECT_FALSE(upload->isUploading);
    EXPECT_EQ(upload->receivingFlag[3], 0);
    EXPECT_EQ(completed, (std::vector<std::pair<int, bool>>{{3, true}}));
    EXPECT_EQ(service.callsOf("submitScore")[0].value, 9000);
    EXPECT_EQ(service.callsOf("loadScores")[0].value, static_cast<double>(eng::BoardTimeSpan::daily));
    // The player's own entry, rank 7, is left out: the six above stay, and of the eighteen below
    // only ranks 8 to 12.
    EXPECT_EQ(cachedRanks(3), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));
    EXPECT_EQ(cache().rankCache[3][0].playerName, "player 1");
    EXPECT_EQ(cache().leaderboardRank[3], 7);
    // The score kept is the one in the page, 10000 - 7 * 100 = 9300, not the 9000 just sent.
    EXPECT_EQ(cache().leaderboardScore[3], 10000 - 700);
}

TEST_F(ScoreUploadTest, TheServicesBetterScoreOfTodayRaisesTheDailyAndTheOverallBest) {
    profile().eliteTargetGameData.DailyBestScore(100);
    profile().eliteTargetGameData.BestScore(200);
    service.boards[board(3)] = page(3, 1);  // 9900 on the service
    upload->UploadScore(3);
    run(0.2f);
    EXPECT_EQ(profile().eliteTargetGameData.DailyBestScore(), 9900);
    EXPECT_EQ(profile().eliteTargetGameData.BestScore(), 9900);
}

TEST_F(ScoreUploadTest, APageOfANewPacificDayStartsTheDailyBestAgain) {
    // Puts the profile's last day one before today, so the page arrives on a new day. The daily
    // best becomes 0, although the page holds 9800 for the player, and the ranks around the player
    // are still cached.
    profile().lastAttendanceDatePDT = game::PacificNow().Date().ToOADate() - 1;
    service.boards[board(3)] = page(3, 2);
    upload->UploadScore(3);
    run(0.2f);
    EXPECT_EQ(profile().eliteTargetGameData.DailyBestScore(), 0);
    EXPECT_EQ(cachedRanks(3), (std::vector<int>{1, 3}));
}

TEST_F(ScoreUploadTest, AFailedLoadOrAPageWithoutThePlayerLeavesTheCacheAsItWas) {
    cache().AddRankData(3, 1, 50, "kept");
    cache().leaderboardRank[3] = 4;
    for (bool loadWorks : {false, true}) {
        completed.clear();
        // Two ways to fail: the load is refused, or it works but the page lacks the player. Both
        // complete with false, lower the flag and leave the earlier entry and rank alone.
        service.loadAnswer = loadWorks;
        service.boards[board(3)] = page(10, 0);
        upload->UploadScore(3);
        run(0.2f);
        EXPECT_EQ(completed, (std::vector<std::pair<int, bool>>{{3, false}})) << loadWorks;
        EXPECT_EQ(upload->receivingFlag[3], 0);
        ASSERT_EQ(cache().rankCache[3].size(), 1u);
        EXPECT_EQ(cache().rankCache[3][0].playerName, "kept");
        EXPECT_EQ(cache().leaderboardRank[3], 4);
    }
}

TEST_F(ScoreUploadTest, OnlyOneUploadAtATimeOnlyWhileSignedInAndOnlyForTheDailyBoard) {
    upload->UploadScore(3);
    // Dropped, because the first upload is still running; one submission is all the service hears.
    upload->UploadScore(3);
    run(0.2f);
    EXPECT_EQ(service.callsOf("submitScore").size(), 1u);

    service.calls.clear();
    service.signedIn = false;
    upload->UploadScore(3);
    EXPECT_FALSE(upload->isUploading);
    service.signedIn = true;
    // Another board is marked as running for a moment, yet nothing is sent for it. The mark still
    // has to clear, or it would block the next upload.
    upload->UploadScore(0);
    EXPECT_TRUE(upload->isUploading);
    run(0.2f);
    EXPECT_FALSE(upload->isUploading);
    EXPECT_TRUE(service.calls.empty());
}

TEST_F(ScoreUploadTest, WithRanksHiddenTheScoreGoesAloneThroughTheSubmissionSlot) {
    auto& settings = managers->AddComponent<game::SettingData>();
    // With ranks hidden nobody needs a page, so the receiving flag stays down, neither callback
    // fires and only the score goes out.
    settings.rankDisplay = 0;
    service.boards[board(3)] = page(3, 1);
    upload->UploadScore(3);
    EXPECT_EQ(upload->receivingFlag[3], 0);
    run(0.3f);
    EXPECT_EQ(service.callsOf("submitScore").size(), 1u);
    EXPECT_TRUE(service.callsOf("loadScores").empty());
    EXPECT_TRUE(service.callsOf("loadPlayerScore").empty());
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(completed.empty());
}

TEST_F(ScoreUploadTest, AStoppedUploadDoesNotStayMarkedAsRunning) {
    upload->UploadScore(0);
    // Switching the object off ends the upload before it can clear its own mark. Left set, the
    // mark would turn away later uploads.
    managers->SetActive(false);
    EXPECT_FALSE(upload->isUploading);
}

TEST_F(ScoreUploadTest, TheTitleReloadsItsRanksAfterTheDataSingletonIsEnabledAgain) {
    // Any value other than 0 would do here: the point is that switching the object off and on
    // brings the flag back to 0.
    data->gameData.rankLoadFlag = 4;
    managers->SetActive(false);
    managers->SetActive(true);
    EXPECT_EQ(data->gameData.rankLoadFlag, 0);
}

}  // namespace
