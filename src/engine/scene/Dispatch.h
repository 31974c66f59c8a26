#pragma once
// Counts the engine's calls into game code that are under way (hooks, routines). While any is,
// work that could free the objects of those calls, such as switching scenes, waits for the end
// of the frame instead of running inside them.

#include <exception>
#include <string_view>

namespace eng {

class Component;

// A hook or routine of c threw: the engine logs it, names the object, and goes on with the
// frame, so one faulty component does not stop the game.
void reportFailure(const Component* c, std::string_view where, std::exception_ptr error);

class DispatchGuard {
public:
    DispatchGuard() { ++depth_; }
    ~DispatchGuard() { --depth_; }
    DispatchGuard(const DispatchGuard&) = delete;
    DispatchGuard& operator=(const DispatchGuard&) = delete;

    static bool active() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

}  // namespace eng
