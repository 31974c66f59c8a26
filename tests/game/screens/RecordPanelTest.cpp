// The leaderboard panel of the result screens from the real template, over a scriptable games
// service: each round result shows it and has it submit the mode's season total, the rows it
// shows of an all-time and a daily board, the sign-in offer, a board that cannot be read, and how
// a row writes long names and large scores.

#include "ScreenFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/services/FakeGamesService.h"
#include "engine/services/ServicePump.h"
#include "engine/ui/Text.h"
#include "game/profile/GameRecordData.h"
#include "game/profile/UserData.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/screens/RecordPanel.h"
#include "game/services/GPSubmitScoreHandler.h"
#include "game/services/Leaderboards.h"
#include "game/services/PlatformServices.h"

namespace {

using screens_test::ScreenTest;

// Puts a fake games service in the slot the game looks it up in. Its answers arrive through the
// pump as frames run, so a test can check the panel's state right after a request and again after
// the answer.
class RecordPanel : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        pump.add(service);
        // The slot keeps a pointer to this fixture's own service, so TearDown has to empty it
        // before the service is destroyed.
        game::GamesServiceSlot::install(&service);
        // Signed in is the starting state; the tests of the sign-in offer switch it off
        // themselves.
        service.signedIn = true;
    }
    void TearDown() override {
        game::GamesServiceSlot::install(nullptr);
        // The queue is static and outlives the fixture, so submissions left in it would otherwise
        // carry over into the next test.
        game::GPSubmitScoreHandler::submitQueue = 0;
        ScreenTest::TearDown();
    }
    // Players ranked 1 to size, the service's own player at `mine`.
    static std::vector<eng::BoardScore> page(int size, int mine) {
        // Scores fall by 100 a rank, so rank 1 has 9,900 and rank 7 has 9,300. The player at
        // `mine` differs from the others in id and name but keeps the score of that rank.
        std::vector<eng::BoardScore> scores;
        for (int rank = 1; rank <= size; ++rank)
            scores.push_back({rank == mine ? "fake-player" : "p" + std::to_string(rank),
                              rank == mine ? "me" : "player " + std::to_string(rank), 10000 - rank * 100LL, rank});
        return scores;
    }
    // The panel's social entry now shown.
    std::string socialShown() {
        // Returns the first entry found in this order, so if two showed at once only the earlier
        // would be reported.
        for (const char* entry : {"List", "Loading", "SignIn", "Failed"})
            if (shown("rankDisplay", std::string("Social/") + entry)) return entry;
        return "none";
    }
    // Rows count from zero and ranks from one, so on a board listed from the top row 0 holds rank
    // 1.
    std::string row(int i, const char* part) { return text("rankDisplay", "Social/List/Row" + std::to_string(i) + "/" + part); }

    eng::ServicePump pump{engine};
    eng::FakeGamesService service;
};

TEST_F(RecordPanel, EachRoundResultShowsItAndSubmitsTheModesSeasonTotalToItsBoard) {
    struct Case {
        game::VelaGameMode mode;
        const char* result;
        int board;
        int total;
    };
    const game::GameRecordData& records = profile().recordData;
    // The three totals are read when this list is built, before any round begins, so the test also
    // expects that starting a round and showing its result leave them unchanged.
    for (const Case& c : {Case{game::VelaGameMode::single, "resultSingle", 0, records.GetSingleAllSasonScore()},
                          Case{game::VelaGameMode::dual, "resultDual", 1, records.GetDualAllSasonScore()},
                          Case{game::VelaGameMode::hunting, "resultHunting", 2, records.GetHuntingAllSasonScore()}}) {
        SCOPED_TRACE(c.result);
        // Forgets the previous mode's submission, so that the count of one below covers this
        // result alone.
        service.calls.clear();
        beginRound(c.mode);
        show(c.result);
        EXPECT_TRUE(named("rankDisplay").activeSelf());
        frames(0.3f);
        ASSERT_EQ(service.callsOf("submitScore").size(), 1u);
        EXPECT_EQ(service.callsOf("submitScore")[0].id, game::LeaderboardId(c.board));
        EXPECT_EQ(service.callsOf("submitScore")[0].value, c.total);
        // The next round closes the result, and the panel with it.
        game::SceneObjectProvider::Instance()->QuitObject(c.result);
        // The panel is never closed directly: quitting the result has to take it along once frames
        // have run.
        frames(1);
        EXPECT_FALSE(named(c.result).activeSelf());
        EXPECT_FALSE(named("rankDisplay").activeSelf());
    }
}

TEST_F(RecordPanel, ADuelResultSubmitsTheSeasonTotalAndListsTheTopFive) {
    // Eight players with the own one at rank 7: more than the five rows can hold, and outside the
    // top five, so the test shows that this board is listed from the top and not around the
    // player.
    service.boards[game::LeaderboardId(1)] = page(8, 7);
    g().gameMode = game::VelaGameMode::dual;
    show("rankDisplay");
    EXPECT_TRUE(shown("rankDisplay", "Names/Name1"));
    EXPECT_TRUE(shown("rankDisplay", "Scopes/Scope0"));
    named("rankDisplay").SendMessage("UploadScore");
    // Checked before any frame runs, so the panel has to switch to the loading entry within the
    // upload call itself.
    EXPECT_EQ(socialShown(), "Loading");
    frames(0.3f);
    EXPECT_EQ(socialShown(), "List");
    EXPECT_EQ(service.callsOf("submitScore").at(0).value, profile().recordData.GetDualAllSasonScore());
    EXPECT_EQ(service.callsOf("submitScore").at(0).id, game::LeaderboardId(1));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(row(i, "Rank"), std::to_string(i + 1)) << i;
    EXPECT_EQ(row(0, "Name"), "player 1");
    EXPECT_EQ(row(0, "Score"), "9,900");
    // Row 0 belongs to another player, so it has no mark.
    EXPECT_FALSE(shown("rankDisplay", "Social/List/Row0/Mark"));
}

TEST_F(RecordPanel, AnEliteResultShowsTheDailyBoardFromTwoAboveThePlayer) {
    // The own player is at rank 7, so the list starts at 7 - 2 = 5 and runs to 9, which puts the
    // player in row 2, the only one marked.
    service.boards[game::LeaderboardId(3)] = page(12, 7);
    g().gameMode = game::VelaGameMode::elite;
    show("rankDisplay");
    EXPECT_TRUE(shown("rankDisplay", "Names/Name3"));
    EXPECT_TRUE(shown("rankDisplay", "Scopes/Scope1"));
    show("resultEliteTarget");  // the result asks the panel to upload
    frames(0.3f);
    ASSERT_EQ(socialShown(), "List");
    const std::vector<std::string> names = {"player 5", "player 6", "me", "player 8", "player 9"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(row(i, "Rank"), std::to_string(5 + i)) << i;
        EXPECT_EQ(row(i, "Name"), names[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(shown("rankDisplay", "Social/List/Row" + std::to_string(i) + "/Mark"), i == 2) << i;
    }
    bool totalSent = false;
    // An elite result submits to more than one board, so the call is looked for by its board id
    // and not by its place in the list.
    for (const auto& call : service.callsOf("submitScore"))
        totalSent = totalSent || call.id == game::LeaderboardId(4);
    EXPECT_TRUE(totalSent) << "the elite points of all games go to their own board";
}

TEST_F(RecordPanel, SignedOutItOffersTheSignInAndAFailedLoadSaysSo) {
    g().gameMode = game::VelaGameMode::single;
    show("rankDisplay");
    service.signedIn = false;
    // Signed out, the upload request turns into the sign-in offer at once and nothing is
    // submitted.
    named("rankDisplay").SendMessage("UploadScore");
    EXPECT_EQ(socialShown(), "SignIn");
    EXPECT_TRUE(service.callsOf("submitScore").empty());

    service.signedIn = true;
    // Signed in again but with loading set to fail, so the panel has to replace the earlier offer
    // with the failure entry.
    service.loadAnswer = false;
    named("rankDisplay").SendMessage("UploadScore");
    frames(0.3f);
    EXPECT_EQ(socialShown(), "Failed");
}

TEST_F(RecordPanel, SigningInFromThePanelUploadsAndListsTheBoard) {
    // Only three players for five rows, with the own one at rank 2 and therefore in row 1.
    service.boards[game::LeaderboardId(0)] = page(3, 2);
    service.signedIn = false;
    g().gameMode = game::VelaGameMode::single;
    show("rankDisplay");
    named("rankDisplay").SendMessage("ButtonActToLogin");
    // The sign-in is answered only when frames run, so the offer still stands right after the
    // press. The upload and the listing then follow without a second message.
    EXPECT_EQ(socialShown(), "SignIn");
    frames(0.3f);
    ASSERT_TRUE(service.isSignedIn());
    EXPECT_EQ(socialShown(), "List");
    EXPECT_EQ(row(1, "Name"), "me");
    EXPECT_FALSE(shown("rankDisplay", "Social/List/Row3")) << "three players: the rows left over hide";
}

TEST_F(RecordPanel, ARowCutsLongNamesAndShortensLargeScores) {
    show("rankDisplay");
    auto& rowObj = *named("rankDisplay").transform().Find("Social/List/Row0");
    game::RecordEntity& entity = *rowObj.gameObject().GetComponent<game::RecordEntity>();
    struct Case {
        std::string name;
        long long score;
        const char *shownName, *shownScore;
    };
    // The name of 20 letters keeps its first 16 and gets three dots, while the one of 18 is shown
    // whole. A score of 999999 is written out with a separator; 2500000 is shortened to 2.5M.
    const Case cases[] = {
        {"abcdefghijklmnopqrst", 999999, "abcdefghijklmnop...", "999,999"},
        {"abcdefghijklmnopqr", 2500000, "abcdefghijklmnopqr", "2.5M"},
    };
    for (const Case& c : cases) {
        // The same row is filled again for each case, so Init has to overwrite what the last one
        // wrote.
        entity.Init(3, c.name, c.score, true);
        EXPECT_TRUE(rowObj.gameObject().activeSelf());
        EXPECT_EQ(entity.nameText->text, c.shownName);
        EXPECT_EQ(entity.scoreText->text, c.shownScore);
        EXPECT_EQ(entity.rankText->text, "3");
    }
    // The loop left the row showing, so this proves that Init can also hide it, here with rank 0
    // and the flag off.
    entity.Init(0, "x", 1, false);
    EXPECT_FALSE(rowObj.gameObject().activeSelf());
}

}  // namespace
