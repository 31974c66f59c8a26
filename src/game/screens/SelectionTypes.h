#pragma once
// Registers the mode, season and round selection screens' components with the type registry.

namespace game {

void registerSelectionTypes();

}  // namespace game
