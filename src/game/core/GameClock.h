#pragma once
// The two clocks the game's components run on: game time, which pauses and speeds up with the
// time scale, or real time since start-up for what must keep moving under a pause.

#include "engine/scene/Engine.h"

namespace game {

inline float gameNow() { return static_cast<float>(eng::Engine::current().time().time()); }

inline float clockNow(bool realTime) {
    const auto& time = eng::Engine::current().time();
    return static_cast<float>(realTime ? time.realtimeSinceStartup() : time.time());
}

}  // namespace game
