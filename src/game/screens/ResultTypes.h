#pragma once

namespace game {

// The scoreboards and the closing screens of a match, with the UI types they build on.
void registerResultTypes();

}  // namespace game
