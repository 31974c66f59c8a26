#pragma once

namespace game {

// The scene object base, its variants, the timer and the keyframe receivers in the type
// registry (with the engine's animation and audio types they use); again changes nothing.
void registerUiObjectTypes();

}  // namespace game
