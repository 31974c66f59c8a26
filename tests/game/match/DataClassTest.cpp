/*
 * Runs the match rules of DataClass against a live instance, from its start-up through setting up
 * a round and shooting to judging and booking the result. A test picks a mode, season and round
 * with the choose helpers, usually lets ResetRoundData prepare the shared state g, then fires
 * shots or writes values straight into g to reach a late stage without playing up to it. Seasons,
 * rounds and seats are numbered from zero. What a judged 0, 1 or 2 means depends on the mode.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "MatchTestSupport.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/match/MatchSeams.h"

namespace {

using game::DataClass;
using game::VelaGameMode;
using match_test::MatchTest;

using DataClassTest = MatchTest;

// Counts how often the arrow field is cleared. An object of this class is the installed field
// while it lives, so a test creates it before ResetRoundData; the destructor puts null back so
// that no later test reaches a dead object.
class Arrows : public game::ArrowField {
public:
    Arrows() { install(this); }
    ~Arrows() override { install(nullptr); }
    void AddArrow(eng::GameObject*) override {}
    void ClearArrow() override { ++cleared; }
    int cleared = 0;
};

// ---- The singleton

TEST_F(DataClassTest, OnlyTheFirstInAStartSceneBecomesTheInstance) {
    EXPECT_EQ(DataClass::Instance(), data);
    auto& second = eng::GameObject::Create("copy");
    second.AddComponent<DataClass>();
    // The tick lets the new component start, which is when the copy finds the place taken and
    // goes.
    engine.tick(0.02f);
    EXPECT_EQ(DataClass::Instance(), data);
    EXPECT_EQ(eng::GameObject::Find("copy"), nullptr);  // destroyed itself
}

// A plain TEST with an engine of its own, since the fixture would already supply a valid instance.
TEST(DataClassAlone, OutsideTheStartSceneItDestroysItself) {
    eng::Engine engine;
    auto& play = eng::GameObject::Create("managers");
    play.AddComponent<DataClass>();
    engine.tick(0.02f);
    EXPECT_EQ(DataClass::Instance(), nullptr);
    EXPECT_EQ(eng::GameObject::Find("managers"), nullptr);
}

TEST_F(DataClassTest, DataInitGrowsTheRecordsAndSetsTheFirstPlayTimeOnce) {
    auto fresh = std::make_shared<game::UserData>();
    fresh->currentEquippedItem = {"bw01", "aw01", "bs01", "qv01", "gl01", "ch01"};
    data->SetUserData(fresh);
    data->DataInit();
    EXPECT_EQ(fresh->recordData.singleSeasonInfo.size(), 5u);
    EXPECT_EQ(fresh->recordData.dualSeasonInfo.size(), 3u);
    EXPECT_EQ(fresh->recordData.huntingSeasonInfo.size(), 3u);
    EXPECT_GT(fresh->firstPlayTime, 0);
    // A recognisable value in place of the real time shows that a second DataInit keeps a first
    // play time already set. The season lists must also stay at their size instead of growing
    // again.
    fresh->firstPlayTime = 12345;
    data->DataInit();
    EXPECT_EQ(fresh->firstPlayTime, 12345);
    EXPECT_EQ(fresh->recordData.singleSeasonInfo.size(), 5u);

    data->SetUserData(nullptr);
    EXPECT_THROW(data->DataInit(), std::logic_error);
}

TEST_F(DataClassTest, TheCombinedOptionsSumTheEquippedGearInTheirFixedOrder) {
    profile().EquipItem("qv03");
    profile().EquipItem("aw06");
    data->UpdateFinalOption();
    ASSERT_EQ(g.finalOption.size(), 6u);
    // The index checks pin the order of the list itself, which a change to the summing could shift
    // without altering the amounts that GetFinalOptionAmt looks up by type.
    EXPECT_EQ(g.finalOption[0].optionType, game::ItemOptionType::BullsShot);
    EXPECT_EQ(g.finalOption[1].optionType, game::ItemOptionType::ExtendArrow);
    EXPECT_EQ(g.finalOption[5].optionType, game::ItemOptionType::AimTimeExtend);
    EXPECT_EQ(g.GetFinalOptionAmt(game::ItemOptionType::ExtendArrow), 2);
    EXPECT_EQ(g.GetFinalOptionAmt(game::ItemOptionType::WindDecrease), 2);
}

// ---- Starting a round

TEST_F(DataClassTest, ARoundStartsWithTheSeasonsArrowsAndAllCountersAtZero) {
    Arrows arrows;
    profile().EquipItem("qv02");  // one more arrow
    data->UpdateFinalOption();
    chooseSingle(3, 2);  // season 3 gives 9 arrows
    // A reference into the round's own data, so the checks below see what the reset did. The
    // leftovers planted here and in g make a counter that the reset forgets show up as non-zero.
    auto& missions = g.currentSingleRound()->missonInfo;
    missions[0].count = 2;
    missions[1].isClear = true;
    g.getCoinInGame = 55;
    g.currentShotCount = 4;
    g.totalBreakPilesNum = 7;
    int announced = 0;
    match_test::listen(g.OnPlayerRemainArrow, [&](int) { ++announced; });

    data->ResetRoundData();
    // The season's 9 arrows and the 1 from the equipped item make 10, stored both as the remaining
    // arrows and as the full count.
    EXPECT_EQ(g.PlayerRemainArrow(), 10);
    EXPECT_EQ(announced, 0);  // stored quietly
    EXPECT_EQ(g.playerData.setFullCount, 10);
    EXPECT_EQ(g.getCoinInGame, 0);
    EXPECT_EQ(g.currentShotCount, 0);
    EXPECT_EQ(g.totalBreakPilesNum, 0);
    EXPECT_EQ(missions[0].count, 0);
    EXPECT_TRUE(missions[1].isClear);  // a cleared mission stays cleared
    EXPECT_EQ(arrows.cleared, 1);
}

TEST_F(DataClassTest, EachModeStartsWithItsOwnArrowsAndScores) {
    // One field serves all four modes, so its count is a running total: 0 after the duel, 2 once
    // the friend and elite resets have run.
    Arrows arrows;
    chooseDuel(0, 0);
    g.playerData.setScore = 3;
    data->ResetRoundData();
    EXPECT_EQ(g.PlayerRemainArrow(), 20);
    EXPECT_EQ(g.playerData.setScore, 0);
    EXPECT_EQ(g.rivalData.setFullCount, 3);
    EXPECT_EQ(arrows.cleared, 0);  // the duel keeps the field's arrows

    chooseMode(VelaGameMode::friend_);
    g.friendVsType = 0;
    data->ResetRoundData();
    EXPECT_EQ(g.PlayerRemainArrow(), 10000);
    // With friendVsType 0 two seats are in play and start at 0; the two unused ones hold -1.
    EXPECT_EQ(g.friendGameScore, (std::array<int, 4>{0, 0, -1, -1}));

    chooseMode(VelaGameMode::elite);
    g.EliteTargetScore(300);
    g.EliteTargetCombo(4);
    g.gameContinueCount = 1;
    int scores = 0;
    // Counts announcements of zero and nothing else, so one hit means that the reset announced the
    // new target score exactly once.
    match_test::listen(g.OnEliteTargetScoreChange, [&](int v) { scores += v == 0 ? 1 : 0; });
    data->ResetRoundData();
    EXPECT_EQ(g.PlayerRemainArrow(), 2000000000);
    EXPECT_EQ(g.EliteTargetScore(), 0);
    EXPECT_EQ(g.EliteTargetCombo(), 0);
    EXPECT_EQ(g.gameContinueCount, 0);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(arrows.cleared, 2);

    chooseHunting(1, 0);
    data->ResetRoundData();
    EXPECT_EQ(g.PlayerRemainArrow(), 10);
    EXPECT_EQ(g.playerAnimalData.setFullCount, 10);
}

TEST_F(DataClassTest, ARoundOfAModeWithSeasonsNeedsItsSeasonAndRound) {
    chooseMode(VelaGameMode::single);
    EXPECT_THROW(data->ResetRoundData(), std::logic_error);
    chooseMode(VelaGameMode::hunting);
    EXPECT_THROW(data->ResetRoundData(), std::logic_error);
}

TEST_F(DataClassTest, OneShotAndOneRoundArrowsAreTakenBackForTheBasicArrow) {
    int equipChanges = 0;
    match_test::listen(g.OnItemEquipChange, [&] { ++equipChanges; });
    profile().purchasedItem.push_back("aw07");
    profile().EquipItem("aw07");
    data->UpdateFinalOption();
    ASSERT_EQ(g.GetFinalOptionAmt(game::ItemOptionType::BullsShot), 1);
    // Taking back the one-shot arrow also brings the combined options up to date: BullsShot drops
    // from 1 to 0 without another UpdateFinalOption from the test.
    data->ConsumeArrowEachShot();
    EXPECT_EQ(profile().GetEquipItemFromType(game::ItemType::arrow), "aw01");
    EXPECT_EQ(std::count(profile().purchasedItem.begin(), profile().purchasedItem.end(), "aw07"), 0);
    EXPECT_EQ(g.GetFinalOptionAmt(game::ItemOptionType::BullsShot), 0);
    EXPECT_EQ(equipChanges, 1);

    profile().purchasedItem.insert(profile().purchasedItem.end(), {"aw04", "aw04"});  // bought twice
    profile().EquipItem("aw04");
    data->ConsumeArrowEachShot();  // not a one-shot arrow
    EXPECT_EQ(profile().GetEquipItemFromType(game::ItemType::arrow), "aw04");
    // Unlike the one-shot case, the swap at the round's end raises no OnItemEquipChange, so the
    // count below is still 1.
    data->ConsumeArrowEndRound();
    EXPECT_EQ(profile().GetEquipItemFromType(game::ItemType::arrow), "aw01");
    EXPECT_EQ(std::count(profile().purchasedItem.begin(), profile().purchasedItem.end(), "aw04"), 1)
        << "only the copy used this round is gone";
    EXPECT_EQ(equipChanges, 1);
    data->ConsumeArrowEndRound();  // the basic arrow stays
    EXPECT_NE(std::count(profile().purchasedItem.begin(), profile().purchasedItem.end(), "aw01"), 0);
}

// ---- A shot

TEST_F(DataClassTest, AReleaseCountsTheShotAndTheArrow) {
    chooseSingle(0, 0);
    data->ResetRoundData();
    std::vector<int> told;
    match_test::listen(g.OnPlayerRemainArrow, [&](int v) { told.push_back(v); });
    data->ShotArrow();
    EXPECT_EQ(g.currentShotCount, 1);
    EXPECT_EQ(told, std::vector<int>{9});
    // Counts the shot but takes no arrow: the shots go from 1 to 2 while the arrows stay at the 9
    // that ShotArrow left.
    data->ShotArrowElitTarget();
    EXPECT_EQ(g.currentShotCount, 2);
    EXPECT_EQ(g.PlayerRemainArrow(), 9);
}

// A target that moves and resizes as the field's targets do, by message.
class TestTargetPart : public eng::Component {
public:
    int starts = 0;
    int scaled = 0;
    void StartMove() { ++starts; }
    void UpdateTargetScale() { ++scaled; }
};

// Messages find a part's methods by the names given here, so a name that differs from the one sent
// would leave its counter at zero.
void describe(eng::TypeBuilder<TestTargetPart>& t) {
    t.name("TestTargetPart");
    t.method("StartMove", &TestTargetPart::StartMove);
    t.method("UpdateTargetScale", &TestTargetPart::UpdateTargetScale);
}

TEST_F(DataClassTest, ShotPreparationStartsTheTargetResizesItAndAnnouncesTheFriendsTurn) {
    eng::registerType<TestTargetPart>();
    chooseMode(VelaGameMode::friend_);
    int turns = 0;
    match_test::listen(g.OnFriendTurnUpdate, [&] { ++turns; });
    g.BreakPilesNum(6);
    // Clearing the broken piles and announcing the turn must not depend on a target being there.
    data->ResetShotEnvData();  // no target yet: nothing to move
    EXPECT_EQ(g.BreakPilesNum(), 0);
    EXPECT_EQ(turns, 1);

    eng::GameObject& target = placeTarget(30);
    auto& mover = target.AddComponent<TestTargetPart>();
    // Hanging the face below the target as a child tells the two messages apart: StartMove stays
    // on the target object, UpdateTargetScale goes down to its children.
    auto& face = eng::GameObject::Create("face", target.transform()).AddComponent<TestTargetPart>();
    data->ResetShotEnvData();
    EXPECT_EQ(mover.starts, 1);
    EXPECT_EQ(face.starts, 0);  // the mover sits on the target itself
    EXPECT_EQ(mover.scaled, 1);
    EXPECT_EQ(face.scaled, 1);  // every part is resized
    EXPECT_EQ(turns, 2);
}

// ---- Judging

TEST_F(DataClassTest, ASingleRoundGoesOnUntilItsLastShotThenClearsAtItsTargetScore) {
    chooseSingle(0, 3);
    int target = g.GetTargetScore();
    ASSERT_EQ(target, 53);  // ceil(50 + 3 x 0.7586)
    // Plays the round twice, once exactly at the 53 needed and once a point short, which pins the
    // limit as inclusive. The ten distances add up to the wanted total.
    for (int total : {target, target - 1}) {
        data->ResetRoundData();
        std::vector<float> shots = match_test::distancesScoring(total, 10);
        for (std::size_t shot = 0; shot + 1 < shots.size(); ++shot) {
            data->ShotArrow();
            g.playerData.SetScore(shots[shot]);
            EXPECT_EQ(data->JudgeShotResult(), DataClass::kGoOn);
        }
        // Nine shots are counted at this point, so the round is unfinished and having no arrows
        // yields kOutOfArrows. After the tenth shot there are still none left, yet the score
        // decides: the shot count has to take precedence over the arrows.
        g.PlayerRemainArrow(0);
        EXPECT_EQ(data->JudgeShotResult(), DataClass::kOutOfArrows);
        data->ShotArrow();
        g.playerData.SetScore(shots.back());
        ASSERT_EQ(g.playerData.GetTotalScore(10), total);
        EXPECT_EQ(data->JudgeShotResult(), total == target ? DataClass::kCleared : DataClass::kFailed);
    }
}

TEST_F(DataClassTest, AClearedRoundAtDistanceAndASeasonsLastRoundAdvanceTheirAchievements) {
    chooseSingle(2, 29);
    data->ResetRoundData();
    // The Range option is taken off the distance that counts, so it is added here to leave 29.5.
    int range = g.GetFinalOptionAmt(game::ItemOptionType::Range);
    placeTarget(static_cast<float>(range) + 29.5f);  // 30 after rounding up
    for (int shot = 0; shot < 10; ++shot) {
        data->ShotArrow();
        g.playerData.SetScore(0.0f);
    }
    EXPECT_EQ(data->JudgeShotResult(), DataClass::kCleared);
    EXPECT_EQ(achievements.advanced,
              (std::vector<std::string>{"orbit_analysis", "hawk_eye", "archer_miracle", "season_3"}));
    // No reset runs in between, so the ten shots still stand and this round clears at once. At a
    // counted distance of 12 and outside the last round, orbit_analysis alone advances.
    chooseSingle(2, 28);
    achievements.advanced.clear();
    g.currentTarget->setPosition({0, 0, static_cast<float>(range) + 12});
    EXPECT_EQ(data->JudgeShotResult(), DataClass::kCleared);
    EXPECT_EQ(achievements.advanced, std::vector<std::string>{"orbit_analysis"});
}

TEST_F(DataClassTest, ABonusRoundIsJudgedOnItsCansAfterThreeShots) {
    chooseSingle(0, 4);
    data->ResetRoundData();
    // Twelve cans would be enough, but after two shots the answer is still 0. From the third shot
    // on the limit is ten cans: 9 gives 2 (lost), 10 gives 1 (cleared).
    g.currentShotCount = 2;
    g.totalBreakPilesNum = 12;
    EXPECT_EQ(data->judgeShotBonusResult(), 0);
    g.currentShotCount = 3;
    g.totalBreakPilesNum = 9;
    EXPECT_EQ(data->judgeShotBonusResult(), 2);
    g.totalBreakPilesNum = 10;
    EXPECT_EQ(data->judgeShotBonusResult(), 1);
}

// Hit distances of the three arrows each side shoots in one set; the smaller distance scores
// higher.
struct DuelSet {
    float player[3];
    float rival[3];
};

TEST_F(DataClassTest, DuelSetsScoreTwoForAWinAndOneEachForADraw) {
    chooseDuel(0, 1);
    data->ResetRoundData();
    // won, drawn, won: 2, 3, 5 against 0, 1, 1
    const DuelSet sets[] = {{{0.0f, 0.05f, 0.1f}, {0.3f, 0.3f, 0.3f}},
                            {{0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f}},
                            {{0.1f, 0.1f, 0.1f}, {0.5f, 0.5f, 0.5f}}};
    const int expected[][2] = {{2, 0}, {3, 1}, {5, 1}};
    const int judged[] = {0, 0, 1};
    for (int s = 0; s < 3; ++s) {
        data->ResetSetData();
        for (int shot = 0; shot < 3; ++shot) {
            // Asked before each arrow and once more after the third, so a set that closes too
            // early fails as well as one that stays open.
            EXPECT_FALSE(data->JudgeDualSet());
            data->ShotArrow();
            g.playerData.SetScore(sets[s].player[shot]);
            g.rivalData.SetScore(sets[s].rival[shot]);
        }
        EXPECT_TRUE(data->JudgeDualSet());
        // The order matters: the set's points and the set count must be booked before
        // JudgeShotResult reads them. At 3 to 1 after two sets the match goes on, at 5 to 1 after
        // three it is won.
        data->EndDualSet();
        data->DuelSetCountIncrease();
        EXPECT_EQ(g.playerData.setScore, expected[s][0]);
        EXPECT_EQ(g.rivalData.setScore, expected[s][1]);
        EXPECT_EQ(data->JudgeShotResult(), judged[s]) << "set " << s;
    }
    // Distances 0, 0.05 and 0.1 score 12, 10 and 9, then come three 8s at 0.2 and three 9s at 0.1:
    // 82 in all. ResetSetData runs before each set and must leave this sum alone.
    EXPECT_EQ(g.playerData.allSetTotalScore, 12 + 10 + 9 + 24 + 27);
    EXPECT_EQ(g.currentSetCount, 3);
    EXPECT_EQ(achievements.count("first_win"), 1);
}

TEST_F(DataClassTest, AfterFourSetsWithoutAWinnerTheThirdArrowsDecide) {
    chooseDuel(0, 1);
    data->ResetRoundData();
    g.playerData.setScore = 4;
    g.rivalData.setScore = 4;
    g.currentSetCount = 3;
    EXPECT_EQ(data->JudgeShotResult(), 0);  // a fourth set first
    g.currentSetCount = 4;
    data->ResetSetData();
    // The first two arrows are level, so the third alone settles it: 0.31 against 0.3 gives the
    // match to the rival.
    for (float d : {0.5f, 0.5f, 0.31f})
        g.playerData.SetScore(d);
    for (float d : {0.5f, 0.5f, 0.3f})
        g.rivalData.SetScore(d);
    EXPECT_EQ(data->JudgeShotResult(), 2);
    g.playerData.distList.back() = 0.3f;  // a tie goes to the player
    EXPECT_EQ(data->JudgeShotResult(), 1);
    EXPECT_EQ(achievements.count("first_win"), 1);  // a shoot-off win is a win
    g.playerData.distList.pop_back();               // a player without a third arrow loses it
    EXPECT_EQ(data->JudgeShotResult(), 2);
}

TEST_F(DataClassTest, TheLastRoundOfADuelSeasonCountsAsReachedUnlessTheMatchIsWon) {
    chooseDuel(0, 29);
    data->ResetRoundData();
    // In round 29, the last, a judging that leaves the match open is enough to advance
    // beating_rivalry. Neither the win at 4 to 0 nor the loss in round 28 adds to it.
    g.currentSetCount = 1;
    g.playerData.setScore = 2;
    EXPECT_EQ(data->JudgeShotResult(), 0);
    EXPECT_EQ(achievements.count("beating_rivalry"), 1);
    g.playerData.setScore = 4;
    g.currentSetCount = 2;
    EXPECT_EQ(data->JudgeShotResult(), 1);
    EXPECT_EQ(achievements.count("beating_rivalry"), 1);
    chooseDuel(0, 28);
    g.playerData.setScore = 1;
    g.rivalData.setScore = 5;
    EXPECT_EQ(data->JudgeShotResult(), 2);
    EXPECT_EQ(achievements.count("beating_rivalry"), 1);
}

TEST_F(DataClassTest, FriendsShootInSeatOrderForFiveEnds) {
    chooseMode(VelaGameMode::friend_);
    g.friendVsType = 1;  // three players
    data->ResetRoundData();
    std::vector<int> results;
    for (int end = 0; end < 5; ++end) {
        for (int seat = 0; seat < 3; ++seat) {
            EXPECT_EQ(g.currentFriendTurn, seat);
            int result = data->JudgeShotResult();
            results.push_back(result);
            // Judging does not pass the turn itself: on 0 the caller moves to the next seat, on 1
            // it starts the next end at seat 0. After the final 2 neither is called, so the turn
            // rests on seat 2 until ResetFriendTurnData.
            if (result == 0) data->FriendGameNextTurn();
            if (result == 1) data->AllFriendShoted();
        }
    }
    EXPECT_EQ(results, (std::vector<int>{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 2}));
    data->ResetFriendTurnData();
    EXPECT_EQ(g.currentFriendTurn, 0);
}

TEST_F(DataClassTest, AnEliteShotWorseThanNineIsAMiss) {
    chooseMode(VelaGameMode::elite);
    // Judged from the last hit distance alone, with no shot counted: 0.19 still scores nine, 0.2
    // scores eight and is a miss (1).
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.19f, 0}, {0.2f, 1}, {2.0f, 1}, {4.0f, 1}};
    for (auto [dist, judged] : cases) {
        g.currenHitDistance = dist;
        EXPECT_EQ(data->JudgeShotResult(), judged) << dist;
    }
}

// ---- The round's end

TEST_F(DataClassTest, ARoundEndStoresTheBestScoreAndPaysTheCoinsEvenWhenLost) {
    chooseSingle(0, 0);
    data->ResetRoundData();
    profile().CoinNum(100);
    g.playerData.SetScore(0.15f);
    g.getCoinInGame = 9;
    data->EndRound(false);
    EXPECT_EQ(g.currentSingleRound()->bestScore, 9);
    EXPECT_EQ(g.currentSingleRound()->clearCount, 0);
    EXPECT_EQ(profile().CoinNum(), 109);
    EXPECT_EQ(g.rankLoadFlag, 1);

    // EndRound does not empty getCoinInGame, so this second call pays the same 9 coins again: 109
    // + 9 = 118. ResetRoundData is what sets it back to 0.
    data->EndRound(true);
    EXPECT_EQ(g.currentSingleRound()->clearCount, 1);
    EXPECT_EQ(profile().CoinNum(), 118);
}

TEST_F(DataClassTest, AClearedBonusRoundOfManyCansAdvancesTheCanAchievements) {
    chooseHunting(0, 9);
    data->ResetRoundData();
    // In a bonus round the broken cans take the place of the score, so 31 becomes the best score.
    g.totalBreakPilesNum = 31;
    data->EndRound(true);
    EXPECT_EQ(achievements.advanced, (std::vector<std::string>{"piles_of_cans", "piles_of_cans2"}));
    EXPECT_EQ(g.currentHuntingRound()->bestScore, 31);
    EXPECT_EQ(g.currentHuntingRound()->clearCount, 1);
}

TEST_F(DataClassTest, AWonDuelCountsTowardsTheRoundsNextLevel) {
    chooseDuel(0, 0);
    data->ResetRoundData();
    g.playerData.allSetTotalScore = 70;
    data->EndRound(true);
    EXPECT_EQ(g.currentDualRound()->winNumber, 1);
    EXPECT_EQ(g.currentDualRound()->bestScore, 70);
    // Comes after EndRound because the win it needs is recorded there.
    EXPECT_TRUE(data->TryRoundLevelUp());  // level 0 asks for one win
    EXPECT_EQ(g.currentDualRound()->currentLevel, 1);
}

// ---- Offers

TEST_F(DataClassTest, TheEnlargerOfferWaitsForNoViewedAdAndNoRunningBonus) {
    EXPECT_TRUE(data->IsEnlargerAdPopTime());
    data->SetAdViewFlag(true);
    EXPECT_FALSE(data->IsEnlargerAdPopTime());
    data->SetAdViewFlag(false);
    double now = eng::DateTime::Now().ToOADate();
    // These times are counted in days: the bonus began 86.4 seconds ago and has 14.4 minutes left,
    // enough margin for the clock to move on during the test.
    profile().startEnlargerBonusTime = now - 0.001;
    profile().endEnlargerBonusTime = now + 0.01;
    EXPECT_TRUE(data->IsEnlargerBonusTime());
    // The viewed flag is false again, so the running bonus alone holds the offer back.
    EXPECT_FALSE(data->IsEnlargerAdPopTime());
    data->StartScoreBonusTime();
    EXPECT_TRUE(g.playerData.isBonusStarted);
}

}  // namespace
