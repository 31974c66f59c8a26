/*
 * Maps board numbers 0 to 4 to the profile's scores and to service identifiers, and game modes to
 * boards. A number outside the range makes CheckedLeaderboard, and so LeaderboardScore, throw
 * std::out_of_range, while a missing identifier throws eng::DataError, so a caller can tell a
 * wrong number from a gap in the configuration.
 */
#include "game/services/Leaderboards.h"

#include <stdexcept>

#include "engine/base/Errors.h"
#include "game/core/VelaConst.h"
#include "game/match/DataClassRankCache.h"
#include "game/profile/UserData.h"

namespace game {

int CheckedLeaderboard(int board) {
    if (board < 0 || board >= RankCache::kBoardCount)
        throw std::out_of_range("leaderboard " + std::to_string(board) + " does not exist (0 to 4)");
    return board;
}

long long LeaderboardScore(int board, const UserData& profile) {
    // The check has already refused other numbers, so default can only mean 4.
    switch (CheckedLeaderboard(board)) {
        case 0:
            return profile.recordData.GetSingleAllSasonScore();
        case 1:
            return profile.recordData.GetDualAllSasonScore();
        case 2:
            return profile.recordData.GetHuntingAllSasonScore();
        case 3:
            return profile.eliteTargetGameData.DailyBestScore();
        default:
            return profile.eliteTargetGameData.TotalScore();  // board 4
    }
}

std::optional<int> LeaderboardOfMode(VelaGameMode mode) {
    switch (mode) {
        case VelaGameMode::single:
            return 0;
        case VelaGameMode::dual:
            return 1;
        case VelaGameMode::hunting:
            return 2;
        // Elite opens the daily board; board 4, the elite total, belongs to no mode.
        case VelaGameMode::elite:
            return 3;
        default:
            return std::nullopt;
    }
}

std::string LeaderboardId(int board) {
    std::optional<std::string> id = VelaConst::GetLeaderID(board);
    if (!id)
        throw eng::DataError("leaderboard " + std::to_string(board) +
                             " has no identifier at /gamesService/leaderboards/" + std::to_string(board));
    return *id;
}

}  // namespace game
