#pragma once
// What the game puts on each of its five leaderboards, and which board a mode's record screen
// opens.

#include <optional>
#include <string>

#include "game/core/VelaGameMode.h"

namespace game {

struct UserData;

// `board` when it is one of the five; throws std::out_of_range naming it otherwise.
int CheckedLeaderboard(int board);

// The player's score for board 0 to 4: the best scores of every single, duel or hunting season
// summed, the elite best of the current Pacific day, the elite points of all games. Throws
// std::out_of_range for any other board.
long long LeaderboardScore(int board, const UserData& profile);

// The board a mode's record screen shows (single 0, duel 1, hunting 2, elite 3); none for the
// friend mode, which has no board.
std::optional<int> LeaderboardOfMode(VelaGameMode mode);

// The board's identifier in the games service; throws eng::DataError when the deployment
// configuration has none for it (or cannot be read).
std::string LeaderboardId(int board);

}  // namespace game
