// The rank cache's look-ups: the nearest entry above a score, the distinct scores around one,
// and what clearing keeps.
#include <gtest/gtest.h>

#include <optional>

#include "game/match/DataClassRankCache.h"

namespace {

using game::RankCache;
using game::RankData;

// Builds small rank caches by hand and checks what the look-ups, the sort and the clearing calls
// leave behind, with no engine or service running. cacheOf adds its entries in the order given, to
// board 3 unless told otherwise, and returns the cache by value, so the tests share nothing. The
// look-ups answer with an optional that is empty when no entry fits, while the sorting and
// clearing tests read the cache's public lists and maps directly.
RankCache cacheOf(std::initializer_list<RankData> entries, int board = 3) {
    RankCache cache;
    for (const RankData& e : entries)
        cache.AddRankData(board, e.rank, e.score, e.playerName);
    return cache;
}

TEST(RankCache, ScoresAroundAScoreCountEqualScoresOnceAndKeepTheWorstRankedOfThem) {
    RankCache cache = cacheOf({{1, 900, "a"}, {2, 800, "b"}, {3, 800, "c"}, {4, 500, "d"}});
    struct Case {
        long long score;
        int offset;
        std::optional<int> rank;  // of the entry found
    };
    // The distinct scores are 900 (rank 1), 800 (rank 3, the worse of the two) and 500 (rank 4).
    // Offset 0 is the nearest at or above the score, positive offsets climb and negative ones
    // descend: from 700 that gives 800, then 900 for 1, 500 for -1 and nothing for 2. From 901
    // nothing lies at or above, yet -1 still reaches 900.
    const Case cases[] = {{700, 0, 3},
                          {700, 1, 1},
                          {700, -1, 4},
                          {700, 2, std::nullopt},
                          {800, 0, 3},
                          {500, 0, 4},
                          {100, 0, 4},
                          {100, -1, std::nullopt},
                          {901, 0, std::nullopt},
                          {901, -1, 1}};
    for (const Case& c : cases) {
        std::optional<RankData> found = cache.GetRankDataByScore(3, c.score, c.offset);
        // This has to be an ASSERT: it leaves the test on a mismatch, so *c.rank below is not read
        // while empty.
        ASSERT_EQ(found.has_value(), c.rank.has_value()) << c.score << " offset " << c.offset;
        if (found) {
            EXPECT_EQ(found->rank, *c.rank) << c.score << " offset " << c.offset;
        }
    }
    EXPECT_EQ(cache.GetRankDataByScore(3, 700, 0)->playerName, "c");
    EXPECT_FALSE(cache.GetRankDataByScore(0, 700, 0));
    cache.ClearRankData(3);
    EXPECT_FALSE(cache.GetRankDataByScore(3, 700, 0));
}

TEST(RankCache, TheEntryAboveIsTheNearestAtOrAboveTheScore) {
    RankCache cache = cacheOf({{1, 900, "a"}, {2, 800, "b"}, {3, 800, "c"}, {4, 500, "d"}});
    // Both 800s are equally near to 700 and the one ranked 3 wins. An equal score counts as above,
    // so 500 finds its own entry.
    EXPECT_EQ(cache.GetUpperRankData(3, 700)->playerName, "c");
    EXPECT_EQ(cache.GetUpperRankData(3, 850)->playerName, "a");
    EXPECT_EQ(cache.GetUpperRankData(3, 500)->playerName, "d");
    // Of equal ranks the first in the list.
    RankCache ties = cacheOf({{2, 800, "first"}, {2, 800, "second"}});
    EXPECT_EQ(ties.GetUpperRankData(3, 700)->playerName, "first");
    EXPECT_FALSE(cache.GetUpperRankData(1, 700));
}

TEST(RankCache, AboveEverybodyCachedThePlayerIsOnTopOnlyWhenTheBestOfThemIsNear) {
    // 1000 beats everybody cached and the best of them is rank 1, so the answer is a blank entry
    // with rank 0. When the best cached is only rank 4, as below, there is no answer.
    std::optional<RankData> top = cacheOf({{1, 900, "a"}, {2, 800, "b"}}).GetUpperRankData(3, 1000);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->rank, 0);
    EXPECT_EQ(top->score, 0);
    EXPECT_EQ(top->playerName, "");
    EXPECT_FALSE(cacheOf({{4, 500, "d"}}).GetUpperRankData(3, 1000));
    RankCache empty;
    empty.ClearRankData(3);
    EXPECT_FALSE(empty.GetUpperRankData(3, 1000));
}

TEST(RankCache, SortingOrdersByRankAndKeepsEqualRanksInTheirOrder) {
    RankCache cache = cacheOf({{5, 1, "e"}, {2, 1, "b1"}, {9, 1, "i"}, {2, 1, "b2"}, {1, 1, "a"}});
    cache.SortRankData(3);
    std::vector<std::string> names;
    for (const RankData& e : cache.rankCache[3])
        names.push_back(e.playerName);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b1", "b2", "e", "i"}));
}

TEST(RankCache, ClearingForgetsScoresAndFirstPlacesAndEmptiesTheFourRankedBoards) {
    RankCache cache;
    for (int board = 0; board < 5; ++board)
        cache.AddRankData(board, 1, 10, "x");
    cache.leaderboardScore = {{0, 300}, {3, 900}};
    cache.leaderboardRank = {{0, 1}, {3, 5}};
    cache.ClearAllLeaderboardData();
    EXPECT_TRUE(cache.leaderboardScore.empty());
    // Only a first place is reset: rank 1 turns into 0, while rank 5 stays.
    EXPECT_EQ(cache.leaderboardRank[0], 0);
    EXPECT_EQ(cache.leaderboardRank[3], 5);
    cache.ClearAllRankData();
    for (int board = 0; board < 4; ++board)
        EXPECT_TRUE(cache.rankCache[board].empty()) << board;
    // Board 4 is outside the four that are emptied and keeps its entry.
    EXPECT_EQ(cache.rankCache[4].size(), 1u);
}

}  // namespace
