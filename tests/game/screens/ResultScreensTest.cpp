// The closing screens from the real template after rounds played by the real rules: the round
// results count the rings, the bullseye bonus and the level's final score in turn and offer the
// next round; the duel's set result, the game-over screens, the bonus result and the level
// stars; the back key leaves the match.

#include <algorithm>

#include "ScreenFixture.h"
#include "engine/base/Format.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/match/ShotResults.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/MissionData.h"
#include "game/profile/SingleSeasonData.h"

namespace {

using screens_test::ScreenTest;

class Results : public ScreenTest {
protected:
    // The numbers the score label went through, as integers, in order.
    std::vector<long> countOf(const std::string& screen) {
        std::vector<long> out;
        for (const std::string& s : watch(label(screen, "Score"), 1.5f)) {
            std::string digits;
            std::copy_if(s.begin(), s.end(), std::back_inserter(digits), [](char c) { return c != ','; });
            out.push_back(std::stol(digits));
        }
        return out;
    }
    // The count passes through each stage's end, never goes back, and stops on the last.
    static void expectStages(const std::vector<long>& seen, std::initializer_list<long> stages) {
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), 0);
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        for (long stage : stages)
            EXPECT_NE(std::find(seen.begin(), seen.end(), stage), seen.end()) << stage;
        EXPECT_EQ(seen.back(), *(stages.end() - 1));
    }
};

// Ten shots, the first a bullseye: 10, 9, 9, 10, 9, 8, 9, 9, 7, 9 = 89 points.
const std::vector<float> kSingleShots = {0.0f, 0.15f, 0.15f, 0.05f, 0.15f, 0.25f, 0.15f, 0.15f, 0.35f, 0.15f};

TEST_F(Results, TheSingleResultCountsRingsBullseyesAndTheFinalScoreAndOffersTheNextRound) {
    beginRound(game::VelaGameMode::single);
    for (float hit : kSingleShots)
        shoot(hit);
    ASSERT_EQ(callInt("JudgeShotResult"), game::DataClass::kCleared);
    call("EndRound", {true});
    // A round already raised: the level's multiplier takes the final score past 89 + 10.
    g().currentSingleRound()->currentLevel = 3;
    const int final = g().GetFinalScore();
    ASSERT_GT(final, 99);
    auto& rounds = g().currentSingleSeason()->roundInfo;
    ASSERT_FALSE(rounds[1].isUnlock);

    show("resultSingle");
    EXPECT_EQ(text("resultSingle", "RoundNum"), "1");
    EXPECT_EQ(text("resultSingle", "Standard/Value"), "89");
    EXPECT_TRUE(shown("resultSingle", "Next")) << "cleared: the next round opens";
    EXPECT_TRUE(rounds[1].isUnlock);
    EXPECT_FALSE(shown("resultSingle", "LevelBonus"));
    expectStages(countOf("resultSingle"), {89, 99, final});
    EXPECT_TRUE(shown("resultSingle", "Bulls"));
    EXPECT_TRUE(shown("resultSingle", "LevelBonus"));
    EXPECT_TRUE(shown("resultSingle", "NewRecord")) << "the round end kept it as the best";
    EXPECT_EQ(text("resultSingle", "Coins/Value"), "+89");
    EXPECT_EQ(text("resultSingle", "Bulls/Caption"), "Bullseye bonus");
}

TEST_F(Results, ALostSingleRoundOffersNoNextRoundAndNoRecordBelowTheBest) {
    beginRound(game::VelaGameMode::single);
    for (int shot = 0; shot < 10; ++shot)
        shoot(0.95f);  // ten 1s
    ASSERT_EQ(callInt("JudgeShotResult"), game::DataClass::kFailed);
    g().currentSingleRound()->bestScore = 500;
    call("EndRound", {false});
    show("resultSingle");
    EXPECT_FALSE(shown("resultSingle", "Next"));
    EXPECT_FALSE(g().currentSingleSeason()->roundInfo[1].isUnlock);
    expectStages(countOf("resultSingle"), {10, g().GetFinalScore()});
    EXPECT_FALSE(shown("resultSingle", "Bulls")) << "no bullseye";
    EXPECT_FALSE(shown("resultSingle", "NewRecord"));
    EXPECT_FALSE(shown("resultSingle", "LevelMsg"));
}

TEST_F(Results, AfterTheSeasonsLastRoundTheSingleResultOffersNoNextRoundAndJudgesNothing) {
    g().gameMode = game::VelaGameMode::single;
    g().SelectSingleSeason(0);
    const int last = g().GetCurrentSeasonRoundSize() - 1;
    g().SelectSingleRound(last);
    g().currentSingleRound()->isBonus = false;  // played as a ring round
    call("UpdateFinalOption");
    call("ResetRoundData");
    for (int shot = 0; shot < 10; ++shot)
        shoot(0.0f);
    call("EndRound", {true});
    show("resultSingle");
    EXPECT_FALSE(shown("resultSingle", "Next"));
    EXPECT_EQ(text("resultSingle", "RoundNum"), std::to_string(last + 1));
    // Judging the season's last cleared round counts the season's achievement: once, by the
    // rules, not again by the screen.
    EXPECT_EQ(achievements.count("season_1"), 0);
}

TEST_F(Results, TheHuntingResultCountsTheAnimalsAndAnnouncesTheLevelUp) {
    beginRound(game::VelaGameMode::hunting);
    for (float hit : {14.0f, 10.0f, 8.0f, 14.0f, 12.0f, 15.0f, 9.0f, 10.0f, 14.0f, 11.0f})
        shoot(hit);  // 117 points, 4 bullseyes
    ASSERT_EQ(callInt("JudgeShotResult"), game::DataClass::kCleared);
    call("EndRound", {true});
    const int kept = g().currentHuntingRound()->bestScore;
    ASSERT_TRUE(callBool("TryRoundLevelUp"));
    show("resultHunting");
    EXPECT_EQ(text("resultHunting", "Standard/Value"), "117");
    // The score of the level played, as the round end kept it, not one of the raised level.
    expectStages(countOf("resultHunting"), {117, 157, kept});
    EXPECT_TRUE(shown("resultHunting", "LevelMsg")) << "four bullseyes meet the mission";
    EXPECT_TRUE(shown("resultHunting", "LevelMsg/LevelUp"));
    EXPECT_FALSE(shown("resultHunting", "LevelMsg/TopLevel"));
    EXPECT_EQ(text("resultHunting", "LevelMsg/LevelUp"), "Level up!");
    EXPECT_TRUE(shown("resultHunting", "Next"));
}

TEST_F(Results, ADuelShowsEachSetsResultThenTheMatchResult) {
    beginRound(game::VelaGameMode::dual);
    show("setInfo");
    EXPECT_EQ(text("setInfo", "Set"), "Set 1");
    playDuelSet({0.0f, 0.0f, 0.0f});  // 36: three duel bullseyes beat any rival arrow
    named("setResult").SetActive(false);
    show("setResult");
    EXPECT_EQ(text("setResult", "Score"), "0 : 0");
    EXPECT_EQ(text("setResult", "PlayerAdd"), "+2");
    EXPECT_EQ(text("setResult", "RivalAdd"), "");
    named("setResult").SendMessage("UpdateScore");
    EXPECT_EQ(text("setResult", "Score"), "2 : 0");

    playDuelSet({2.0f, 2.0f, 2.0f});  // three misses lose the set
    named("setResult").SetActive(false);
    show("setResult");
    EXPECT_EQ(text("setResult", "Score"), "2 : 0");
    EXPECT_EQ(text("setResult", "PlayerAdd"), "");
    EXPECT_EQ(text("setResult", "RivalAdd"), "+2");
    named("setInfo").SetActive(false);
    show("setInfo");
    EXPECT_EQ(text("setInfo", "Set"), "Set 3");

    playDuelSet({0.0f, 0.0f, 0.0f});
    playDuelSet({0.0f, 0.0f, 0.0f});
    ASSERT_EQ(callInt("JudgeShotResult"), 1) << "the player won";
    call("EndRound", {true});
    ASSERT_EQ(g().playerData.allSetTotalScore, 108);
    show("resultDual");
    EXPECT_FALSE(shown("resultDual", "Trophy"));
    EXPECT_EQ(text("resultDual", "Standard/Value"), "108");
    EXPECT_TRUE(shown("resultDual", "Next")) << "won: the next round opens";
    EXPECT_TRUE(g().currentDualSeason()->roundInfo[1].isUnlocked);
    expectStages(countOf("resultDual"), {108, 198, g().GetFinalScore()});
    EXPECT_TRUE(shown("resultDual", "Trophy"));
    EXPECT_TRUE(shown("resultDual", "LevelUp")) << "level 0 asks for one win";
}

// The round end asks for the level-up before the result shows: the screen still announces it
// and counts to the score the round end kept, not one of the raised level.
TEST_F(Results, ASingleRoundsLevelUpAskedBeforeTheResultIsStillAnnounced) {
    struct Case {
        int level;
        bool rises;
        const char* message;
    };
    for (const Case& c : {Case{3, true, "LevelMsg/LevelUp"}, Case{9, false, "LevelMsg/TopLevel"}}) {
        SCOPED_TRACE(c.level);
        beginRound(game::VelaGameMode::single);
        game::SingleRoundData& round = *g().currentSingleRound();
        round.currentLevel = c.level;
        round.bestScore = 0;
        for (game::MissionData& mission : round.missonInfo)
            mission.isClear = true;
        for (float hit : kSingleShots)
            shoot(hit);
        call("EndRound", {true});
        const int kept = round.bestScore;
        ASSERT_EQ(callBool("TryRoundLevelUp"), c.rises);
        ASSERT_EQ(round.GetClearMissionCount(), 0) << "the level-up drew new missions";

        named("resultSingle").SetActive(false);
        show("resultSingle");
        expectStages(countOf("resultSingle"), {89, 99, kept});
        EXPECT_TRUE(shown("resultSingle", "NewRecord"));
        EXPECT_TRUE(shown("resultSingle", "LevelMsg"));
        EXPECT_TRUE(shown("resultSingle", c.message));
    }
}

TEST_F(Results, ADuelsLevelUpAskedBeforeTheResultIsStillAnnounced) {
    beginRound(game::VelaGameMode::dual);
    for (int set = 0; set < 4; ++set)
        playDuelSet({0.0f, 0.0f, 0.0f});
    ASSERT_EQ(callInt("JudgeShotResult"), 1) << "the player won";
    call("EndRound", {true});
    const int kept = g().currentDualRound()->bestScore;
    ASSERT_TRUE(callBool("TryRoundLevelUp"));
    ASSERT_EQ(g().currentDualRound()->winNumber, 0);
    show("resultDual");
    expectStages(countOf("resultDual"), {108, 198, kept});
    EXPECT_TRUE(shown("resultDual", "LevelUp"));

    // The next round starts afresh: nothing of the last one is announced.
    named("resultDual").SetActive(false);
    call("ResetRoundData");
    show("resultDual");
    frames(1.5f);
    EXPECT_FALSE(shown("resultDual", "LevelUp"));
}

TEST_F(Results, LargeScoresCountInThreeStagesWithThousandsSeparators) {
    beginRound(game::VelaGameMode::dual);
    // A duel of 850 ring points with 3 bullseyes at a level worth 1.25 times: 1,100.
    g().playerData.allSetTotalScore = 850;
    g().playerData.bullsEyeCount = 3;
    g().currentDualRound()->currentLevel = 1;
    data().appData.scoreBonusByLevel[1] = 1.25f;
    ASSERT_EQ(g().GetFinalScore(), 1100);
    show("resultDual");
    expectStages(countOf("resultDual"), {850, 880, 1100});
    EXPECT_EQ(text("resultDual", "Score"), "1,100");
    EXPECT_EQ(text("resultDual", "Standard/Value"), "850");
}

TEST_F(Results, TheGameOverScreensShowTheScoreAndTheCoins) {
    beginRound(game::VelaGameMode::single);
    for (int shot = 0; shot < 10; ++shot)
        shoot(0.95f);
    call("EndRound", {false});
    show("gameOverSingle");
    EXPECT_EQ(text("gameOverSingle", "Score"), std::to_string(g().GetFinalScore()));
    EXPECT_EQ(text("gameOverSingle", "Bonus"), "+10");
    EXPECT_EQ(text("gameOverSingle", "Balance"), eng::format::number(profile().CoinNum(), "N0"));

    beginRound(game::VelaGameMode::dual);
    for (int set = 0; set < 2; ++set)
        playDuelSet({2.0f, 2.0f, 2.0f});
    ASSERT_EQ(callInt("JudgeShotResult"), 2) << "the rival won";
    call("EndRound", {false});
    show("gameOverDuel");
    EXPECT_EQ(text("gameOverDuel", "Score"), std::to_string(g().GetFinalScore()));
    EXPECT_EQ(text("gameOverDuel", "Coins"), "+0");
    EXPECT_FALSE(shown("gameOverDuel", "Next")) << "round 1 is still closed";
    g().currentDualSeason()->roundInfo[1].isUnlocked = true;
    named("gameOverDuel").SetActive(false);
    show("gameOverDuel");
    EXPECT_TRUE(shown("gameOverDuel", "Next"));
}

// A lost round may still rise a level: the game-over screens show the score the round was
// stored with, counted at the level it was played at, not at the raised one.
TEST_F(Results, AGameOverAfterALevelUpShowsTheScoreTheRoundWasStoredWith) {
    beginRound(game::VelaGameMode::single);
    game::SingleRoundData& single = *g().currentSingleRound();
    single.currentLevel = 3;
    single.bestScore = 0;
    for (game::MissionData& mission : single.missonInfo)
        mission.isClear = true;
    for (int shot = 0; shot < 10; ++shot)
        shoot(0.45f);
    call("EndRound", {false});
    const int keptSingle = single.bestScore;
    ASSERT_TRUE(callBool("TryRoundLevelUp"));
    ASSERT_NE(g().GetFinalScore(), keptSingle) << "the raised level counts more";
    show("gameOverSingle");
    EXPECT_EQ(text("gameOverSingle", "Score"), std::to_string(keptSingle));

    beginRound(game::VelaGameMode::dual);
    game::DualRoundData& duel = *g().currentDualRound();
    duel.winNumber = 5;  // enough to rise from level 0
    duel.bestScore = 0;
    for (int set = 0; set < 2; ++set)
        playDuelSet({2.0f, 2.0f, 2.0f});
    ASSERT_EQ(callInt("JudgeShotResult"), 2) << "the rival won";
    g().playerData.allSetTotalScore = 40;  // points that the level's multiplier changes
    call("EndRound", {false});
    const int keptDuel = duel.bestScore;
    ASSERT_TRUE(callBool("TryRoundLevelUp"));
    ASSERT_NE(g().GetFinalScore(), keptDuel);
    show("gameOverDuel");
    EXPECT_EQ(text("gameOverDuel", "Score"), std::to_string(keptDuel));
}

TEST_F(Results, TheBonusResultCountsTheCansAndOpensTheNextRound) {
    g().gameMode = game::VelaGameMode::single;
    g().SelectSingleSeason(0);
    g().SelectSingleRound(4);
    call("ResetRoundData");
    for (int c : {4, 5, 3}) {
        prepareShot(20);
        aimAndRelease(1.0f, 1.0f);
        g().BreakPilesNum(c);
        game::BonusShotResult(data());
    }
    call("EndRound", {true});
    show("resultBonus");
    EXPECT_EQ(text("resultBonus", "Cans"), "12");
    EXPECT_EQ(text("resultBonus", "Coins"), std::to_string(g().getCoinInGame.get()));
    EXPECT_TRUE(shown("resultBonus", "NewRecord"));
    EXPECT_TRUE(shown("resultBonus", "Next"));
    EXPECT_TRUE(g().currentSingleSeason()->roundInfo[5].isUnlock);
}

TEST_F(Results, TheLevelStarsLightOnePerLevel) {
    beginRound(game::VelaGameMode::single);
    g().currentSingleRound()->currentLevel = 3;
    show("levelUp");
    frames(1.0f);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(shown("levelUp", "Stars/Star" + std::to_string(i)), i <= 3) << i;
    EXPECT_EQ(text("levelUp", "Round"), "1");
}

// After a level-up the stars the round had stand from the start and only the gained one counts
// in after them.
TEST_F(Results, AfterALevelUpTheLevelStarsShowTheRise) {
    beginRound(game::VelaGameMode::single);
    game::SingleRoundData& round = *g().currentSingleRound();
    round.currentLevel = 2;
    for (game::MissionData& mission : round.missonInfo)
        mission.isClear = true;
    ASSERT_TRUE(g().TryRoundLevelUp());
    ASSERT_EQ(round.currentLevel, 3);
    show("levelUp");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(shown("levelUp", "Stars/Star" + std::to_string(i)), i <= 2) << "at once, star " << i;
    frames(1.0f);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(shown("levelUp", "Stars/Star" + std::to_string(i)), i <= 3) << "counted in, star " << i;
}

}  // namespace

namespace {

using screens_test::ScreenTest;

using BackKey = ScreenTest;

TEST_F(BackKey, TheBackKeyOnAClosingScreenLeavesTheMatch) {
    // A shot-cycle machine that says when it was told to leave.
    eng::GameObject::Find("storyboard")->setName("scenarioMachine");
    eng::StateMachine& machine =
        *eng::GameObject::Create("storyboard")
             .AddComponent<eng::StateMachineComponent>(eng::FsmGraph::parse(
                 R"({"name": "storyboard", "start": "result", "events": ["EXITGAME", "BACK"],
                     "states": [{"name": "result", "transitions": {"EXITGAME": "left"}},
                                {"name": "left", "transitions": {"BACK": "result"}}]})",
                 "storyboard.json"))
             .machine();
    beginRound(game::VelaGameMode::single);
    for (const char* screen :
         {"resultSingle", "resultHunting", "resultDual", "gameOverSingle", "gameOverDuel", "resultFriend",
          "resultBonus", "resultEliteTarget"}) {
        EXPECT_TRUE(named(screen).CompareTag("UIDontBack")) << screen << ": the controller's back walk reaches it";
        show(screen);
        ASSERT_EQ(machine.activeStateName(), "result") << screen;
        named(screen).SendMessage("BackEvent");
        engine.tick(0.01f);
        EXPECT_EQ(machine.activeStateName(), "left") << screen;
        named(screen).SetActive(false);
        machine.sendEvent("BACK");
        engine.tick(0.01f);
    }
}

}  // namespace
