#pragma once
// Names of the scene machines that code outside their graphs talks to.

namespace game {

// The match scene's shot cycle.
inline constexpr const char* kStoryboard = "storyboard";

}  // namespace game
