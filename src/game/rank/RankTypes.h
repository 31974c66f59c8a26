#pragma once
// Registers the rank screens' components.

namespace game {

void registerRankTypes();

}  // namespace game
