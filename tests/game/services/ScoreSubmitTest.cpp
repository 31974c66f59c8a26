// Submitting one score to one board: the one-at-a-time slot, the rank read back, failures and
// time-outs, and the five boards' scores.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "SocialFixture.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/services/GPSubmitScoreListHandler.h"

namespace {

using game::GPSubmitScoreHandler;
using game::GPSubmitScoreListHandler;
using socialtest::SocialTest;

// Sends single scores through the fake service and checks what comes back: a rank from the plain
// handler, a page of scores from the list handler. A handler sits on an object of its own, starts
// with SubmitScore and reports in a later frame, so tests advance time with frames() or run()
// before reading ranks, pages or the service's calls. The plain handlers share the static
// submitQueue, which is above 0 while one of them holds the slot, so many tests end by checking
// that it is 0 again.
class ScoreSubmitTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        service.signedIn = true;
    }
    // Without wantRank the receiver stays an empty function, so the handler has nobody to report
    // to. The returned reference is good only while the handler's object lives, and that object
    // goes away by itself once the work is done.
    GPSubmitScoreHandler& submit(int boardNumber, long long score, bool wantRank = true) {
        GPSubmitScoreHandler::RankReceive receive;
        if (wantRank) receive = [this](int b, int rank) { ranks.emplace_back(b, rank); };
        auto& handler = GPSubmitScoreHandler::NewGPSubmitScoreHandler(boardNumber, receive);
        handler.SubmitScore(score);
        return handler;
    }
    // The moments the service heard each submission, a frame at a time.
    std::vector<double> submissionTimes(float seconds) {
        // One time is kept per submission, read after the frame in which it was first seen, so the
        // times are exact to one frame of 20 ms.
        std::vector<double> times;
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            frames();
            while (times.size() < service.callsOf("submitScore").size())
                times.push_back(now());
        }
        return times;
    }
    std::vector<std::pair<int, int>> ranks;
};

TEST_F(ScoreSubmitTest, TheRankOfTheSubmittedScoreIsReadBack) {
    // Ten players with the fake's player seventh, so 7 is the rank that has to come back.
    service.boards[board(1)] = page(10, 7);
    submit(1, 4321);
    EXPECT_TRUE(service.calls.empty());  // nothing before its first wait
    run(0.5f);
    ASSERT_EQ(service.callsOf("submitScore").size(), 1u);
    EXPECT_EQ(service.callsOf("submitScore")[0].id, board(1));
    EXPECT_EQ(service.callsOf("submitScore")[0].value, 4321);
    EXPECT_EQ(ranks, (std::vector<std::pair<int, int>>{{1, 7}}));
    // The handler's object is named after its board and has to be gone once it has reported.
    EXPECT_EQ(eng::GameObject::Find("submitHandle_1"), nullptr);
    EXPECT_EQ(GPSubmitScoreHandler::submitQueue, 0);
}

TEST_F(ScoreSubmitTest, TwoSubmissionsStartedTogetherReportOneAfterTheOther) {
    submit(0, 100);
    submit(0, 200);
    std::vector<double> times = submissionTimes(1.0f);
    ASSERT_EQ(times.size(), 2u);
    // Both were started in the same frame, so the gap comes from the slot and the wait before
    // sending. The small allowance absorbs rounding in the summed frame times.
    EXPECT_GE(times[1] - times[0], 0.1 - 1e-6);
    EXPECT_EQ(service.callsOf("submitScore")[0].value, 100);
    EXPECT_EQ(service.callsOf("submitScore")[1].value, 200);
}

TEST_F(ScoreSubmitTest, AHandlerWithoutReceiverFreesTheSlotWhenItGoesAndItsLateAnswerFreesNothing) {
    service.answerFrames = 50;  // a second: answers come after their handlers are gone
    service.boards[board(0)] = page(3, 2);
    submit(0, 100, false);  // reports at 0.1 s, gone at 0.12 s
    GPSubmitScoreHandler& second = submit(0, 200);
    // The second handler could be gone by the time it is looked at, so it is followed through a
    // Ref and checked with get() before use.
    eng::Ref<GPSubmitScoreHandler> holder(&second);
    std::vector<double> times = submissionTimes(0.5f);
    ASSERT_EQ(times.size(), 2u);  // the second did not wait for the first's answer
    EXPECT_EQ(eng::GameObject::Find("submitHandle_0"), &second.gameObject());
    // The first's answer arrives while the second holds the slot: the slot stays held.
    run(0.65f);
    // About 1.15 s have passed. The first score went out near 0.1 s and its answer takes 50
    // frames, or 1 s, so that answer is in, while the second's is still on its way.
    ASSERT_TRUE(holder.get());
    EXPECT_EQ(GPSubmitScoreHandler::submitQueue, 1);
    EXPECT_TRUE(holder->assignActionScoreSubmited);
    // The second's own answer frees it.
    run(0.3f);
    EXPECT_EQ(GPSubmitScoreHandler::submitQueue, 0);
    run(1.0f);
    // Only the second handler had a receiver, so the first one's answer leaves no entry here.
    EXPECT_EQ(ranks, (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST_F(ScoreSubmitTest, AHandlerDestroyedWhileHoldingTheSlotFreesItAndReportsNothing) {
    // 1000 frames are 20 s, far longer than this test runs, so no answer can free the slot in
    // place of the destruction.
    service.answerFrames = 1000;
    GPSubmitScoreHandler& first = submit(2, 100);
    run(0.2f);
    ASSERT_EQ(GPSubmitScoreHandler::submitQueue, 1);
    eng::Destroy(first.gameObject());  // as a scene change does
    frames();
    EXPECT_EQ(GPSubmitScoreHandler::submitQueue, 0);
    submit(2, 200);
    run(0.3f);
    // The second score could go out only because the slot was given back.
    EXPECT_EQ(service.callsOf("submitScore").size(), 2u);
    EXPECT_TRUE(ranks.empty());
}

TEST_F(ScoreSubmitTest, WhatCannotBeReadReportsMinusOne) {
    struct Case {
        const char* what;
        bool signedIn;
        bool playerOnBoard;
        int ttlRank;
        std::size_t rankReads;
    };
    // Signed out, nothing is sent or read. Signed in but missing from the board, the rank is read
    // as many times as ttlRank says before -1 is reported: once for 1, three times for 3.
    const Case cases[] = {{"signed out", false, true, 1, 0},
                          {"not on the board, one read", true, false, 1, 1},
                          {"not on the board, three reads", true, false, 3, 3}};
    for (const Case& c : cases) {
        ranks.clear();
        service.calls.clear();
        service.signedIn = c.signedIn;
        // Ranks in a page start at 1, so a player rank of 0 gives a page without the player.
        service.boards[board(4)] = c.playerOnBoard ? page(5, 1) : page(5, 0);
        // Setting ttlRank after SubmitScore is early enough, because nothing is sent before the
        // handler's first wait.
        submit(4, 10).ttlRank = c.ttlRank;
        run(0.5f);
        EXPECT_EQ(ranks, (std::vector<std::pair<int, int>>{{4, -1}})) << c.what;
        EXPECT_EQ(service.callsOf("loadPlayerScore").size(), c.rankReads) << c.what;
        EXPECT_EQ(service.callsOf("submitScore").size(), c.signedIn ? 1u : 0u) << c.what;
    }
}

TEST_F(ScoreSubmitTest, ARankThatNeverComesTimesOutInRealTimeAndFreesTheSlot) {
    service.answerFrames = 100000;
    // At scale 0 game time stands still, so a time-out counted in game time would never come and
    // the slot would stay held.
    engine->time().setTimeScale(0);  // submitted from a paused game
    submit(3, 10);
    // Nothing is reported after 9 s and -1 has come by 10.5 s, which puts the limit between the
    // two.
    run(9.0f);
    EXPECT_TRUE(ranks.empty());
    run(1.5f);
    EXPECT_EQ(ranks, (std::vector<std::pair<int, int>>{{3, -1}}));
    EXPECT_TRUE(loggedContaining("no rank"));
    frames();
    EXPECT_EQ(GPSubmitScoreHandler::submitQueue, 0);
}

TEST_F(ScoreSubmitTest, AReceiverThatThrowsIsLogged) {
    service.boards[board(0)] = page(3, 1);
    // The exception comes out of the receiver in the middle of the handler's work. It has to end
    // up in the log and must not keep the slot from being freed.
    GPSubmitScoreHandler::NewGPSubmitScoreHandler(0, [](int, int) {
        throw std::runtime_error("panel gone");
    }).SubmitScore(5);
    run(0.5f);
    EXPECT_TRUE(loggedContaining("panel gone"));
    EXPECT_EQ(GPSubmitScoreHandler::submitQueue, 0);
}

TEST_F(ScoreSubmitTest, BoardsOutsideTheFiveAreRefused) {
    // Boards run from 0 to 4, so these are the nearest wrong numbers on either side.
    for (int bad : {-1, 5})
        EXPECT_THROW(GPSubmitScoreHandler::NewGPSubmitScoreHandler(bad), std::out_of_range) << bad;
    EXPECT_THROW(GPSubmitScoreListHandler::NewGPSubmitScoreHandler(5, {}, eng::BoardTimeSpan::daily),
                 std::out_of_range);
    EXPECT_THROW(game::LeaderboardScore(5, profile()), std::out_of_range);
}

TEST_F(ScoreSubmitTest, EachBoardCarriesItsOwnScore) {
    game::UserData& p = profile();
    p.recordData.singleSeasonInfo.resize(2);
    p.recordData.singleSeasonInfo[0].roundInfo.resize(2);
    p.recordData.singleSeasonInfo[0].roundInfo[0].bestScore = 30;
    p.recordData.singleSeasonInfo[0].roundInfo[1].bestScore = 40;
    p.recordData.singleSeasonInfo[1].roundInfo.resize(1);
    p.recordData.singleSeasonInfo[1].roundInfo[0].bestScore = 50;
    p.recordData.dualSeasonInfo.resize(1);
    p.recordData.dualSeasonInfo[0].roundInfo.resize(1);
    p.recordData.dualSeasonInfo[0].roundInfo[0].bestScore = 7;
    p.recordData.huntingSeasonInfo.resize(1);
    p.recordData.huntingSeasonInfo[0].roundInfo.resize(2);
    p.recordData.huntingSeasonInfo[0].roundInfo[1].bestScore = 90;
    p.eliteTargetGameData.DailyBestScore(321);
    p.eliteTargetGameData.BestScore(999);
    p.eliteTargetGameData.TotalScore(5000);
    // Boards 0 to 2 add up the best scores of all rounds in all seasons: 30 + 40 + 50 = 120, then
    // 7, then 90 with one round left unplayed. Board 3 takes the daily best and board 4 the total;
    // the overall best of 999 belongs to no board.
    const long long expected[] = {120, 7, 90, 321, 5000};
    for (int b = 0; b < 5; ++b)
        EXPECT_EQ(game::LeaderboardScore(b, p), expected[b]) << b;
    EXPECT_EQ(game::LeaderboardOfMode(game::VelaGameMode::elite), 3);
    // A friend match has no board, so the answer is an empty optional and not a number that would
    // pass for one.
    EXPECT_FALSE(game::LeaderboardOfMode(game::VelaGameMode::friend_));
}

// A page of the board after the score.
class PageSubmitTest : public ScoreSubmitTest {
protected:
    // Keeps what the receiver was given, so that a test can check the board and span handed back
    // with the page. The page is copied, since the receiver gets it only by reference.
    GPSubmitScoreListHandler& submitForPage(int b, long long score, eng::BoardTimeSpan span) {
        auto& handler = GPSubmitScoreListHandler::NewGPSubmitScoreHandler(
            b,
            [this](int got, const GPSubmitScoreListHandler::Page& p, eng::BoardTimeSpan s) {
                pages.push_back({got, p, s});
            },
            span);
        handler.SubmitScore(score);
        return handler;
    }
    struct Received {
        int board;
        // Empty when no page could be had, which is different from a page with no entries.
        GPSubmitScoreListHandler::Page page;
        eng::BoardTimeSpan span;
    };
    std::vector<Received> pages;
};

TEST_F(PageSubmitTest, ThePageOfTheSpanAsked) {
    service.boards[board(3)] = page(4, 2);
    submitForPage(3, 77, eng::BoardTimeSpan::weekly);
    EXPECT_TRUE(service.calls.empty());
    frames(5);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].board, 3);
    EXPECT_EQ(pages[0].span, eng::BoardTimeSpan::weekly);
    ASSERT_TRUE(pages[0].page);
    EXPECT_EQ(pages[0].page->size(), 4u);
    EXPECT_EQ(service.callsOf("submitScore")[0].value, 77);
    ASSERT_EQ(service.callsOf("loadScores").size(), 1u);
    // The fake notes the span of a load as the call's value, hence the cast to compare them.
    EXPECT_EQ(service.callsOf("loadScores")[0].value, static_cast<double>(eng::BoardTimeSpan::weekly));
    EXPECT_EQ(eng::GameObject::Find("submitHandle_3"), nullptr);
}

TEST_F(PageSubmitTest, SignedOutOrAFailedLoadGivesNoPageOnALaterFrame) {
    // The first round fails because nobody is signed in, the second because the load itself is
    // refused. In both the receiver is called exactly once, and not from inside SubmitScore.
    for (bool signedIn : {false, true}) {
        pages.clear();
        service.signedIn = signedIn;
        service.loadAnswer = false;
        submitForPage(3, 1, eng::BoardTimeSpan::daily);
        EXPECT_TRUE(pages.empty());
        frames(5);
        ASSERT_EQ(pages.size(), 1u) << signedIn;
        EXPECT_FALSE(pages[0].page) << signedIn;
    }
}

TEST_F(PageSubmitTest, APageThatNeverComesTimesOut) {
    service.answerFrames = 100000;
    submitForPage(3, 1, eng::BoardTimeSpan::daily);
    // Just past the limit: the answer would take 100000 frames, so the report can only come from
    // the time-out.
    run(10.5f);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_FALSE(pages[0].page);
    EXPECT_TRUE(loggedContaining("no page"));
}

}  // namespace
