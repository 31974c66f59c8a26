#pragma once
// What the match bars share: which pause panel a mode opens, and showing a panel by name.

#include <string>

#include "game/core/VelaGameMode.h"

namespace game::menus {

// The pause panel of a match bar in this mode: "pauseBonus" in single and hunting bonus
// rounds; empty in modes that have none there (friend, elite: their own bars answer).
std::string PausePanelName(VelaGameMode mode, bool bonusRound);

// Starts the named panel through the scene's registry (logged when there is none).
void ShowPanel(const std::string& name);

}  // namespace game::menus
