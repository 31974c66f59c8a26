/*
 * Tests how a mission counts shots, clears and describes itself. Each test builds a mission of one
 * kind and feeds it scores through CheckMission, which keeps the progress in the mission itself,
 * so the order of the calls matters. The flags after the score mark a bullseye, a running total
 * instead of a single shot, and the final shot. A clear is seen in three places: the return value,
 * the announced event and the toast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchTestSupport.h"
#include "game/content/Localization.h"
#include "game/match/MatchSeams.h"
#include "game/match/MissionRules.h"
#include "game/profile/MissionData.h"

namespace {

// Kinds of the real content: m01 OverScore, m02 TotalScore, m03 PointNCount, m04 PointNSerial,
// m05 OverNCount, m06 OverNSerial, m07 BullsNCount, m08 BullsNSerial.
game::MissionData mission(const std::string& id, int point, int goal) {
    game::MissionData m;
    m.id = id;
    m.missionPoint = point;
    m.missionCount = goal;
    return m;
}

class Toasts : public game::MissionToaster {
public:
    // Installs itself as the receiver of success messages for the life of the test and withdraws
    // in the destructor, so no later test reaches a dead object.
    Toasts() { install(this); }
    ~Toasts() override { install(nullptr); }
    void ShowMissionSuccess(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class MissionTest : public ::testing::Test {
protected:
    MissionTest() {
        // The call is made for its side effect: the mission kinds must be registered before a
        // mission can be checked.
        testsupport::realContent();
        match_test::listen(steps, [this] { ++announced; });
    }
    // Shot scores in order; the shot at which the mission cleared (1 based), 0 if none.
    int shots(game::MissionData& m, const std::vector<int>& scores, bool bullseyes = false) {
        // Stops at the first shot that clears, so later scores are never fed. These are single
        // shots and never the final one, which makes the helper unfit for the total kinds.
        for (std::size_t i = 0; i < scores.size(); ++i)
            if (game::CheckMission(m, scores[i], bullseyes, false, false, steps))
                return static_cast<int>(i) + 1;
        return 0;
    }
    game::VelaAction<> steps;
    int announced = 0;
    Toasts toasts;
};

TEST_F(MissionTest, RunsOfAPointRestartOnAnyOtherScore) {
    auto m = mission("m04", 8, 3);
    // The 7 wipes out the first two 8s, and the run of three is complete at shots 4 to 6.
    EXPECT_EQ(shots(m, {8, 8, 7, 8, 8, 8}), 6);
    EXPECT_TRUE(m.isClear);
    EXPECT_EQ(announced, 1);
}

// A count keeps its progress over a miss: 10, 9 and 10 reach three at shot 5. The exact kind skips
// the 7 and counts only the 6s. In the run kind the 6 breaks 7 and 9, and then 8, 10 and 7
// complete it.
TEST_F(MissionTest, CountsAtLeastAPointAndKeepCountingPastMisses) {
    auto over = mission("m05", 9, 3);
    EXPECT_EQ(shots(over, {10, 3, 9, 2, 10}), 5);  // a 10 is at least 9
    auto exact = mission("m03", 6, 2);
    EXPECT_EQ(shots(exact, {7, 6, 5, 6}), 4);
    auto overRun = mission("m06", 7, 3);
    EXPECT_EQ(shots(overRun, {7, 9, 6, 8, 10, 7}), 6);
}

// The score is 10 throughout, so only the flag decides. The count kind outlasts the ordinary hit,
// while the run kind falls back to 0.
TEST_F(MissionTest, BullseyeKindsCountBullseyesWhateverTheScore) {
    auto count = mission("m07", 1, 2);
    EXPECT_FALSE(game::CheckMission(count, 10, true, false, false, steps));
    EXPECT_FALSE(game::CheckMission(count, 10, false, false, false, steps));
    EXPECT_TRUE(game::CheckMission(count, 10, true, false, false, steps));
    auto run = mission("m08", 1, 2);
    EXPECT_FALSE(game::CheckMission(run, 10, true, false, false, steps));
    EXPECT_FALSE(game::CheckMission(run, 10, false, false, false, steps));
    EXPECT_EQ(run.count, 0);
}

TEST_F(MissionTest, AnOverScoreClearsOnTheShotThatReachesItsGoal) {
    auto m = mission("m01", 5, 52);
    EXPECT_FALSE(game::CheckMission(m, 51, false, true, false, steps));
    EXPECT_FALSE(game::CheckMission(m, 10, false, false, false, steps));  // a shot score is not the total
    EXPECT_TRUE(game::CheckMission(m, 52, false, true, false, steps));
}

TEST_F(MissionTest, AnExactTotalCountsOnlyAtTheFinalShot) {
    auto early = mission("m02", 5, 52);
    // Having exactly 52 before the last shot is not enough, and by the final shot the total has
    // moved on to 55.
    EXPECT_FALSE(game::CheckMission(early, 52, false, true, false, steps));  // reached before the end
    EXPECT_FALSE(game::CheckMission(early, 55, false, true, true, steps));   // ...and passed
    auto exact = mission("m02", 5, 52);
    EXPECT_TRUE(game::CheckMission(exact, 52, false, true, true, steps));
    EXPECT_EQ(announced, 1);
}

TEST_F(MissionTest, AClearedMissionIsNeitherCheckedNorAnnouncedAgain) {
    auto m = mission("m03", 8, 1);
    ASSERT_TRUE(game::CheckMission(m, 8, false, false, false, steps));
    // Resetting clears the progress but not the cleared mark, so the mission cannot be earned
    // twice.
    m.ResetCount();  // a new attempt of the round
    EXPECT_FALSE(game::CheckMission(m, 8, false, false, false, steps));
    EXPECT_TRUE(m.isClear);
    EXPECT_EQ(announced, 1);
    ASSERT_EQ(toasts.shown.size(), 1u);
    EXPECT_EQ(toasts.shown[0], game::GetMissionDesc(m));
}

TEST_F(MissionTest, AMissionOfNoRegisteredKindIsNeverTestedAndHasNoText) {
    auto m = mission("zz99", 1, 1);
    EXPECT_FALSE(game::CheckMission(m, 10, true, false, true, steps));
    EXPECT_FALSE(m.isClear);
    EXPECT_EQ(game::GetMissionDesc(m), "");
    game::MissionData empty(99, 0, 10);  // a position outside the kinds
    EXPECT_EQ(empty.id, "");
}

TEST_F(MissionTest, DescriptionsFillTheGoalAndThePointTheKindNames) {
    game::Localization loc = game::Localization::parse(
        "key,english\n"
        "mission_m01,Reach {0}\n"
        "mission_m04,Score {0} exactly {1} times in a row\n"
        "mission_m08,{0} bullseyes in a row\n",
        "test.csv");
    EXPECT_EQ(game::GetMissionDesc(mission("m01", 4, 60), loc), "Reach 60");
    EXPECT_EQ(game::GetMissionDesc(mission("m04", 8, 3), loc), "Score 8 exactly 3 times in a row");
    // The kind decides what fills {0}: the goal 4 here, not the point 2. With two places, as in
    // m04, the point comes first and the goal second.
    EXPECT_EQ(game::GetMissionDesc(mission("m08", 2, 4), loc), "4 bullseyes in a row");
}

}  // namespace
