#pragma once
// Registers the small effect components (curve-driven colours, moves, scales and picture
// sequences, texture scrolling, followers and keepers, spins, physics nudges, fragments,
// material swaps, digit meshes, particle curves and sorting layers, and the small utilities)
// with the type registry; again changes nothing.

namespace game {

void registerEffectTypes();

}  // namespace game
