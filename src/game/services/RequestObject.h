#pragma once
// What the short-lived request objects share: each lives on a scene object of its own, made
// here, and hands its answer to a receiver whose failure is logged instead of breaking the
// frame that delivered it.

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

// A new root object named `name` carrying a T; `keepAcrossScenes` moves it out of the scene so
// a scene change does not end the request.
template <typename T>
T& NewRequestObject(const std::string& name, bool keepAcrossScenes) {
    eng::GameObject& object = eng::GameObject::Create(name);
    if (keepAcrossScenes) eng::DontDestroyOnLoad(object);
    return object.AddComponent<T>();
}

// Calls `receiver(args...)` unless it is empty; what it throws is logged under `who`.
template <typename F, typename... A>
void ReportTo(const char* who, const F& receiver, const A&... args) {
    if (!receiver) return;
    try {
        receiver(args...);
    } catch (const std::exception& e) {
        eng::log::error(std::string(who) + ": the receiver of the answer failed: " + e.what());
    }
}

// The real-time moment `seconds` from now, and whether it has passed: a request's time-out,
// which a paused game (time scale 0) does not hold back.
inline double DeadlineIn(float seconds) {
    return eng::Engine::current().time().realtimeSinceStartup() + seconds;
}
inline bool Passed(double deadline) {
    return eng::Engine::current().time().realtimeSinceStartup() > deadline;
}

}  // namespace game
