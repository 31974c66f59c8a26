#pragma once

namespace game {

// The cloud save's components, with the dialogue and cover types they show.
void registerSaveTypes();

}  // namespace game
