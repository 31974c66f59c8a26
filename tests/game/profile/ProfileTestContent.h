#pragma once
// The game's real content, registered once for the profile tests: items, seasons, missions.

#include "game/content/AppData.h"

namespace profiletest {

// Loads data/content on first use and fills the registries; the tuning record it read.
const game::AppData& content();

}  // namespace profiletest
