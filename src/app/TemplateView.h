#pragma once
// --template NAME: a scene that shows one template of the game's assets (a file or its
// stand-in art) under a sun: a field seen from the shooting line, anything smaller framed
// from the front, as a shop preview would show it.

#include <string>

#include "engine/scene/SceneManager.h"

namespace app {

eng::SceneBuilder templateViewBuilder(std::string name);

}  // namespace app
