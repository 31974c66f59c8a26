#pragma once
// The game's scenes by build index and the registration of every component their files use.

namespace eng {
class SceneManager;
}

namespace game {

inline constexpr const char* kStartSceneName = "startScene";
inline constexpr const char* kTitleSceneName = "titleScene";
inline constexpr const char* kMatchSceneName = "matchScene";

// The start-up's own components.
void registerStartupTypes();
// Every component of the game and of the engine that scene and template files name.
void registerGameTypes();
// 0 the start scene (data/scenes/start.json), 2 the title scene, which the loading screen loads
// first, 3 the match scene (data/scenes/matchScene.json). Index 1 is free: the bare shooting
// field (data/scenes/shooting_field.json) is a test bench, not a scene the game loads.
void registerGameScenes(eng::SceneManager& scenes);

}  // namespace game
