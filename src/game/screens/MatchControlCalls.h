#pragma once
// The match controller's pause, reached by operation name through the type registry on the live
// "GameControl" (its static "Instance", else its component in the scene), as the machines reach
// it. Without a controller nothing is paused: the menus still open and close.

namespace game::menus {

// False when there is no controller or it has no such operation (logged).
bool PauseGame();
bool ResumeGame();

}  // namespace game::menus
