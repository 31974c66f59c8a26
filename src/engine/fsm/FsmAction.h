#pragma once
// What a state does: actions run in their state's order when it is entered, every frame while
// they have not finished, and when it is left. An action is a registered class derived from
// FsmAction (the type registry makes it by the name a graph gives); load() reads its
// parameters from the graph once, when the machine is made.
//
//   class Blink : public eng::FsmAction {
//   public:
//       void load(eng::ActionReader& in) override { times_ = in.param("times", eng::VarType::Int); }
//       void onEnter() override { ...; finish(); }
//   };
//   void describe(eng::TypeBuilder<Blink>& t) { t.name("Blink").base<eng::FsmAction>(); }

#include <string>

#include "engine/fsm/FsmVariables.h"
#include "engine/reflect/Object.h"

namespace eng {

class ActionReader;
class GameObject;
class StateMachine;

class FsmAction : public Object {
public:
    // Reads the action's parameters; problems go through in.fail(), which names the file,
    // state and action.
    virtual void load(ActionReader& in);

    virtual void onEnter() {}
    // Game and real seconds of this frame.
    virtual void onUpdate(float /*gameDt*/, float /*realDt*/) {}
    // Runs for every action of the state, finished or not.
    virtual void onExit() {}

    // What is wrong with this action as configured, checked without running it (the graph
    // lint); empty when nothing is.
    virtual std::string check() const { return {}; }

    bool finished() const { return finished_; }
    StateMachine& machine() const { return *machine_; }

protected:
    FsmAction() = default;

    // Done for this visit of the state: no more updates; once every action of the state is
    // done the machine sends itself "FINISHED".
    void finish() { finished_ = true; }
    // Sends an event of this graph to its own machine (handled once the current step ends).
    void sendEvent(int event) const;
    FsmVariables& variables() const;
    // The object that carries the machine; null for a machine run without a scene.
    GameObject* owner() const;

private:
    friend class StateMachine;
    StateMachine* machine_ = nullptr;
    bool finished_ = false;
};

void describe(TypeBuilder<FsmAction>& t);

}  // namespace eng
