#pragma once
// The game's real content (data/content), registered once per test program, with the ordered
// views built: items, seasons, missions.

#include "game/content/AppData.h"

namespace testsupport {

// Loads data/content on first use and fills the registries; the tuning record read with it.
const game::AppData& realContent();

}  // namespace testsupport
