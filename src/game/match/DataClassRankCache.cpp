/*
 * Keeps cached leaderboard rows and answers two neighbour queries on them. Rows are appended in
 * the order they arrive, so SortRankData has to run after a batch of additions and before
 * GetRankDataByScore, which walks the list backwards from the worst rank. GetUpperRankData
 * compares the ranks itself and works on an unsorted list. Both queries return copies and do not
 * create a missing board.
 */
#include "game/match/DataClassRankCache.h"

#include <algorithm>

namespace game {

void RankCache::ClearAllRankData() {
    for (int board = 0; board < 4; ++board)
        ClearRankData(board);
}

void RankCache::ClearAllLeaderboardData() {
    leaderboardScore.clear();
    for (auto& [board, rank] : leaderboardRank)
        if (rank == 1) rank = 0;
}

void RankCache::AddRankData(int board, int rank, long long score, const std::string& playerName) {
    rankCache[board].push_back({rank, score, playerName});
}

void RankCache::SortRankData(int board) {
    auto& list = rankCache[board];
    std::stable_sort(list.begin(), list.end(),
                     [](const RankData& a, const RankData& b) { return a.rank < b.rank; });
}

std::optional<RankData> RankCache::GetUpperRankData(int board, long long currentScore) const {
    auto found = rankCache.find(board);
    if (found == rankCache.end()) return std::nullopt;
    const RankData* upper = nullptr;
    const RankData* bestBelow = nullptr;
    for (const RankData& e : found->second) {
        // With 900 at rank 3, 850 at rank 4 and 700 at rank 5, a score of 800 is below ranks 3 and
        // 4; the larger rank, 4, is the nearest.
        if (e.score >= currentScore) {
            if (!upper || e.rank > upper->rank) upper = &e;
        } else if (!bestBelow || e.rank < bestBelow->rank) {
            bestBelow = &e;
        }
    }
    if (upper) return *upper;
    // Everybody cached scores less: the player is on top only when the best of them is near it.
    if (bestBelow && bestBelow->rank <= 2) return RankData{};
    // An empty list also ends here.
    return std::nullopt;
}

std::optional<RankData> RankCache::GetRankDataByScore(int board, long long score, int offset) const {
    auto found = rankCache.find(board);
    if (found == rankCache.end() || found->second.empty()) return std::nullopt;
    std::vector<RankData> distinct;
    const auto& list = found->second;
    // Sorted scores of 900, 850, 850, 700 become 700, 850, 900. Equal scores must be neighbours
    // for this, as only the last kept entry is compared.
    for (auto e = list.rbegin(); e != list.rend(); ++e)
        if (distinct.empty() || distinct.back().score != e->score) distinct.push_back(*e);
    auto first = std::find_if(distinct.begin(), distinct.end(),
                              [score](const RankData& e) { return e.score >= score; });
    // For a score of 800 in that list, offset 0 gives 850, 1 gives 900 and -1 gives 700. When
    // nobody reaches the score, `first` is the end, so offset -1 gives the highest entry.
    long long at = (first - distinct.begin()) + static_cast<long long>(offset);
    if (at < 0 || at >= static_cast<long long>(distinct.size())) return std::nullopt;
    return distinct[static_cast<std::size_t>(at)];
}

}  // namespace game
