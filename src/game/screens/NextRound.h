#pragma once
// Whether a result screen offers the next round. Asking may unlock it: the screens are where a
// round's result opens the next one (GameData::TryUnlockNextRound).

namespace game {

class DataClass;
class GameData;

// The current round is the last of its season (or none is chosen).
bool IsLastRoundOfSeason(const GameData& g);
// The round after the current one in its season is open already.
bool IsNextRoundUnlocked(const GameData& g);

// The single, hunting and duel round results. The machine has judged the round already, so the
// screen reads the judge's answer (JudgedShotResult) and advances no achievement a second time.
bool RoundResultOffersNext(DataClass& data);
// The can-pile result of a single or hunting bonus round; never in the other modes.
bool BonusResultOffersNext(GameData& g);
// The lost duel: only a round opened before.
bool DuelGameOverOffersNext(const GameData& g);

}  // namespace game
