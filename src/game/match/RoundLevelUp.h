#pragma once
// Round levels 0 to 9: a single round rises when its three missions are cleared, a duel round
// after enough match wins, a hunting round when its bullseye mission is cleared. Each answers
// whether the round rose; reaching 9 and filling a season with top rounds advance achievements.

namespace game {

struct AppData;
struct SingleRoundData;
struct SingleSeasonData;
struct DualRoundData;
struct DualSeasonData;
struct HuntingRoundData;
struct HuntingSeasonData;

// Three new missions are drawn for the new level (also when the level stays at the top).
bool LevelUp(SingleRoundData& round, const SingleSeasonData& season);
// Wins needed per level come from the tuning table reqWinPerLevel; the win count restarts.
bool LevelUp(DualRoundData& round, const DualSeasonData& season, const AppData& tuning);
// The bullseye counter restarts and the next requirement is drawn from the tuning curve.
bool LevelUp(HuntingRoundData& round, const HuntingSeasonData& season, const AppData& tuning);

// The wins a duel round at `level` asks for before it rises; -1 where the tuning table has no
// entry (past its end: no further level-up).
int WinsToRise(const AppData& tuning, int level);
// Whether the duel round has the wins its level asks for.
bool HasWinsToRise(const DualRoundData& round, const AppData& tuning);

// Whether the round's bullseye mission is met; never at level 9, which has no next level.
bool IsClearMission(const HuntingRoundData& round);

}  // namespace game
