#pragma once
// The game's scenes by build index and the registration of every component their files use.

namespace eng {
class SceneManager;
}

namespace game {

inline constexpr const char* kStartSceneName = "startScene";
inline constexpr const char* kShootingFieldSceneName = "shootingField";
inline constexpr const char* kTitleSceneName = "titleScene";
inline constexpr const char* kMatchSceneName = "matchScene";

// The start-up's own components.
void registerStartupTypes();
// Every component of the game and of the engine that scene and template files name.
void registerGameTypes();
// 0 the start scene (data/scenes/start.json), 1 the shooting field, 2 the title scene, which
// the loading screen loads first, 3 the match scene (data/scenes/matchScene.json).
void registerGameScenes(eng::SceneManager& scenes);

}  // namespace game
