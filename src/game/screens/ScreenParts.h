#pragma once
// What the score displays share (with the label and show helpers of UiParts.h): the shooter's shot record by
// mode, and the counted numbers' "N0" form.

#include <cstdint>
#include <string>

#include "engine/reflect/Object.h"
#include "game/ui/UiParts.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class GameData;
class ScoreData;

// Whole numbers with thousands separators: 1100 is "1,100".
std::string CountText(std::int64_t n);
// The current round's best score in single, duel and hunting mode; 0 otherwise.
int RoundBestScore(const GameData& g);
// The leaderboard panel of the result screens, the object named "rankDisplay", is shown and
// submits the mode's score when the scene has one; the result that showed it closes it.
void UploadToRankDisplay();
void CloseRankDisplay();
// The back key on a closing screen leaves the match: "EXITGAME" to "storyboard" and to the
// controller machine.
void ExitMatch();
// The player's record of the mode: the animal scores in hunting, the rings otherwise.
const ScoreData& PlayerRecord(const GameData& g);

}  // namespace game
