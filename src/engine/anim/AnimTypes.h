#pragma once
// Registers the animation components (Animator, ClipPlayer) with the type registry, so scene
// and template files can name them and messages reach their operations. The AnimationSystem
// does this when it is made; calling it again does nothing.

namespace eng {

void registerAnimTypes();

}  // namespace eng
