#pragma once

namespace game {

// Registers the field's components with the type registry (and the engine's physics, render and
// animation types they build on) and names the field's layers.
void registerShootingTypes();

}  // namespace game
