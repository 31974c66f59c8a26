// The title screen's place per board from the real template: learnt through a submission with
// the rank read back, kept for the run, retried while unknown.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "RankFixture.h"
#include "game/rank/TitleRankSlot.h"

namespace {

class TitleSlots : public rank_test::Ranks {
protected:
    TitleSlots() { service.signedIn = true; }
    eng::GameObject& open() {
        title = &screen("titleRank");
        return *title;
    }
    eng::GameObject& slot(int n) { return child(*title, "Slot" + std::to_string(n)); }
    std::string shown(int n) { return textOf(slot(n), "Rank"); }
    bool known(int n) { return child(slot(n), "Known").activeSelf(); }
    bool retryOffered(int n) { return child(slot(n), "Reload").activeSelf(); }
    bool loading(int n) { return child(slot(n), "Loading").activeSelf(); }
    void ranked(int n, int rank) { service.boards[board(n)] = {{"fake-player", "me", 100, rank}}; }
    std::size_t rankReads(int n) {
        std::size_t count = 0;
        for (const auto& call : service.callsOf("loadPlayerScore"))
            if (call.id == board(n)) ++count;
        return count;
    }

    eng::GameObject* title = nullptr;
};

TEST_F(TitleSlots, EveryBoardLearnsItsPlaceAndKeepsItForTheRun) {
    ranked(0, 2);
    ranked(1, 11);
    ranked(2, 23);
    ranked(3, 1);
    open();
    // The first slot reloads at once; the others, with no place yet, a second later.
    EXPECT_TRUE(loading(0));
    EXPECT_FALSE(loading(1));
    EXPECT_TRUE(retryOffered(1));
    run(3);
    for (int n = 0; n < 4; ++n) {
        EXPECT_TRUE(known(n)) << n;
        EXPECT_FALSE(loading(n)) << n;
    }
    EXPECT_EQ(shown(0), "2nd");
    EXPECT_EQ(shown(1), "11th");
    EXPECT_EQ(shown(2), "23th");
    EXPECT_EQ(shown(3), "1st");
    EXPECT_EQ(data->gameData.rankCache[1], 11);
    EXPECT_EQ(data->gameData.rankLoadFlag, 1);
    // The first slot's own retry a second later asks once more.
    EXPECT_EQ(service.callsOf("submitScore").size(), 5u);

    // A later visit shows the kept places and asks nothing.
    title->SetActive(false);
    title->SetActive(true);
    EXPECT_EQ(shown(2), "23th");
    run(3);
    EXPECT_EQ(service.callsOf("submitScore").size(), 5u);
}

TEST_F(TitleSlots, SignedOutEveryBoardShowsMinusOneAndTheRetry) {
    service.signedIn = false;
    open();
    run(3);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(shown(n), "-1") << n;
        EXPECT_FALSE(known(n)) << n;
        EXPECT_TRUE(retryOffered(n)) << n;
        EXPECT_FALSE(loading(n)) << n;
    }
    EXPECT_TRUE(service.callsOf("submitScore").empty());
}

TEST_F(TitleSlots, ASlotWithoutAPlaceRetriesAtEveryEnablingUntilOneArrives) {
    data->gameData.rankLoadFlag = 1;  // not the first visit: nothing reloads by itself
    open();
    run(0.5f);
    EXPECT_EQ(rankReads(2), 0u);
    run(1.5f);
    EXPECT_EQ(rankReads(2), 1u);  // not on the board yet
    EXPECT_EQ(shown(2), "-1");

    ranked(2, 5);
    title->SetActive(false);
    title->SetActive(true);
    run(2);
    EXPECT_EQ(rankReads(2), 2u);
    EXPECT_EQ(shown(2), "5th");

    title->SetActive(false);
    title->SetActive(true);
    run(2);
    EXPECT_EQ(rankReads(2), 2u);
}

TEST_F(TitleSlots, TheRetryButtonAndTenRoundsPlayedReloadAKnownPlace) {
    data->gameData.rankLoadFlag = 1;
    data->gameData.rankCache[0] = 9;
    ranked(0, 4);
    open();
    run(2);
    EXPECT_EQ(shown(0), "9th");
    EXPECT_EQ(rankReads(0), 0u);

    data->gameData.rankLoadFlag = 11;
    title->SetActive(false);
    title->SetActive(true);
    run(2);
    EXPECT_EQ(shown(0), "4th");
    EXPECT_EQ(data->gameData.rankLoadFlag, 1);

    // Signed out: the retry button is offered and takes the answer of a new submission.
    service.signedIn = false;
    data->gameData.rankCache[3] = 0;
    ranked(3, 7);
    title->SetActive(false);
    title->SetActive(true);
    run(2);
    ASSERT_TRUE(retryOffered(3));
    service.signedIn = true;
    tap({-315 + 3 * 210, -280 - 36});
    EXPECT_TRUE(loading(3));
    run(2);
    EXPECT_EQ(shown(3), "7th");
}

TEST_F(TitleSlots, TheSeasonTotalsAreSubmittedAndTheDailyBoardGetsZero) {
    game::GameRecordData& records = profile().recordData;
    records.singleSeasonInfo.resize(2);
    records.singleSeasonInfo[0].roundInfo.resize(2);
    records.singleSeasonInfo[0].roundInfo[0].bestScore = 120;
    records.singleSeasonInfo[0].roundInfo[1].bestScore = 80;
    records.singleSeasonInfo[1].roundInfo.resize(1);
    records.singleSeasonInfo[1].roundInfo[0].bestScore = 45;
    records.huntingSeasonInfo.resize(1);
    records.huntingSeasonInfo[0].roundInfo.resize(1);
    records.huntingSeasonInfo[0].roundInfo[0].bestScore = 33;
    profile().eliteTargetGameData.DailyBestScore(5000);
    open();
    run(3);
    std::map<std::string, double> sent;
    for (const auto& call : service.callsOf("submitScore"))
        sent[call.id] = call.value;
    EXPECT_EQ(sent[board(0)], records.GetSingleAllSasonScore());
    EXPECT_EQ(sent[board(0)], 245);
    EXPECT_EQ(sent[board(1)], 0);
    EXPECT_EQ(sent[board(2)], 33);
    EXPECT_EQ(sent[board(3)], 0);
    EXPECT_EQ(sent.size(), 4u);
}

}  // namespace
