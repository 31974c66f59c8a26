// A single round played in the match scene by a finger on the screen: every arrow is aimed,
// flies, lands and is scored on the board, the round ends on the result screen, whose board panel
// sends the season total, and its next button starts the next round; a round of misses fails and
// its exit leaves the match; the back key mid-aim pauses the match and takes the aim back, and on
// the result screen leaves as its exit does; an arrow that never reports is given up as a miss
// and the round goes on.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MatchFixture.h"
#include "engine/fsm/StateMachine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/LogCapture.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "game/shooting/ArrowMove.h"
#include "game/shooting/BowMoveControl.h"
#include "game/shooting/TargetCenter.h"

namespace play_test {
namespace {

using SingleRound = Match;

// Back in a waiting state once the shot is judged: the next shot's, or the round's result.
bool shotDone(const std::string& state) {
    return state == "waitForAim" || state == "roundResult";
}

TEST_F(SingleRound, EveryArrowIsScoredOnTheBoardAndTheClearedRoundsNextButtonStartsTheNextRound) {
    games.signedIn = true;  // the result's board panel submits for a signed-in player
    playSingle(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    const auto& season = *game::SingleSeasonOrigianlData::Find(0);
    const int shots = season.shotCount;
    EXPECT_TRUE(named("scoreboardSingle").activeSelf());
    EXPECT_EQ(labelOf("scoreboardSingle", "Target"), std::to_string(match().GetTargetScore()));
    EXPECT_EQ(labelOf("distHUD", "Dist"), "18M");
    const int coinsBefore = game::DataClass::Instance()->userData()->CoinNum();

    for (int shot = 0; shot < shots; ++shot) {
        ASSERT_EQ(story(), "waitForAim") << shot;
        EXPECT_EQ(labelOf("scoreboardSingle", "Shot" + std::to_string(shot)), "-") << shot;
        shoot();
        EXPECT_EQ(story(), "shot") << shot;
        ASSERT_EQ(control->arrowList.size(), static_cast<std::size_t>(shot + 1));
        ASSERT_TRUE(until([&] { return shotDone(story()); })) << shot << " " << story();

        // The arrow flew from the bow to the target and stays seated there.
        eng::GameObject* arrow = control->arrowList.back().get();
        ASSERT_NE(arrow, nullptr);
        EXPECT_NEAR(arrow->transform().position().z, game::TargetCenter::GetTargetCenter()->position().z, 0.5f);
        const int points = match().playerData.GetScore(shot, 10);
        EXPECT_GT(points, 5) << shot << ": aimed at the centre";
        EXPECT_EQ(labelOf("scoreboardSingle", "Shot" + std::to_string(shot)), std::to_string(points));
        EXPECT_EQ(labelOf("scoreboardSingle", "Total"), std::to_string(match().playerData.GetTotalScore(10)));
    }

    // The round is over: cleared, paid, saved, and the result screen offers the next round.
    EXPECT_EQ(story(), "roundResult");
    const int total = match().playerData.GetTotalScore(10);
    ASSERT_GE(total, match().GetTargetScore());
    EXPECT_FALSE(named("scoreboardSingle").activeSelf());
    ASSERT_TRUE(named("resultSingle").activeSelf());
    auto& round0 = *match().currentSingleRound();
    EXPECT_EQ(round0.clearCount, 1);
    EXPECT_EQ(round0.bestScore, match().GetFinalScore());
    EXPECT_GT(game::DataClass::Instance()->userData()->CoinNum(), coinsBefore);
    seconds(2);  // the counts run on
    EXPECT_EQ(labelOf("resultSingle", "Score"), std::to_string(match().GetFinalScore()));
    EXPECT_TRUE(named("rankDisplay").activeSelf());
    EXPECT_EQ(submittedTo(0),
              std::vector<long long>{game::DataClass::Instance()->userData()->recordData.GetSingleAllSasonScore()});

    tapButton("resultSingle", "Next");
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_EQ(match().currentRoundNum(), 1);
    EXPECT_FALSE(named("resultSingle").activeSelf());
    EXPECT_FALSE(named("rankDisplay").activeSelf());
    EXPECT_TRUE(named("scoreboardSingle").activeSelf());
    EXPECT_EQ(labelOf("scoreboardSingle", "Shot0"), "-");
    EXPECT_EQ(match().PlayerRemainArrow(), season.arrowCount);
    EXPECT_NEAR(game::TargetCenter::GetTargetCenter()->position().z, season.distanceCurve.evaluate(1), 0.5f);
    EXPECT_EQ(labelOf("distHUD", "Dist"),
              std::to_string(std::lround(game::TargetCenter::GetTargetCenter()->position().z)) + "M");
    EXPECT_TRUE(control->arrowList.empty() || !control->arrowList.front()) << "the last round's arrows are gone";
}

TEST_F(SingleRound, ARoundOfMissesFailsWithoutANextRoundAndItsExitLeavesForTheTitle) {
    playSingle(0, 0);
    ASSERT_EQ(flow(), "singleGame");
    const int shots = game::SingleSeasonOrigianlData::Find(0)->shotCount;
    for (int shot = 0; shot < shots; ++shot) {
        ASSERT_TRUE(untilStory("waitForAim")) << shot << " " << story();
        shoot({1.5f, 0});  // wide of the face
        ASSERT_TRUE(until([&] { return shotDone(story()); })) << shot << " " << story();
        EXPECT_EQ(labelOf("scoreboardSingle", "Shot" + std::to_string(shot)), "0") << shot;
    }
    EXPECT_EQ(story(), "roundResult");
    ASSERT_TRUE(named("resultSingle").activeSelf());
    EXPECT_EQ(match().currentSingleRound()->clearCount, 0);
    EXPECT_FALSE(game::DataClass::Instance()->userData()->recordData.singleSeasonInfo[0].roundInfo[1].isUnlock)
        << "a failed first round opens nothing";
    EXPECT_THROW(tapButton("resultSingle", "Next"), std::logic_error) << "no next round is offered";

    tapButton("resultSingle", "Exit");
    EXPECT_EQ(story(), "leave");
    EXPECT_EQ(flow(), "title") << "the application flow heard the exit";
}

// Back mid-aim opens the pause panel over the match bar: the aim is taken back and the game
// stops until the panel is closed; a drag let go in the cancel zone fires nothing.
TEST_F(SingleRound, TheBackKeyMidAimPausesAndCancelsAndTheCancelZoneTakesTheShotBack) {
    playSingle(0, 0);
    ASSERT_TRUE(untilStory("waitForAim"));
    backMidAim();
    EXPECT_TRUE(named("pauseSingle").activeSelf());
    EXPECT_EQ(story(), "waitForAim");
    EXPECT_EQ(engine.time().timeScale(), 0);
    EXPECT_TRUE(control->arrowList.empty()) << "a paused aim lets nothing go";

    tapButton("pauseSingle", "Resume");
    seconds(1);
    EXPECT_FALSE(named("pauseSingle").activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1);

    down(pixel({0, -3}));
    move(pixel({0, -2.8f}));
    ASSERT_EQ(story(), "aim");
    move(pixel({0, -4.2f}));
    up(pixel({0, -4.2f}));
    EXPECT_EQ(story(), "waitForAim");
    EXPECT_TRUE(control->arrowList.empty());
    EXPECT_EQ(match().currentShotCount, 0);
}

// An aim held past its time lets the arrow go by itself; lifting the finger later adds nothing.
TEST_F(SingleRound, AnAimHeldPastItsTimeReleasesTheArrowByItself) {
    playSingle(0, 0);
    ASSERT_TRUE(untilStory("waitForAim"));
    down(pixel({0, -3}));
    move(pixel({0, -2.8f}));
    ASSERT_EQ(story(), "aim");
    seconds(9);
    EXPECT_EQ(story(), "aim") << "the aim time is not over yet";
    ASSERT_TRUE(untilStory("shot", 2)) << story();
    EXPECT_EQ(control->arrowList.size(), 1u);
    EXPECT_EQ(match().currentShotCount, 1);
    up(pixel({0, -2.8f}));
    ASSERT_TRUE(until([&] { return shotDone(story()); })) << story();
    EXPECT_EQ(control->arrowList.size(), 1u);
    EXPECT_EQ(match().currentShotCount, 1);
    EXPECT_NE(labelOf("scoreboardSingle", "Shot0"), "-");
}

// Every fifth round knocks down cans: three shots, each scored once the pile is at rest.
TEST_F(SingleRound, TheBonusRoundCountsTheCansOfEachShotOnceThePileRestsAndEndsOnItsOwnScreen) {
    auto& season0 = game::DataClass::Instance()->userData()->recordData.singleSeasonInfo[0];
    season0.roundInfo[4].isUnlock = true;  // a season played that far
    playSingle(0, 4);
    ASSERT_TRUE(untilStory("waitForAim-bonus")) << story();
    EXPECT_TRUE(named("scoreboardBonus").activeSelf());
    EXPECT_FALSE(named("scoreboardSingle").activeSelf());
    int cans = 0;
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_EQ(story(), "waitForAim-bonus") << shot;
        shoot();
        EXPECT_EQ(story(), "shot-bonus") << shot;
        ASSERT_TRUE(untilStory("pilesFalling", 5)) << shot << " " << story();
        ASSERT_TRUE(until([&] { return story() != "pilesFalling"; }, 10)) << shot;
        ASSERT_TRUE(until([&] { return story() == "waitForAim-bonus" || story() == "roundResult"; })) << shot;
        // The next shot's preparation has cleared the shot's own count: the round's total tells.
        const int fell = match().totalBreakPilesNum - cans;
        cans = match().totalBreakPilesNum;
        EXPECT_EQ(labelOf("scoreboardBonus", "Can" + std::to_string(shot)), std::to_string(fell)) << shot;
    }
    EXPECT_GT(cans, 0) << "arrows aimed at the pile knock cans down";
    EXPECT_EQ(story(), "roundResult");
    EXPECT_TRUE(named("resultBonus").activeSelf());
    EXPECT_EQ(labelOf("resultBonus", "Cans"), std::to_string(cans));
    EXPECT_EQ(season0.roundInfo[4].clearCount, cans >= 10 ? 1 : 0);
}

// An arrow stopped in mid-air never reports how it ended: the shot cycle gives up on it, scores a
// miss, takes it away and goes on.
class StrandedArrow : public Match {
protected:
    void shootAndStrand(const std::string& flying, const std::string& waiting) {
        testing_store::LogCapture log;
        shoot();
        ASSERT_EQ(story(), flying);
        eng::Ref<eng::GameObject> arrow = control->arrowList.back();
        ASSERT_NE(arrow.get(), nullptr);
        frames(1);  // launched, and not yet near the target
        eng::Rigidbody& body = *arrow->GetComponent<eng::Rigidbody>();
        body.setVelocity({0, 0, 0});
        body.setIsKinematic(true);
        ASSERT_TRUE(until([&] { return story() == waiting; }, 60)) << story();
        EXPECT_EQ(arrow.get(), nullptr) << "the stranded arrow is taken away";
        EXPECT_TRUE(log.saw("counts as a miss"));
    }
};

TEST_F(StrandedArrow, InATargetRoundItIsAMissAndTheNextArrowScores) {
    playSingle(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    ASSERT_NO_FATAL_FAILURE(shootAndStrand("shot", "waitForAim"));
    EXPECT_EQ(match().playerData.GetScore(0, 10), 0);
    EXPECT_EQ(labelOf("scoreboardSingle", "Shot0"), "0");
    shoot();
    ASSERT_TRUE(until([&] { return shotDone(story()); })) << story();
    EXPECT_GT(match().playerData.GetScore(1, 10), 5);

    // A bow that lets go of no arrow at all is given up on the same way, and the arrow that
    // landed before stays.
    eng::Ref<eng::GameObject> landed = control->arrowList.back();
    bow().arrowTemplate.clear();
    shoot();
    ASSERT_TRUE(until([&] { return shotDone(story()); }, 60)) << story();
    EXPECT_EQ(match().playerData.GetScore(2, 10), 0);
    EXPECT_NE(landed.get(), nullptr);

    // So is one whose arrow cannot be made, with the reason logged.
    testing_store::LogCapture log;
    bow().arrowTemplate = "templates/shooting/noSuchArrow.json";
    shoot();
    ASSERT_TRUE(until([&] { return shotDone(story()); }, 60)) << story();
    EXPECT_EQ(match().playerData.GetScore(3, 10), 0);
    EXPECT_TRUE(log.saw("was not made"));
}

TEST_F(StrandedArrow, InARoundOfCansThePileStillSettlesAndTheNextArrowKnocksCans) {
    game::DataClass::Instance()->userData()->recordData.singleSeasonInfo[0].roundInfo[4].isUnlock = true;
    playSingle(0, 4);
    ASSERT_TRUE(untilStory("waitForAim-bonus")) << story();
    ASSERT_NO_FATAL_FAILURE(shootAndStrand("shot-bonus", "waitForAim-bonus"));
    EXPECT_EQ(match().totalBreakPilesNum, 0);
    shoot();
    ASSERT_TRUE(until([&] { return story() == "waitForAim-bonus"; }, 40)) << story();
    EXPECT_GT(match().totalBreakPilesNum, 0);
}

// The result screens sit in a group under "UIAnchor", above the match bar: the back key reaches
// the one shown and leaves the match as its exit button does; coming back from the background
// leaves it on screen.
TEST_F(SingleRound, TheBackKeyOnTheResultScreenLeavesTheMatchRatherThanPausing) {
    playSingle(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    match().currentShotCount = game::SingleSeasonOrigianlData::Find(0)->shotCount - 1;  // the last shot
    shoot({1.5f, 0});
    ASSERT_TRUE(untilStory("roundResult")) << story();
    ASSERT_TRUE(named("resultSingle").activeSelf());

    control->AppBecomeActiveAndPopPauseMenu();
    frames(2);
    EXPECT_EQ(exitDialogue(), nullptr) << "the result screen is already in front of the match";
    EXPECT_EQ(story(), "roundResult");

    expectBackKeyLeavesTheMatch();
}

}  // namespace
}  // namespace play_test
