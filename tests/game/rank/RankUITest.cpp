// The elite daily rank panel from the real template: rows from the rank cache, fetches of a
// fresh page, the rank-up badge and the show/hide switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RankFixture.h"
#include "game/profile/SettingData.h"
#include "game/rank/RankRows.h"
#include "game/rank/RankUI.h"

namespace {

using game::RankUI;

class RankPanel : public rank_test::Ranks {
protected:
    // Signed in is the default for these tests. Those about a signed-out player switch it off
    // before opening the panel, since opening may already start a fetch.
    RankPanel() {
        service.signedIn = true;
        // The panel fetches at most once in 5 seconds of game time, counted from 0.
        run(5.5f);
    }
    // A daily board of `size` players ranked 1 to size (score 10000 - 100 x rank), the player at
    // `playerRank` (none: not on it).
    void dailyBoard(int size, int playerRank) {
        // Scores fall by 100 per place, so a best score can be aimed at a place: rank 6 has 9400
        // and rank 7 has 9300. A playerRank of 0 matches nobody because ranks start at 1.
        std::vector<eng::BoardScore> scores;
        for (int rank = 1; rank <= size; ++rank) {
            bool mine = rank == playerRank;
            scores.push_back({mine ? "fake-player" : "p" + std::to_string(rank),
                              mine ? "me" : "player " + std::to_string(rank), 10000 - rank * 100LL, rank});
        }
        service.boards[board(3)] = scores;
    }
    RankUI& open() {
        panelObject = &screen("rankUI");
        return *panelObject->GetComponent<RankUI>();
    }
    // Each row as "<rank> <name>", "" when hidden.
    std::vector<std::string> rows() {
        std::vector<std::string> shown;
        for (int i = 0; i < RankUI::kRows; ++i) {
            eng::GameObject& row = child(*panelObject, "Shown/Row" + std::to_string(i));
            // The paths start from the panel root, and the rows are read from top to bottom. The
            // player's own row is expected at index 2, the middle one.
            std::string path = "Shown/Row" + std::to_string(i);
            shown.push_back(row.activeSelf() ? textOf(*panelObject, path + "/RankImage/Rank") + " " +
                                                   textOf(*panelObject, path + "/Name")
                                             : "");
        }
        return shown;
    }
    // The mark is expected on while a page is being fetched and off once it has arrived, even if
    // the page does not hold the player.
    bool loading() { return child(*panelObject, "Shown/Loading").activeSelf(); }
    eng::GameObject& badge() { return child(*panelObject, "Shown/RankUp"); }
    std::size_t submissions() { return service.callsOf("submitScore").size(); }

    eng::GameObject* panelObject = nullptr;
};

TEST_F(RankPanel, APageArrivingOnALaterFrameFillsTheRowsAroundThePlayer) {
    dailyBoard(25, 7);
    profile().eliteTargetGameData.DailyBestScore(9300);
    RankUI& panel = open();
    EXPECT_EQ(RankUI::Instance(), &panel);
    // Nothing cached yet: the player alone, with no place, while the page is fetched.
    EXPECT_EQ(rows(), (std::vector<std::string>{"", "", "- Your score", "", ""}));
    EXPECT_TRUE(loading());
    // The flag is per board, index 3 being the daily one, and is up while that board's page is
    // outstanding.
    EXPECT_EQ(upload->receivingFlag[3], 1);

    run(0.5f);
    ASSERT_EQ(submissions(), 1u);
    // The fetch submits the daily best first, so the page that comes back can already count it.
    EXPECT_EQ(service.callsOf("submitScore")[0].value, 9300);
    EXPECT_FALSE(loading());
    // The board's entry for the player is named "me", but the panel puts its own label there. Two
    // neighbours on each side fill the other rows.
    EXPECT_EQ(rows(), (std::vector<std::string>{"5 player 5", "6 player 6", "7 Your score", "8 player 8",
                                                "9 player 9"}));
    EXPECT_EQ(textOf(*panelObject, "Shown/Row2/Score"), "9300<size=14><color=yellow>pts</color></size>");
    EXPECT_EQ(child(*panelObject, "Shown/Row2/RankImage").GetComponent<eng::UIImage>()->color,
              glm::vec4(0, 1, 0.05f, 1));
    EXPECT_EQ(child(*panelObject, "Shown/Row1/RankImage").GetComponent<eng::UIImage>()->color, glm::vec4(1));
    // This is the first place the player is given, so there is no earlier one to have climbed
    // from.
    EXPECT_FALSE(badge().activeSelf());

    // A better daily best than place 6, shown from the cache without a new fetch.
    profile().eliteTargetGameData.DailyBestScore(9450);
    panel.RefreshScore();
    // 9450 lies between rank 5 (9500) and rank 6 (9400), so the player takes 6 and the old sixth
    // moves to 7. Player 8 stays at 8, because the player's own old entry at 7 is taken out and
    // not counted twice.
    EXPECT_EQ(rows(), (std::vector<std::string>{"4 player 4", "5 player 5", "6 Your score", "7 player 6",
                                                "8 player 8"}));
    EXPECT_TRUE(badge().activeSelf());
    // Up is the number of places gained, 7 - 6 = 1, and Rank is the new place.
    EXPECT_EQ(textOf(*panelObject, "Shown/RankUp/Up"), "1");
    EXPECT_EQ(textOf(*panelObject, "Shown/RankUp/Rank"), "<size=14>RANK </size>6");
    EXPECT_FALSE(loading());
    // Six seconds outlast the fetch interval, so a fetch that had merely been postponed would show
    // up in the count.
    run(6);
    EXPECT_EQ(submissions(), 1u);
}

TEST_F(RankPanel, SignedOutWithNothingCachedShowsThePlayerWithoutAPlaceAndFetchesNothing) {
    service.signedIn = false;
    profile().eliteTargetGameData.DailyBestScore(500);
    open();
    // Long enough for a delayed fetch to have gone out as well.
    run(6);
    EXPECT_EQ(rows(), (std::vector<std::string>{"", "", "- Your score", "", ""}));
    EXPECT_FALSE(loading());
    EXPECT_EQ(submissions(), 0u);
    EXPECT_TRUE(service.callsOf("loadScores").empty());
}

TEST_F(RankPanel, APlayerNotYetOnTheBoardKeepsNoPlaceAndTheMarkGoes) {
    dailyBoard(5, 0);
    open();
    EXPECT_TRUE(loading());
    run(0.5f);
    EXPECT_FALSE(loading());
    // The page did arrive with five players, but without a place for the player there are no
    // neighbours to choose, so the other rows stay hidden.
    EXPECT_EQ(rows(), (std::vector<std::string>{"", "", "- Your score", "", ""}));
}

TEST_F(RankPanel, NobodyCachedAboveAndTheBestBelowSecondMakesThePlayerFirst) {
    service.signedIn = false;  // only the cache speaks
    auto& cache = data->rankCache;
    cache.AddRankData(3, 1, 500, "Alexandria Ro");  // 13 characters
    cache.AddRankData(3, 2, 400, "Bartholomews");   // 12 characters
    profile().eliteTargetGameData.DailyBestScore(450);
    RankUI& panel = open();
    // 450 falls between 500 and 400, which puts the player second and pushes the cached second to
    // 3. With nobody above first place the top row stays empty.
    EXPECT_EQ(rows(), (std::vector<std::string>{"", "1 Alexandria..", "2 Your score", "3 Bartholomews", ""}));

    profile().eliteTargetGameData.DailyBestScore(900);
    panel.RefreshScore();
    // 900 beats both cached scores, so each of them moves down one place and the two rows above
    // the player are empty. The badge then counts the climb from 2 to 1.
    EXPECT_EQ(rows(), (std::vector<std::string>{"", "", "1 Your score", "2 Alexandria..", "3 Bartholomews"}));
    EXPECT_TRUE(badge().activeSelf());
    EXPECT_EQ(textOf(*panelObject, "Shown/RankUp/Up"), "1");
    EXPECT_EQ(textOf(*panelObject, "Shown/RankUp/Rank"), "<size=14>RANK </size>1");
}

TEST_F(RankPanel, AFetchTooSoonAfterTheLastWaitsForTheRestOfTheInterval) {
    dailyBoard(5, 0);  // the page never holds the player, so each display wants another
    RankUI& panel = open();
    run(2);
    EXPECT_EQ(submissions(), 1u);
    panel.RefreshScore();
    // 2 + 2.9 = 4.9 seconds since the panel opened is still inside the interval, and the next 0.2
    // carries it past 5. The refresh is therefore postponed, not dropped.
    run(2.9f);
    EXPECT_EQ(submissions(), 1u);
    run(0.2f);
    EXPECT_EQ(submissions(), 2u);
}

TEST_F(RankPanel, NoSecondFetchIsScheduledWhileAPageIsOnItsWay) {
    dailyBoard(5, 0);
    // The wait is longer than the 5 second interval on purpose. After 8 seconds the interval alone
    // would allow a second fetch, so what holds it back is the page still outstanding.
    service.answerFrames = 200;  // 10 seconds
    RankUI& panel = open();
    run(2);
    panel.RefreshScore();
    run(6);
    EXPECT_EQ(submissions(), 1u);
    EXPECT_TRUE(loading());
}

TEST_F(RankPanel, TheSwitchHidesAndShowsThePanelWithoutSavingTheSetting) {
    // Without a sign-in no page can arrive and change the rows between the two taps.
    service.signedIn = false;
    open();
    eng::GameObject& shown = child(*panelObject, "Shown");
    eng::GameObject& hidden = child(*panelObject, "ShowBtn");
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    tap({598, 228});  // the panel's close button
    // The setting follows the switch, 0 for hidden and 1 for shown, and just one of the two
    // objects is active at a time.
    EXPECT_EQ(game::SettingData::Instance()->rankDisplay, 0);
    EXPECT_FALSE(shown.activeSelf());
    EXPECT_TRUE(hidden.activeSelf());
    tap({560, 230});
    EXPECT_EQ(game::SettingData::Instance()->rankDisplay, 1);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_EQ(rows()[2], "- Your score");
}

TEST(DailyRankSlotNames, LongNamesAreCutAfterTenCharacters) {
    struct Case {
        std::string name, shown;
    };
    // Up to twelve characters stay whole; from thirteen on, the first ten are kept and ".." added,
    // so a cut name is twelve long as well. Length is counted in characters, not bytes: the
    // accented name has 14 characters in 17 bytes, and a cut by bytes would come too early or
    // split a letter.
    for (const Case& c : std::vector<Case>{{"Twelve chars", "Twelve chars"},
                                           {"Thirteen char", "Thirteen c.."},
                                           {"", ""},
                                           {"\xC3\xA9t\xC3\xA9 \xC3\xA0 Paris !!", "\xC3\xA9t\xC3\xA9 \xC3\xA0 Pari.."}})
        EXPECT_EQ(game::DailyRankSlot::ShortName(c.name), c.shown) << c.name;
}

}  // namespace
