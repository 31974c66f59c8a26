#pragma once
// The result of a shot that just ended, as the match controller applies it: the score is
// recorded, shown and paid, arrows come back for good shots, missions and achievements advance,
// and the rival's and the friends' shots are scored. The match controller's operations of the
// same names call these on the live data singleton; ShotResult dispatches by mode.

namespace game {

class DataClass;

// By mode: single and duel ShotResultByDist, hunting ShotResultByScore, friend by the field's
// target type, elite ShotResultByDistEliteTarget.
void ShotResult(DataClass& data);

// The player's shot at a ring target in single and duel mode (a duel bullseye is worth 12).
void ShotResultByDist(DataClass& data);
// The player's shot at an animal in hunting mode.
void ShotResultByScore(DataClass& data);
// A bonus-round shot: the cans it knocked down, paid less with each earlier clear.
void BonusShotResult(DataClass& data);
// The rival's shot in duel mode; the rival earns nothing.
void RivalShotResult(DataClass& data);
// The single round's missions after a shot of `score`.
void MissionUpdate(DataClass& data, int score, bool bullseye, bool final);

// An elite shot: combo, speed multiplier, game, daily, best and total scores.
void ShotResultByDistEliteTarget(DataClass& data);
// After an elite miss: the one continue offer of a game, else the game ends ("NEXT").
void EliteGameContinue(DataClass& data);
// A friend-mode shot for the seat whose turn it is, at a ring target or at a scored target.
void ShotFriendResultByDist(DataClass& data);
void ShotFriendResultByScore(DataClass& data);

}  // namespace game
