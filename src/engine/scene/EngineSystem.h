#pragma once
// A subsystem that the engine calls at its place in the frame: physics and contacts in each
// fixed step, animators and tweens after the routines, rendering after late update. Systems
// are owned by whoever adds them; they override the steps they take part in.

namespace eng {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // Once per fixed step, after the components' fixed update; dt is the fixed step.
    virtual void physicsStep(float /*dt*/) {}
    // Once per fixed step, after the physics step: trigger and collision hooks go out here.
    virtual void dispatchContacts() {}
    // Once per frame, after the routines and before late update; dt is game time.
    virtual void animate(float /*dt*/) {}
    // Once per frame, after late update.
    virtual void render() {}
};

}  // namespace eng
