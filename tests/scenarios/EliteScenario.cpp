// An elite game: fast 10s and a bullseye build the score, a miss opens the one continue, which
// the player pays for, and the second miss ends the game.

#include <string>
#include <vector>

#include "ScenarioSupport.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/core/Spawners.h"
#include "game/match/MatchSeams.h"
#include "game/match/ShotResults.h"
#include "game/profile/SettingData.h"

namespace {

using scenario::Scenario;

// The template provider, for the continue offer.
class Spawner : public game::TemplateSpawner {
public:
    Spawner() { install(this); }
    ~Spawner() override { install(nullptr); }
    eng::GameObject* InstanceTemplate(const std::string& name, const std::string&) override {
        made.push_back(name);
        return &eng::GameObject::Create(name);
    }
    std::vector<std::string> made;
};

// The elite boards: the bonus pop of each shot and the rank panel.
class Boards : public game::MatchBoards {
public:
    Boards() { install(this); }
    ~Boards() override { install(nullptr); }
    void RefreshBonusScoreboard() override {}
    void UpdateDuelSetScore() override {}
    void PopEliteBonus(int, int, int, float, int) override { ++pops; }
    void RefreshInMatchMenu() override {}
    void RefreshRankScore() override { ++rankRefreshes; }
    int pops = 0;
    int rankRefreshes = 0;
};

class Elite : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        // The device settings of the start scene, with the rank display on.
        game::SettingData::UseStore(std::make_unique<eng::MemoryKeyValueStore>());
        eng::GameObject::Create("settings").AddComponent<game::SettingData>();
        ASSERT_NE(game::SettingData::Instance(), nullptr);
    }
    ~Elite() override { game::SettingData::UseStore(nullptr); }

    // A shot at d released `seconds` after the aim began; the judge's answer.
    int shoot(float d, float seconds) {
        prepareShot(40);
        aimAndRelease(5.0f, seconds, "ShotArrowElitTarget");
        landAt(d);
        game::ShotResult(data());
        return callInt("JudgeShotResult");
    }
    Spawner spawner;
    Boards boards;
};

TEST_F(Elite, OneContinueKeepsTheScoreAndTheSecondMissEndsTheGame) {
    profile().CoinNum(600);  // earned in earlier matches
    const game::VelaCost continueCost = data().appData.eliteContinueCost;
    g().gameMode = game::VelaGameMode::elite;
    call("ResetRoundData");

    EXPECT_EQ(shoot(0.05f, 0.8f), 0);  // 10 x combo 1 x speed 10
    EXPECT_EQ(shoot(0.0f, 1.5f), 0);   // 12 x 2 x 4
    EXPECT_EQ(shoot(0.15f, 2.5f), 0);  // 9 x 1 x 2
    EXPECT_EQ(g().EliteTargetScore(), 214);
    EXPECT_EQ(shoot(0.25f, 0.5f), 1);  // an 8: a miss
    EXPECT_EQ(g().EliteTargetCombo(), 0);

    game::EliteGameContinue(data());
    EXPECT_EQ(spawner.made, std::vector<std::string>{"eliteContinueDlg"});
    // The offer: the player pays and it sends "CONTINUE".
    ASSERT_TRUE(profile().ConsumeCost(continueCost));
    eng::StateMachineComponent::sendEvent("storyboard", "CONTINUE");
    EXPECT_EQ(storyboard().activeStateName(), "play");

    EXPECT_TRUE(callBool("IsMoveTargetRound"));  // the fifth shot of the game moves
    EXPECT_EQ(shoot(0.05f, 0.5f), 0);            // the score is kept: 100 more
    EXPECT_EQ(g().EliteTargetScore(), 314);
    EXPECT_EQ(shoot(0.45f, 4.0f), 1);
    game::EliteGameContinue(data());  // no second continue
    EXPECT_EQ(spawner.made.size(), 1u);
    EXPECT_EQ(storyboard().activeStateName(), "gameOver");
    EXPECT_EQ(g().currentShotCount, 6);

    call("EndRound", {false});  // the game's ring scores are paid
    auto stored = storedProfile();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->CoinNum(), 600 - continueCost.amount + (10 + 12 + 9 + 8 + 10 + 6));
    EXPECT_EQ(stored->eliteTargetGameData.TotalScore(), 314);
    EXPECT_EQ(stored->eliteTargetGameData.DailyBestScore(), 314);
    EXPECT_EQ(stored->eliteTargetGameData.BestScore(), 314);
    EXPECT_EQ(achievements.count("lucky_beginner"), 1);
    EXPECT_EQ(boards.pops, 6);
    EXPECT_EQ(boards.rankRefreshes, 4);  // each shot that raised the daily best
}

}  // namespace
