#pragma once

namespace game {

// Registers the in-match HUD's components and touch input with the type registry (and the UI
// framework's types they build on).
void registerHudTypes();

}  // namespace game
