#pragma once
// The leaderboard cache the data singleton keeps for the run (never stored): for each board the
// other players near the player, sorted by rank, and the player's own score and rank as the
// games service last told them. The rank screens read it; a received board page refills it.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct RankData {
    int rank = 0;
    long long score = 0;
    std::string playerName;
};

class RankCache {
public:
    // Boards 0 to 4: the single, duel and hunting season totals, the elite daily best, the
    // elite points of all time.
    static constexpr int kBoardCount = 5;
    static constexpr int kEliteDailyBoard = 3;

    std::map<int, std::vector<RankData>> rankCache;
    std::map<int, long long> leaderboardScore;
    std::map<int, long long> leaderboardRank;

    // Empties the board's list (creating it when missing).
    void ClearRankData(int board) { rankCache[board].clear(); }
    // Empties the lists of boards 0 to 3.
    void ClearAllRankData();
    // Forgets the player's scores; a rank of 1 becomes 0, other ranks stay.
    void ClearAllLeaderboardData();
    void AddRankData(int board, int rank, long long score, const std::string& playerName);
    // By rank, ascending; equal ranks keep their order.
    void SortRankData(int board);

    // The nearest entry at or above `currentScore` (the largest rank among those scoring at
    // least that; of equal ranks the first). With nobody there: a rank-0 entry when everybody
    // cached below ranks 2 or better (the player would be on top), otherwise none.
    std::optional<RankData> GetUpperRankData(int board, long long currentScore) const;
    // Over the distinct scores (of equal scores the worst-ranked entry), from the lowest up:
    // `offset` places from the first at or above `score`; none outside the list.
    std::optional<RankData> GetRankDataByScore(int board, long long score, int offset) const;
};

}  // namespace game
