/*
 * Checks two VelaConst lookups: the coin bonus for a number of clears, and the leaderboard id for
 * a board index. The id lookup reads the process-wide eng::Config, so the fixture loads
 * config.json again after each of its tests, and a test may install a configuration of its own.
 */
#include <gtest/gtest.h>

#include "engine/base/Config.h"
#include "engine/base/Paths.h"
#include "game/core/VelaConst.h"

namespace {

using game::VelaConst;

TEST(VelaConst, BonusCoinsShrinkWithEachClear) {
    // Zero and below share the top bonus of 10, and from 5 clears on it stays at 1. The entry 1 <<
    // 30 catches a formula that would overflow or sink to 0.
    const std::pair<int, int> cases[] = {{-5, 10}, {-1, 10}, {0, 10}, {1, 7}, {2, 5},
                                         {3, 3},   {4, 2},   {5, 1},  {9, 1}, {1 << 30, 1}};
    for (auto [clears, coins] : cases)
        EXPECT_EQ(VelaConst::GetBonusCoinPerPiles(clears), coins) << clears;
}

class LeaderIds : public ::testing::Test {
protected:
    void TearDown() override {
        eng::Config::setShared(eng::Config::load(eng::paths::dataDir() / "config.json"));
    }
};

TEST_F(LeaderIds, ComeFromTheShippedConfiguration) {
    eng::Config::setShared(eng::Config::load(eng::paths::dataDir() / "config.json"));
    const char* expected[] = {"lb.windrise.single_season_total", "lb.windrise.duel_season_total",
                              "lb.windrise.hunting_season_total", "lb.windrise.elite_daily_best",
                              "lb.windrise.elite_points_total"};
    for (int board = 0; board < 5; ++board)
        EXPECT_EQ(VelaConst::GetLeaderID(board), expected[board]) << board;
    EXPECT_EQ(VelaConst::GetLeaderID(5), std::nullopt);
    EXPECT_EQ(VelaConst::GetLeaderID(-1), std::nullopt);
}

TEST_F(LeaderIds, MissingOrUnusableEntriesGiveNothing) {
    // This stays installed until TearDown, so later lookups in this test see just these three
    // entries.
    eng::Config::setShared(
        eng::Config(nlohmann::json::parse(R"({"gamesService": {"leaderboards": ["a", 7, ""]}})")));
    EXPECT_EQ(VelaConst::GetLeaderID(0), "a");
    EXPECT_EQ(VelaConst::GetLeaderID(1), std::nullopt);  // not text
    EXPECT_EQ(VelaConst::GetLeaderID(2), std::nullopt);  // empty
    EXPECT_EQ(VelaConst::GetLeaderID(3), std::nullopt);  // absent
}

}  // namespace
