#pragma once
// The game modes. The numbers are stored in the profile and compared by the state machines,
// so they never change.

namespace game {

enum class VelaGameMode : int {
    single = 0,
    dual = 1,
    hunting = 2,
    friend_ = 3,  // "friend" is a C++ keyword
    elite = 4,
};

}  // namespace game
