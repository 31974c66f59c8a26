/*
 * Runs shots of the game modes through the result code and checks what they leave behind: score,
 * arrows, coins, achievements, records and the things shown. A test chooses a mode, resets the
 * round, then fires through a helper that takes the arrow, writes the hit into the shared game
 * data and calls ShotResult, which reads it from there. Stage stands in for the pop-up host, the
 * sounds and the boards and puts their calls into one log, so their order can be checked too. The
 * elite continue tests add a small state machine named "storyboard" to see which event the code
 * sends.
 */
#include <string>
#include <vector>

#include "MatchTestSupport.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/FsmHosts.h"
#include "engine/fsm/StateMachineComponent.h"
#include "game/core/Spawners.h"
#include "game/match/MatchSeams.h"
#include "game/match/ShotResults.h"

namespace {

using game::VelaGameMode;

// Everything a shot's result shows, in one log: pop-ups with their text, sounds, boards.
class Stage : public eng::NamedObjectHost, public game::MatchSounds, public game::MatchBoards {
public:
    // The result code reaches these three interfaces through installed instances, so the stage
    // must be in place before the first shot.
    Stage() {
        eng::NamedObjectHost::install(this);
        game::MatchSounds::install(this);
        game::MatchBoards::install(this);
    }
    // Uninstalls itself so that no later test calls into a destroyed stage.
    ~Stage() override {
        eng::NamedObjectHost::install(nullptr);
        game::MatchSounds::install(nullptr);
        game::MatchBoards::install(nullptr);
    }
    // The text is added only when an argument is present and reads as a string: a scored hit logs
    // "scorePop 9", a bullseye just "bullsEyePop".
    void startObject(const std::string& name, const std::optional<eng::Value>& arg) override {
        std::string text;
        shown.push_back(arg && arg->read(text) ? name + " " + text : name);
    }
    void quitObject(const std::string&, const std::optional<eng::Value>&) override {}
    void killObject(const std::string&, const std::optional<eng::Value>&) override {}
    void PlaySound(const std::string& name) override { shown.push_back("sound " + name); }
    void RefreshBonusScoreboard() override { shown.push_back("bonus board"); }
    void UpdateDuelSetScore() override { shown.push_back("set board"); }
    // The float is left out of the log; the entry reads standard score, combo, combo bonus, time
    // bonus.
    void PopEliteBonus(int standard, int combo, int comboBonus, float, int timeBonus) override {
        shown.push_back("elite " + std::to_string(standard) + " " + std::to_string(combo) + " x" +
                        std::to_string(comboBonus) + " x" + std::to_string(timeBonus));
    }
    void RefreshInMatchMenu() override {}
    void RefreshRankScore() override { shown.push_back("rank"); }
    // Hands over the log and empties it, so a check sees only what was shown since the last take.
    std::vector<std::string> take() { return std::exchange(shown, {}); }

    std::vector<std::string> shown;
};

class ShotResultsTest : public match_test::MatchTest {
protected:
    // A shot landing at distance d, through the controller's dispatch.
    void shootAt(float d) {
        // The arrow is spent here and any arrows won come back in ShotResult, so the counts in the
        // tests are net. The distance must be written before ShotResult reads it.
        data->ShotArrow();
        g.currenHitDistance = d;
        game::ShotResult(*data);
    }
    // Animals are scored by the points of the part hit, so this sets currentHitScore instead of a
    // distance.
    void hitAnimal(int score) {
        data->ShotArrow();
        g.currentHitScore = score;
        game::ShotResult(*data);
    }
    // An elite shot at d released `seconds` after its aim began.
    void eliteShot(float d, float seconds) {
        // The times are written by hand after the shot, so the speed bonus depends on `seconds`
        // alone and not on the test's clock.
        data->ShotArrowElitTarget();
        g.shotStartTime = 10.0f;
        g.shotEndTime = 10.0f + seconds;
        g.currenHitDistance = d;
        game::ShotResult(*data);
    }
    Stage stage;
};

using Lines = std::vector<std::string>;

// ---- Single, duel and hunting shots

TEST_F(ShotResultsTest, ANineGivesAnArrowBackAndItsPointsInCoins) {
    chooseSingle(0, 0);
    data->ResetRoundData();
    shootAt(0.15f);
    EXPECT_EQ(g.PlayerRemainArrow(), 10);  // 10 - 1 + 1
    EXPECT_EQ(g.getCoinInGame, 9);
    EXPECT_EQ(stage.take(), Lines{"scorePop 9"});
    // 10 - 1 + 2 = 11 arrows. The coins go from 9 to 19, since a bullseye pays 10 in a single
    // round.
    shootAt(0.02f);
    EXPECT_EQ(g.PlayerRemainArrow(), 11);  // a bullseye gives two back
    EXPECT_EQ(g.getCoinInGame, 19);
    EXPECT_EQ(stage.take(), (Lines{"bullsEyePop", "sound ten"}));
    shootAt(0.05f);  // a 10 gives one back
    EXPECT_EQ(stage.take(), (Lines{"sound ten", "scorePop 10"}));
    EXPECT_EQ(g.PlayerRemainArrow(), 11);
    shootAt(0.35f);  // a 7 gives none
    EXPECT_EQ(g.PlayerRemainArrow(), 10);
    EXPECT_EQ(g.getCoinInGame, 36);
    // One entry after four shots: only the bullseye advances it.
    EXPECT_EQ(achievements.advanced, Lines{"lucky_beginner"});
}

TEST_F(ShotResultsTest, ADuelBullseyeIsWorthTwelveCoins) {
    chooseDuel(0, 0);
    data->ResetRoundData();
    data->ResetSetData();
    // The same hit pays 10 in a single round.
    shootAt(0.0f);
    EXPECT_EQ(g.getCoinInGame, 12);
    EXPECT_EQ(g.playerData.GetScore(0, 12), 12);
}

TEST_F(ShotResultsTest, FiveBullseyesInARowMakeASharpshooterAndFiveSevensALuckyNumber) {
    chooseSingle(0, 1);
    data->ResetRoundData();
    // Four bullseyes and a 10: the run breaks one short of five, and the next four start again
    // from nothing.
    for (float d : {0.0f, 0.01f, 0.02f, 0.03f, 0.05f})  // the fifth is a 10
        shootAt(d);
    EXPECT_EQ(achievements.count("sharpshooter"), 0);
    for (float d : {0.0f, 0.01f, 0.02f, 0.03f})
        shootAt(d);
    EXPECT_EQ(achievements.count("sharpshooter"), 0);
    shootAt(0.04f);
    EXPECT_EQ(achievements.count("sharpshooter"), 1);
    // Ten shots were fired, but the 10 among them does not count as a bullseye.
    EXPECT_EQ(achievements.count("lucky_beginner"), 9);

    chooseSingle(0, 2);
    data->ResetRoundData();
    // 0.35 and 0.31 lie in the same ring, so all five shots are sevens.
    for (int shot = 0; shot < 4; ++shot)
        shootAt(0.35f);
    EXPECT_EQ(achievements.count("lucky_number"), 0);
    shootAt(0.31f);
    EXPECT_EQ(achievements.count("lucky_number"), 1);
}

TEST_F(ShotResultsTest, SingleShotsCheckTheRoundsMissionsWithTheShotOrTheRunningTotal) {
    chooseSingle(0, 5);
    auto& missions = g.currentSingleRound()->missonInfo;
    // The three missions are chosen to clear at different moments: two together on the second
    // shot, one on the last.
    missions[0].id = "m03";  // exactly 9, twice
    missions[0].missionPoint = 9;
    missions[0].missionCount = 2;
    missions[1].id = "m01";  // a running total of 18
    missions[1].missionCount = 18;
    missions[2].id = "m02";  // exactly 28 at the last shot
    missions[2].missionCount = 28;
    int steps = 0;
    match_test::listen(g.OnMissionStepChange, [&] { ++steps; });
    data->ResetRoundData();
    shootAt(0.15f);
    EXPECT_EQ(steps, 0);
    shootAt(0.15f);  // the second 9, and 18 in all
    EXPECT_TRUE(missions[0].isClear);
    EXPECT_TRUE(missions[1].isClear);
    EXPECT_EQ(steps, 2);
    // Seven shots off the target add nothing, so the total stays at 18 until the final 10 makes it
    // 28.
    for (int shot = 2; shot < 9; ++shot)
        shootAt(2.0f);
    shootAt(0.05f);  // the tenth and last shot: 28
    EXPECT_TRUE(missions[2].isClear);
    EXPECT_EQ(steps, 3);
}

TEST_F(ShotResultsTest, AHuntingBullseyeShowsItsPopUpAndGivesTwoArrowsBack) {
    chooseHunting(0, 0);
    data->ResetRoundData();
    // Parts worth 14 and 15 both count as bullseyes here. Unlike the ring target's, this one pays
    // its full points in coins and plays no "sound ten".
    hitAnimal(14);
    EXPECT_EQ(g.PlayerRemainArrow(), 11);
    EXPECT_EQ(g.getCoinInGame, 14);
    EXPECT_EQ(stage.take(), Lines{"bullsEyePop"});
    hitAnimal(10);
    EXPECT_EQ(g.PlayerRemainArrow(), 11);
    hitAnimal(7);
    EXPECT_EQ(g.PlayerRemainArrow(), 10);
    EXPECT_EQ(stage.take(), (Lines{"scorePop 10", "scorePop 7"}));
    EXPECT_EQ(g.getCoinInGame, 31);
    // With the first 14 these make five. The 10 and the 7 in between do not break the count,
    // because hunting counts bullseyes over the round and not in a row.
    for (int shot = 0; shot < 4; ++shot)
        hitAnimal(15);
    EXPECT_EQ(achievements.count("sharpshooter"), 1);  // on the fifth bullseye of the round
    EXPECT_EQ(g.currentHuntingRound()->lastBullseyeCount, 5);
}

TEST_F(ShotResultsTest, CansPayLessWithEachEarlierClearOfTheRound) {
    chooseSingle(0, 4);
    data->ResetRoundData();
    // Four cans pay 40, which is 10 each. After four earlier clears three cans pay 6, only 2 each.
    g.BreakPilesNum(4);
    game::BonusShotResult(*data);
    EXPECT_EQ(g.totalBreakPilesNum, 4);
    EXPECT_EQ(g.getCoinInGame, 40);
    g.currentSingleRound()->clearCount = 4;
    g.BreakPilesNum(3);
    game::BonusShotResult(*data);
    EXPECT_EQ(g.totalBreakPilesNum, 7);
    EXPECT_EQ(g.getCoinInGame, 46);
    EXPECT_EQ(stage.take(), (Lines{"bonus board", "bonus board"}));
}

TEST_F(ShotResultsTest, TheRivalsShotIsScoredAndShownButEarnsNothing) {
    chooseDuel(0, 0);
    data->ResetRoundData();
    data->ResetSetData();
    // No ShotArrow call here: the rival's hit goes straight to its own result function. The scores
    // are 12 and 6, 18 in all.
    g.currenHitDistance = 0.01f;
    game::RivalShotResult(*data);
    g.currenHitDistance = 0.45f;
    game::RivalShotResult(*data);
    EXPECT_EQ(g.rivalData.GetTotalScore(12), 18);
    EXPECT_EQ(stage.take(), (Lines{"bullsEyePop", "sound ten", "scorePop 6"}));
    EXPECT_EQ(g.getCoinInGame, 0);
    EXPECT_EQ(g.PlayerRemainArrow(), 20);
    EXPECT_TRUE(achievements.advanced.empty());
}

// ---- Elite

TEST_F(ShotResultsTest, EliteShotsMultiplyByComboAndSpeedUntilAMiss) {
    chooseMode(VelaGameMode::elite);
    data->ResetRoundData();
    // Points are ring score x combo bonus x time bonus: 10 x 1 x 10 = 100.
    eliteShot(0.05f, 0.8f);  // a 10: combo 1, x1, x10
    EXPECT_EQ(g.EliteTargetScore(), 100);
    // 12 x 2 x 4 = 96, which brings the score to 196.
    eliteShot(0.0f, 1.5f);  // a bullseye: combo 2, x2, x4
    EXPECT_EQ(g.EliteTargetScore(), 196);
    // A 9 drops the combo to 0 but still scores at the lowest bonus: 9 x 1 x 2 = 18.
    eliteShot(0.15f, 2.5f);  // a 9: combo 0, x1, x2
    EXPECT_EQ(g.EliteTargetScore(), 214);
    eliteShot(0.25f, 0.5f);  // an 8 scores nothing and ends the game
    EXPECT_EQ(g.EliteTargetScore(), 214);
    EXPECT_EQ(data->JudgeShotResult(), 1);
    // Coins follow the plain ring scores without the multipliers, and even the 8 that ends the
    // game pays.
    EXPECT_EQ(g.getCoinInGame, 10 + 12 + 9 + 8);

    const auto& records = profile().eliteTargetGameData;
    EXPECT_EQ(records.TotalScore(), 214);
    EXPECT_EQ(records.DailyBestScore(), 214);
    EXPECT_EQ(records.BestScore(), 214);
    Lines shown = stage.take();
    EXPECT_EQ(shown[0], "elite 10 1 x1 x10");  // no rank panel refresh without the settings
    EXPECT_EQ(shown[1], "sound ten");
    EXPECT_EQ(shown[2], "scorePop 10");
    EXPECT_EQ(shown.back(), "scorePop 8");
}

TEST_F(ShotResultsTest, TheComboBonusStopsAtFive) {
    chooseMode(VelaGameMode::elite);
    data->ResetRoundData();
    // Five seconds of aiming earn no speed bonus, so only the combo multiplies.
    for (int shot = 0; shot < 7; ++shot)
        eliteShot(0.05f, 5.0f);
    EXPECT_EQ(g.EliteTargetCombo(), 7);
    // 10 x (1 + 2 + 3 + 4 + 5 + 5 + 5)
    EXPECT_EQ(g.EliteTargetScore(), 250);
}

TEST_F(ShotResultsTest, EliteBullseyeRunsAndADailyBestBelowTheAllTimeBest) {
    chooseMode(VelaGameMode::elite);
    data->ResetRoundData();
    auto& records = profile().eliteTargetGameData;
    records.BestScore(1000);
    records.TotalScore(5000);
    // Two runs of four with a 10 between them. The 10 ends the bullseye run but keeps the combo
    // growing, so these nine shots score 12 + 24 + 36 + 48 + 50 + 4 x 60 = 410.
    for (float d : {0.0f, 0.0f, 0.0f, 0.0f, 0.05f, 0.0f, 0.0f, 0.0f, 0.0f})
        eliteShot(d, 5.0f);
    EXPECT_EQ(achievements.count("sharpshooter"), 0);  // the 10 restarted the run
    eliteShot(0.0f, 5.0f);
    EXPECT_EQ(achievements.count("sharpshooter"), 1);
    eliteShot(0.0f, 5.0f);
    EXPECT_EQ(achievements.count("sharpshooter"), 2);  // and on every bullseye after
    // The two further bullseyes add 60 each, 530 in all: below the best of 1000, so only the daily
    // best and the running total move.
    EXPECT_EQ(records.BestScore(), 1000);
    EXPECT_EQ(records.DailyBestScore(), g.EliteTargetScore());
    EXPECT_EQ(records.TotalScore(), 5000 + g.EliteTargetScore());
}

// Records what is spawned and under which tag, and returns a bare object in place of the real
// dialogue. It is installed only while it lives, which lets the next test run without a spawner.
class Spawner : public game::TemplateSpawner {
public:
    Spawner() { install(this); }
    ~Spawner() override { install(nullptr); }
    eng::GameObject* InstanceTemplate(const std::string& name, const std::string& parentTag) override {
        made.push_back(name + " under " + parentTag);
        return &eng::GameObject::Create(name);
    }
    Lines made;
};

TEST_F(ShotResultsTest, AnEliteGameOffersOneContinueAndEndsAtTheNextMiss) {
    auto graph =
        eng::FsmGraph::parse(R"({"name": "storyboard", "start": "miss", "events": ["NEXT", "CONTINUE"],
        "states": [{"name": "miss", "transitions": {"NEXT": "gameOver"}}, {"name": "gameOver"}]})",
                             "storyboard.json");
    auto& machine = eng::GameObject::Create("storyboard").AddComponent<eng::StateMachineComponent>(graph);
    // One frame lets the machine enter its start state before an event is sent to it.
    engine.tick(0.02f);
    Spawner spawner;
    chooseMode(VelaGameMode::elite);
    data->ResetRoundData();

    // The first miss only opens the offer; no event is sent, so the machine stays in "miss".
    game::EliteGameContinue(*data);
    EXPECT_EQ(spawner.made, Lines{"eliteContinueDlg under UIAnchor"});
    EXPECT_EQ(machine.ActiveStateName(), "miss");
    game::EliteGameContinue(*data);  // the second miss of the game
    EXPECT_EQ(spawner.made.size(), 1u);
    EXPECT_EQ(machine.ActiveStateName(), "gameOver");
    EXPECT_EQ(g.gameContinueCount, 2);
}

// No Spawner is installed here, so the offer cannot be made and the first miss already sends NEXT.
TEST_F(ShotResultsTest, WithoutTheContinueOfferTheMissEndsTheGame) {
    auto graph = eng::FsmGraph::parse(R"({"name": "storyboard", "start": "miss", "events": ["NEXT"],
        "states": [{"name": "miss", "transitions": {"NEXT": "gameOver"}}, {"name": "gameOver"}]})",
                                      "storyboard.json");
    auto& machine = eng::GameObject::Create("storyboard").AddComponent<eng::StateMachineComponent>(graph);
    engine.tick(0.02f);
    chooseMode(VelaGameMode::elite);
    data->ResetRoundData();
    game::EliteGameContinue(*data);
    EXPECT_EQ(machine.ActiveStateName(), "gameOver");
}

// ---- Friend

TEST_F(ShotResultsTest, AFriendsShotScoresForTheSeatWhoseTurnItIs) {
    chooseMode(VelaGameMode::friend_);
    g.friendVsType = 0;
    data->ResetRoundData();
    int updates = 0;
    match_test::listen(g.OnFriendScoreUpdate, [&] { ++updates; });
    shootAt(0.0f);  // a ring bullseye is worth 12
    data->FriendGameNextTurn();
    shootAt(0.45f);
    // Two seats are in play for this type; the unused ones hold -1, which keeps them apart from a
    // player with 0 points.
    EXPECT_EQ(g.friendGameScore, (std::array<int, 4>{12, 6, -1, -1}));
    // The shot still costs an arrow, tells the listener and counts for the bullseye achievement;
    // only the score is withheld.
    g.currentFriendTurn = 2;  // a seat without a player gets nothing
    shootAt(0.0f);
    EXPECT_EQ(g.friendGameScore[2], -1);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(g.getCoinInGame, 0);
    EXPECT_EQ(g.PlayerRemainArrow(), 10000 - 3);

    // The target changes without a reset, so the 14 is added to the seat's earlier 6.
    profile().friendGameData.targetType = 1;  // animals: scored by the part hit
    g.currentFriendTurn = 1;
    hitAnimal(14);
    EXPECT_EQ(g.friendGameScore[1], 20);
    EXPECT_EQ(stage.take().back(), "bullsEyePop");
    EXPECT_EQ(achievements.count("lucky_beginner"), 3);
}

}  // namespace
