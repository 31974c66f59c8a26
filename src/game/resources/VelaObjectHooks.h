#pragma once
// What the registry, the template provider and the pools call on an object that has its own
// way of opening and closing (the UI framework's VelaObject implements it). Objects without
// one are simply activated, deactivated or destroyed.

#include "engine/reflect/Value.h"

namespace eng {
class GameObject;
}

namespace game {

class VelaObjectHooks {
public:
    virtual ~VelaObjectHooks() = default;
    virtual void Startup() = 0;
    virtual void Startup(const eng::Value& arg) = 0;
    virtual void Quit() = 0;
    virtual void Kill() = 0;

    // The first component of obj that implements these hooks, or null.
    static VelaObjectHooks* of(const eng::GameObject& obj);
};

}  // namespace game
