#pragma once

namespace game {

// Registers the shot cameras' components (and the UI types they build on).
void registerCameraTypes();

}  // namespace game
