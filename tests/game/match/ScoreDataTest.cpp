/*
 * Checks how shots are stored and turned into points. ScoreData keeps a distance for a shot and
 * scores it when asked, with the bullseye's worth passed in by the caller, so the same shots can
 * total 22 or 20. ScoreAnimalData is handed the points themselves. Both are cleared through
 * ResetScore, whose flag decides whether the totals carried between sets go too.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/match/ScoreData.h"

namespace {

using game::ScoreAnimalData;
using game::ScoreData;

struct RingCase {
    float dist;
    int score;
};

TEST(RingScore, ScoresByTenthsOfTheRadiusWithTheCallersBullseye) {
    // The bullseye ends just before 0.05, and 0.05 to just under 0.1 is a 10. From there a tenth
    // of the radius costs a point, down to 0 at 1.0. A distance like 1e30 does not fit an int, so
    // it has to be caught before any conversion.
    const RingCase cases[] = {{0.0f, 12}, {0.04f, 12}, {0.05f, 10}, {0.09f, 10}, {0.1f, 9},
                              {0.15f, 9}, {0.2f, 8},   {0.3f, 7},   {0.7f, 3},   {0.9f, 1},
                              {0.95f, 1}, {1.0f, 0},   {2.0f, 0},   {4.0f, 0},   {1e30f, 0}};
    for (const RingCase& c : cases)
        EXPECT_EQ(ScoreData::GetScoreByDist(c.dist, 12), c.score) << "distance " << c.dist;
    EXPECT_EQ(ScoreData::GetScoreByDist(0.01f, 10), 10);
    // NaN fails every ordered comparison, so a plain "too far" check would let it through.
    EXPECT_EQ(ScoreData::GetScoreByDist(std::numeric_limits<float>::quiet_NaN(), 12), 0);
}

TEST(ScoreData, KeepsEachShotWithItsBonusPointAndSkipsShotsNotTaken) {
    ScoreData shots;
    int changes = 0;
    shots.OnScoreChange.OnAction(game::VelaCallback<>::closure([&] { ++changes; }));
    shots.ResetScore(3, true);
    shots.SetScore(0.01f);  // bullseye
    // Set after the first shot, so only the second gains the point: 12 stays 12 and 9 becomes 10.
    shots.isBonusStarted = true;
    shots.SetScore(0.15f);  // 9 + 1
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(shots.GetScore(0, 12), 12);
    EXPECT_EQ(shots.GetScore(1, 12), 10);
    EXPECT_EQ(shots.GetScore(2, 12), -1);
    EXPECT_EQ(shots.GetScore(-1, 12), -1);
    EXPECT_FLOAT_EQ(shots.GetDist(2), 2.0f);
    EXPECT_EQ(shots.GetTotalScore(12), 22);
    EXPECT_EQ(shots.GetTotalScore(10), 20);
    EXPECT_EQ(shots.bullsEyeCount, 1);
}

TEST(ScoreData, ASetResetKeepsSetPointsAndBullseyesARoundResetClearsThem) {
    ScoreData shots;
    shots.SetScore(0.0f);
    shots.SetScore(0.55f);  // 5
    shots.setScore = 3;
    shots.isBonusStarted = true;
    // 12 + 5 = 17; the 3 set points stay out of this sum.
    shots.UpdateAllSetTotalScore(12);
    EXPECT_EQ(shots.allSetTotalScore, 17);

    shots.ResetScore(3, false);
    EXPECT_EQ(shots.ShotsTaken(), 0);
    EXPECT_EQ(shots.setFullCount, 3);
    EXPECT_EQ(shots.setScore, 3);
    EXPECT_EQ(shots.allSetTotalScore, 17);
    EXPECT_EQ(shots.bullsEyeCount, 1);
    EXPECT_TRUE(shots.isBonusStarted);

    shots.ResetScore(10, true);
    EXPECT_EQ(shots.setScore, 0);
    EXPECT_EQ(shots.allSetTotalScore, 0);
    EXPECT_EQ(shots.bullsEyeCount, 0);
    EXPECT_FALSE(shots.isBonusStarted);
}

TEST(ScoreAnimalData, BonusPointsShowPerShotButNotInTheTotal) {
    ScoreAnimalData shots;
    std::vector<int> told;
    shots.onBullseyeCount = [&](int n) { told.push_back(n); };
    shots.isBonusStarted = true;
    shots.SetScore(14.0f);
    // The total is 14 + 8 = 22, while the single shots read 15 and 9 with the bonus point.
    shots.SetScore(8.9f);  // truncated to 8
    EXPECT_EQ(shots.GetScore(0, 12), 15);
    EXPECT_EQ(shots.GetScore(1, 12), 9);
    EXPECT_EQ(shots.GetScore(2, 12), -1);
    EXPECT_EQ(shots.GetTotalScore(10), 22);
    EXPECT_EQ(shots.bullsEyeCount, 1);
    EXPECT_EQ(told, std::vector<int>{1});
    EXPECT_TRUE(shots.distList.empty());

    shots.ResetScore(10, true);
    EXPECT_EQ(shots.ShotsTaken(), 0);
    EXPECT_EQ(shots.GetTotalScore(10), 0);
}

}  // namespace
