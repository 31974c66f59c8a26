#pragma once
// The base of every managed screen element and pop-up: one way to open (Startup), close (Quit)
// and remove (Kill) it, which the named-object registry, the templates and the pools call
// through VelaObjectHooks, and three events that its authored clips raise at their start,
// impact and end points (the keyframe operations ActionStart, ActionImpact, ActionEnd).

#include <string>

#include "engine/reflect/ValueTraits.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/VelaAction.h"
#include "game/resources/VelaObjectHooks.h"

namespace game {

class VelaObject : public eng::Component, public VelaObjectHooks {
public:
    VelaAction<> OnActionStart;
    VelaAction<> OnActionImpact;
    // Closing with an exit clip waits on this.
    VelaAction<> OnActionEnd;
    // Quit through a routine that deactivates at the end of the frame.
    bool isQuitUsingRoutine = false;

    // Enables the component and activates its object.
    void Startup() override;
    // Subclasses read the argument; the base just starts up.
    void Startup(const eng::Value& arg) override;
    // Deactivates the object, at once or (isQuitUsingRoutine) at the end of the frame.
    void Quit() override;
    // Destroys the object: after 0.001 game seconds, or at the frame's end while the game is
    // paused, where a game-time delay would never pass.
    void Kill() override;
    // Both wait to the end of the frame, then deactivate the object.
    virtual eng::Routine StartupRoutine();
    virtual eng::Routine QuitRoutine();
    virtual void Message(const std::string& msg);
    virtual void Pause();
    virtual void Resume();
    // Nothing (an empty Value) unless a subclass answers.
    virtual eng::Value GetValue(const eng::Value& arg);
    // GetValue converted to T; T's default when there is no answer of that kind.
    template <typename T>
    T GetValue(const eng::Value& arg) {
        T out{};
        if (!eng::ValueTraits<T>::from(GetValue(arg), out)) return T{};
        return out;
    }

    void ActionStart() { OnActionStart.doAction(); }
    void ActionImpact() { OnActionImpact.doAction(); }
    void ActionEnd() { OnActionEnd.doAction(); }
};

void describe(eng::TypeBuilder<VelaObject>& t);

}  // namespace game
