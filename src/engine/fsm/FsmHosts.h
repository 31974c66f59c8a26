#pragma once
// What some built-in actions act through, supplied by subsystems that come later: the game's
// registry of named scene objects (start, quit and kill by name, with an optional argument)
// and the animator (play a state on an object). Each is installed while it is available (HostSlot.h); the
// actions do nothing, and say so in the log, while none is installed.

#include <optional>
#include <string>

#include "engine/fsm/HostSlot.h"
#include "engine/reflect/Value.h"

namespace eng {

class GameObject;

class NamedObjectHost : public HostSlot<NamedObjectHost> {
public:
    virtual ~NamedObjectHost() = default;
    virtual void startObject(const std::string& name, const std::optional<Value>& arg) = 0;
    virtual void quitObject(const std::string& name, const std::optional<Value>& arg) = 0;
    virtual void killObject(const std::string& name, const std::optional<Value>& arg) = 0;
};

class AnimationHost : public HostSlot<AnimationHost> {
public:
    virtual ~AnimationHost() = default;
    // Plays the animation state on the object's animator from its start; false when the
    // object has no animator or the animator no such state.
    virtual bool play(GameObject& object, const std::string& state) = 0;
};

}  // namespace eng
