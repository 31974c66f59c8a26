#pragma once
// What the match bars share: which pause panel a mode opens, showing a panel by name, and the
// five gear option badges.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "game/core/VelaGameMode.h"

namespace game {

class GameData;
class ItemOptSlot;

namespace menus {

// The pause panel of a match bar in this mode: "pauseBonus" in single and hunting bonus
// rounds; empty in modes that have none there (friend, elite: their own bars answer).
std::string PausePanelName(VelaGameMode mode, bool bonusRound);

// Starts the named panel through the scene's registry (logged when there is none).
void ShowPanel(const std::string& name);

// The badges in order BullsShot, WindDecrease, ShakeDecrease, ExtendArrow, AimTimeExtend: each
// slot shows the match's option of its kind, or hides for none or an amount of 0; the
// ExtendArrow badge hides too when noExtendArrow.
void ShowOptionBadges(const GameData& match, const std::vector<eng::Ref<ItemOptSlot>>& slots, bool noExtendArrow);

}  // namespace menus
}  // namespace game
