/*
 * Checks how a player's record gains the seasons it lacks from the loaded content, how hunting
 * rounds get their bullseye target, and how best scores add up. Growing keeps the stored seasons
 * and appends the missing ones; the first appended season opens only if the record was empty or
 * its last season was played through. The totals are then read from the rounds in those lists. The
 * content tables must be loaded before a record can grow.
 */
#include "game/profile/GameRecordData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/base/Rng.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/MissionOriginalData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/profile/HuntingSeasonData.h"
#include "support/RealContent.h"

namespace {

using game::GameRecordData;

class SeasonRecords : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::realContent();  // the season tables must be loaded before a test reads them
        // Missions are drawn at random, and a fixed seed makes the draw the same in each run.
        eng::Rng::seedShared(11);
    }
    const eng::Curve& ratio() { return testsupport::realContent().huntingMissionCountRatioPerLevel; }
};

TEST_F(SeasonRecords, AFreshRecordGrowsOneSeasonPerContentSeasonWithOnlyTheFirstOpen) {
    GameRecordData record;
    record.GrowSeasonLists(ratio());
    ASSERT_EQ(record.singleSeasonInfo.size(), game::SingleSeasonOrigianlData::list.size());
    ASSERT_EQ(record.dualSeasonInfo.size(), game::DualSeasonOrigianlData::list.size());
    ASSERT_EQ(record.huntingSeasonInfo.size(), game::HuntingSeasonOriginalData::list.size());

    const game::SingleSeasonData& first = record.singleSeasonInfo[0];
    EXPECT_TRUE(first.isUnlock);
    EXPECT_FALSE(record.singleSeasonInfo[1].isUnlock);
    ASSERT_EQ(first.roundInfo.size(), static_cast<std::size_t>(first.GetOriginal()->roundSize.get()));
    EXPECT_TRUE(first.roundInfo[0].isUnlock);
    EXPECT_FALSE(first.roundInfo[1].isUnlock);
    // Index 4 is a bonus round and index 5 is not, while roundNumber equals the zero-based index.
    EXPECT_TRUE(first.roundInfo[4].isBonus);
    EXPECT_FALSE(first.roundInfo[5].isBonus);
    EXPECT_EQ(first.roundInfo[7].roundNumber, 7);
    for (const auto& round : first.roundInfo) {
        ASSERT_EQ(round.missonInfo.size(), 3u);
        std::set<std::string> kinds;
        for (const auto& m : round.missonInfo) {
            kinds.insert(m.id);
            EXPECT_TRUE(game::MissionOriginalData::Find(m.id));
            EXPECT_GE(m.missionPoint, 1);
            EXPECT_LE(m.missionPoint, 9);
        }
        EXPECT_EQ(kinds.size(), 3u) << "three missions of different kinds";
    }

    EXPECT_TRUE(record.dualSeasonInfo[0].roundInfo[0].isUnlocked);
    EXPECT_FALSE(record.dualSeasonInfo[0].roundInfo[1].isUnlocked);
    const auto& hunt = record.huntingSeasonInfo[0];
    int shots = hunt.GetOriginal()->shotCount;
    ASSERT_EQ(shots, 10);
    EXPECT_EQ(hunt.roundInfo[0].missionNumber, 1) << "0.1 of ten shots is one bullseye";
}

struct MissionCountCase {
    float ratio;
    int shots;
    int wanted;
};

// Float tenths sit a hair off their decimal value; a whole product must not round up.
TEST(HuntingMissionCount, AWholeProductOfRatioAndShotsIsThatManyBullseyes) {
    // 0.1f is slightly above 0.1, so 0.1f times 10 in double precision is 1.0000000149 and a bare
    // ceiling gives 2; likewise 0.3f would give 4. True fractions still round up: 2.5 becomes 3
    // and 1.1 becomes 2. Zero shots and zero or negative ratios ask for nothing.
    const MissionCountCase cases[] = {
        {0.1f, 10, 1},  {0.3f, 10, 3},  {0.7f, 10, 7}, {0.1f, 30, 3}, {0.6f, 5, 3},
        {0.25f, 10, 3}, {0.11f, 10, 2}, {0.5f, 0, 0},  {0.0f, 10, 0}, {-0.2f, 10, 0},
    };
    for (const MissionCountCase& c : cases)
        EXPECT_EQ(game::HuntingRoundData::GenerateMisison(eng::Curve::constant(c.ratio), 0, c.shots),
                  c.wanted)
            << c.ratio << " of " << c.shots;
}

TEST_F(SeasonRecords, TheAuthoredHuntingRatiosAskForOneToFiveBullseyesOfTen) {
    EXPECT_EQ(game::HuntingRoundData::GenerateMisison(ratio(), 0, 10), 1);
    EXPECT_EQ(game::HuntingRoundData::GenerateMisison(ratio(), 9, 10), 5);
}

struct GrowthCase {
    const char* label;
    bool lastSeasonOpen;
    bool lastRoundOpen;
    int lastRoundBest;
    bool newSeasonOpen;
};

TEST_F(SeasonRecords, TheFirstNewSeasonOpensWhenTheLastOneWasPlayedThrough) {
    // Each locked case keeps a best score of 10, so the lock alone must hold back the new season;
    // the second case has everything open and only the score missing.
    const std::vector<GrowthCase> cases = {
        {"played through", true, true, 10, true},
        {"no score in its last round", true, true, 0, false},
        {"last round still locked", true, false, 10, false},
        {"last season still locked", false, true, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameRecordData record;
        // With two stored seasons, index 2 is the first one growth adds and index 3 the next,
        // which stays locked even in the played-through case.
        record.singleSeasonInfo.emplace_back(*game::SingleSeasonOrigianlData::list[0]);
        record.singleSeasonInfo.emplace_back(*game::SingleSeasonOrigianlData::list[1]);
        game::SingleSeasonData& last = record.singleSeasonInfo[1];
        last.isUnlock = c.lastSeasonOpen;
        last.roundInfo.back().isUnlock = c.lastRoundOpen;
        last.roundInfo.back().bestScore = c.lastRoundBest;
        // Growing may reallocate the list and leave the reference last dangling, so the checks
        // below index the list again.
        record.GrowSeasonLists(ratio());
        ASSERT_EQ(record.singleSeasonInfo.size(), game::SingleSeasonOrigianlData::list.size());
        EXPECT_EQ(record.singleSeasonInfo[2].isUnlock.get(), c.newSeasonOpen);
        EXPECT_FALSE(record.singleSeasonInfo[3].isUnlock);
        EXPECT_EQ(record.singleSeasonInfo[1].roundInfo.back().bestScore, c.lastRoundBest) << "kept as it was";
    }
}

TEST_F(SeasonRecords, ARecordHoldingAllSeasonsOrAnEmptyLastSeasonGrowsSafely) {
    GameRecordData record;
    record.GrowSeasonLists(ratio());
    record.singleSeasonInfo[0].roundInfo[0].bestScore = 5;
    // The record is already full, so this second growth must add nothing and must not rebuild the
    // round that holds the 5.
    record.GrowSeasonLists(ratio());
    EXPECT_EQ(record.singleSeasonInfo.size(), game::SingleSeasonOrigianlData::list.size());
    EXPECT_EQ(record.singleSeasonInfo[0].roundInfo[0].bestScore, 5);

    GameRecordData sparse;
    // Calling back() on an empty vector is undefined, so growth has to check for rounds before it
    // looks at the last one. An open season with no rounds does not count as played through.
    sparse.dualSeasonInfo.emplace_back();  // a stored season without rounds
    sparse.dualSeasonInfo[0].isUnlock = true;
    sparse.GrowSeasonLists(ratio());
    EXPECT_FALSE(sparse.dualSeasonInfo[1].isUnlock);
}

TEST_F(SeasonRecords, SeasonScoresSumTheRoundsBestScores) {
    GameRecordData record;
    EXPECT_EQ(record.GetTotalAllSasonScore(), 0);
    record.GrowSeasonLists(ratio());
    record.singleSeasonInfo[0].roundInfo[0].SetBestScore(80);
    record.singleSeasonInfo[0].roundInfo[0].SetBestScore(60);  // lower: kept at 80
    record.singleSeasonInfo[0].roundInfo[3].SetBestScore(20);
    record.singleSeasonInfo[2].roundInfo[0].SetBestScore(5);
    record.dualSeasonInfo[1].roundInfo[2].SetBestScore(7);
    record.huntingSeasonInfo[0].roundInfo[9].SetBestScore(300);
    // Season 0 sums 80 and 20. With 5 from season 2 the single total is 105, and 105 + 7 + 300
    // gives 412.
    EXPECT_EQ(record.GetSingleSasonScore(0), 100);
    EXPECT_EQ(record.GetSingleSasonScore(2), 5);
    // An index outside the list, on either side, scores zero instead of reading past it.
    EXPECT_EQ(record.GetSingleSasonScore(99), 0);
    EXPECT_EQ(record.GetSingleSasonScore(-1), 0);
    EXPECT_EQ(record.GetDualSeasonScore(1), 7);
    EXPECT_EQ(record.GetHuntingSeasonScore(0), 300);
    EXPECT_EQ(record.GetSingleAllSasonScore(), 105);
    EXPECT_EQ(record.GetDualAllSasonScore(), 7);
    EXPECT_EQ(record.GetHuntingAllSasonScore(), 300);
    EXPECT_EQ(record.GetTotalAllSasonScore(), 412);

    // Two rounds at the largest int would overflow a signed sum, so the total stops at that
    // maximum.
    record.singleSeasonInfo[1].roundInfo[0].bestScore = std::numeric_limits<int>::max();
    record.singleSeasonInfo[1].roundInfo[1].bestScore = std::numeric_limits<int>::max();
    EXPECT_EQ(record.GetTotalAllSasonScore(), std::numeric_limits<int>::max())
        << "a crafted file cannot overflow";
}

}  // namespace
