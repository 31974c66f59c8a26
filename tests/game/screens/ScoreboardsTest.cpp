// The in-match boards from the real template, over rounds played by the real rules: the shot
// labels and totals of single, hunting and duel, the arrows left with their change badge, the
// duel's set points, and the bonus round's cans.

#include "ScreenFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/match/ShotResults.h"
#include "game/screens/Scoreboards.h"

namespace {

using screens_test::ScreenTest;

using Scoreboards = ScreenTest;

// The template numbers its shot labels from zero, so the first shot is "Shot0".
std::string shotLabel(int i) {
    return "Shot" + std::to_string(i);
}

// The round begins before the board is shown, so the board opens on the fresh record: dashes for
// the shots and a total of 0.
TEST_F(Scoreboards, TheSingleBoardShowsEachShotAsItLandsAndDashesTheRest) {
    beginRound(game::VelaGameMode::single);
    show("scoreboardSingle");
    const std::string board = "scoreboardSingle";
    EXPECT_EQ(text(board, "Target"), std::to_string(g().GetTargetScore()));
    EXPECT_EQ(text(board, "Arrows"), std::to_string(g().PlayerRemainArrow()));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(text(board, shotLabel(i)), "-") << i;
    EXPECT_EQ(text(board, "Total"), "0");

    // Distances from the centre of the target. The total must come to 10 + 9 + 7 = 26.
    const float hits[] = {0.0f, 0.15f, 0.35f};  // a bullseye, a 9 and a 7
    for (float hit : hits)
        shoot(hit);
    EXPECT_EQ(text(board, "Shot0"), "10");
    EXPECT_EQ(text(board, "Shot1"), "9");
    EXPECT_EQ(text(board, "Shot2"), "7");
    EXPECT_EQ(text(board, "Shot3"), "-");
    EXPECT_EQ(text(board, "Total"), "26");
    EXPECT_EQ(text(board, "Arrows"), std::to_string(g().PlayerRemainArrow()));
}

TEST_F(Scoreboards, TheHuntingBoardCountsTheAnimalScores) {
    beginRound(game::VelaGameMode::hunting);
    show("scoreboardHunting");
    // In hunting the number handed to shoot is the score itself and not a distance, so the total
    // is 14 + 8 = 22.
    for (float hit : {14.0f, 8.0f})
        shoot(hit);
    EXPECT_EQ(text("scoreboardHunting", "Shot0"), "14");
    EXPECT_EQ(text("scoreboardHunting", "Shot1"), "8");
    EXPECT_EQ(text("scoreboardHunting", "Shot2"), "-");
    EXPECT_EQ(text("scoreboardHunting", "Total"), "22");
}

TEST_F(Scoreboards, OnlyTheShotsOfASetGetLabelsAndSeparators) {
    beginRound(game::VelaGameMode::single);
    // A record of 6 shots a set: 6 labels, 5 separators, the size for 6 from the template.
    g().playerData.ResetScore(6, false);
    show("scoreboardSingle");
    eng::GameObject& board = named("scoreboardSingle");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(shown("scoreboardSingle", shotLabel(i)), i < 6) << i;
        // Ten labels have at most nine separators between them, so no tenth is asked for; shown
        // throws when a path does not exist.
        if (i < 9) {
            EXPECT_EQ(shown("scoreboardSingle", "Line" + std::to_string(i)), i < 5) << i;
        }
    }
    EXPECT_EQ(label("scoreboardSingle", "Shot0").fontSize, 30);
    EXPECT_NE(board.GetComponent<game::ScoreboardSingleUI>()->scoreData(), nullptr);
}

TEST_F(Scoreboards, TheArrowBadgeShowsTheChange) {
    beginRound(game::VelaGameMode::single);
    show("scoreboardSingle");
    struct Case {
        int from, to;
        int badge;  // -1: none
    };
    // Entry 0 stands for one arrow less, 3 for two less, 1 for one more and 2 for two more. No
    // change, or a gain of three, shows no badge.
    const Case cases[] = {{5, 3, 3}, {5, 8, -1}, {5, 4, 0}, {5, 6, 1}, {5, 7, 2}, {5, 5, -1}};
    for (const Case& c : cases) {
        // Sets the starting count, which is itself a change from the case before. Only the badge
        // left by the second call is checked.
        g().PlayerRemainArrow(c.from);
        g().PlayerRemainArrow(c.to);
        EXPECT_EQ(text("scoreboardSingle", "Arrows"), std::to_string(c.to));
        EXPECT_EQ(shown("scoreboardSingle", "ArrowBadge"), c.badge >= 0) << c.from << " to " << c.to;
        // All four entries are checked each time, so an entry left lit by an earlier case is
        // caught.
        for (int entry = 0; entry < 4; ++entry)
            EXPECT_EQ(shown("scoreboardSingle", "ArrowBadge/Badge" + std::to_string(entry)), entry == c.badge)
                << c.from << " to " << c.to << ", entry " << entry;
    }
    // The badge is hidden after the last case, but its label can still be read, and it confirms
    // that entry 3 is the loss of two.
    EXPECT_EQ(text("scoreboardSingle", "ArrowBadge/Badge3"), "-2");
}

TEST_F(Scoreboards, TheDuelBoardsShowBothShootersAndTheSetPoints) {
    beginRound(game::VelaGameMode::dual);
    show("scoreboardDualPlayer");
    show("scoreboardDualRival");
    call("ResetSetData");
    // Kept in a local, because the arrow is landed at this distance and the expected label is
    // worked out from the same number.
    const float rival = g().GetCurrentRivalFireDist();
    shoot(0.0f);
    landAt(rival);
    game::RivalShotResult(data());
    engine.tick(0.01f);
    EXPECT_EQ(text("scoreboardDualPlayer", "Shot0"), "12") << "a duel bullseye";
    EXPECT_EQ(text("scoreboardDualRival", "Shot0"), std::to_string(game::ScoreData::GetScoreByDist(rival, 12)));
    EXPECT_EQ(text("scoreboardDualPlayer", "Shot1"), "-");
    EXPECT_EQ(text("scoreboardDualPlayer", "Total"), "12");

    // Shots 1 and 2 complete the set of three. The rival's distance is asked for again before each
    // of them.
    for (int shot = 1; shot < 3; ++shot) {
        const float r = g().GetCurrentRivalFireDist();
        shoot(0.0f);
        landAt(r);
        game::RivalShotResult(data());
    }
    // The set has to be judged as over before it is ended, so the test stops here if it is not.
    ASSERT_TRUE(callBool("JudgeDualSet"));
    call("EndDualSet");  // the rules tell the boards through the boards host
    engine.tick(0.01f);
    ASSERT_EQ(g().playerData.setScore, 2);
    // The won set is worth two points, so the first two marks light for the player and none for
    // the rival.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(shown("scoreboardDualPlayer", "Point" + std::to_string(i)), i < 2) << i;
        EXPECT_FALSE(shown("scoreboardDualRival", "Point" + std::to_string(i))) << i;
    }
}

// Selects the round by hand, because beginRound picks round 0 and the bonus round tested here has
// index 4.
TEST_F(Scoreboards, TheBonusBoardCountsTheCansOfEachShot) {
    g().gameMode = game::VelaGameMode::single;
    g().SelectSingleSeason(0);
    g().SelectSingleRound(4);
    call("ResetRoundData");
    ASSERT_TRUE(callBool("IsBonusRound"));
    show("scoreboardBonus");
    EXPECT_EQ(text("scoreboardBonus", "Can0"), "-");
    EXPECT_EQ(text("scoreboardBonus", "Total"), "0");
    // The middle shot breaks nothing and must read "0", not the "-" of a shot still to come. The
    // total is 4 + 0 + 3 = 7.
    const int cans[] = {4, 0, 3};
    for (int c : cans) {
        prepareShot(20);
        aimAndRelease(1.0f, 1.0f);
        // The number of broken cans is set after the release and before the result is taken, so
        // each result counts its own shot.
        g().BreakPilesNum(c);
        game::BonusShotResult(data());
    }
    EXPECT_EQ(text("scoreboardBonus", "Can0"), "4");
    EXPECT_EQ(text("scoreboardBonus", "Can1"), "0");
    EXPECT_EQ(text("scoreboardBonus", "Can2"), "3");
    EXPECT_EQ(text("scoreboardBonus", "Can3"), "-");
    EXPECT_EQ(text("scoreboardBonus", "Total"), "7");
}

}  // namespace
