#pragma once
// Registers the in-match menus: the match bars, the pause panels, the help pages and the peek
// views (with the shop and UI types their templates use).

namespace game {

void registerMenuTypes();

}  // namespace game
