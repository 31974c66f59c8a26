#pragma once
// A running state machine: one graph, its own actions and variables, an active state. It is
// ticked with the game and real deltas and driven by events; it needs no scene (the component
// in StateMachineComponent.h carries one on a GameObject).
//
// Events are handled in the order they were sent. One sent while the machine is busy (entry,
// update or exit actions running, another event being handled) waits until that work ends: so
// an event sent while a state's entry actions run is handled after all of them. An event that
// neither the active state nor a global transition handles is dropped. Once every action of a
// state has finished, the machine sends itself "FINISHED", which only that visit of the state
// handles. Taking a transition runs the old state's exit actions and then the new state's entry
// actions, even when the two are the same state.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/FsmVariables.h"

namespace eng {

class GameObject;

class StateMachine {
public:
    // Makes the graph's actions; owner is the object that carries the machine, if any.
    explicit StateMachine(std::shared_ptr<const FsmGraph> graph, GameObject* owner = nullptr);
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    const std::string& name() const { return graph_->name(); }
    const FsmGraph& graph() const { return *graph_; }
    GameObject* owner() const { return owner_; }

    // Enters the start state; nothing when started already.
    void start();
    bool started() const { return current_ >= 0; }

    // One frame: every unfinished action of the active state updates, then waiting events
    // are handled.
    void update(float gameDt, float realDt);

    // Events the graph does not declare, and every event before start(), are dropped.
    void sendEvent(std::string_view event);
    void sendEvent(int event);
    // Goes back to the state that was active before the current one, as a transition would;
    // false when there is none. Asked while the machine is busy, it waits its turn like an event.
    bool returnToPrevious();

    // "" before start.
    const std::string& activeStateName() const;
    // "" until the first transition.
    const std::string& previousStateName() const;
    int activeState() const { return current_; }

    FsmVariables& variables() { return variables_; }
    const FsmVariables& variables() const { return variables_; }

    // The actions of a state, in order (for tools and checks).
    const std::vector<std::unique_ptr<FsmAction>>& actions(int state) const {
        return actions_.at(static_cast<std::size_t>(state));
    }

    // Events and returns handled in one go before the rest waits for the next update: a graph
    // whose states finish into each other in a ring would otherwise never stop.
    static constexpr int kMaxStepsPerRun = 1000;

private:
    struct Pending {
        int event;            // -1: return to the previous state
        std::uint64_t visit;  // 0: any; else only this visit of the active state handles it
    };
    class Busy;

    void post(Pending p);
    void run();
    void handle(const Pending& p);
    void enter(int state);
    void leave();
    void queueFinishedIfDone();
    // Runs one hook of action `index` of the active state; an exception is logged with the
    // file, state and action, and finishes that action, so one faulty action stops nothing else.
    template <typename Hook>
    void guarded(std::size_t index, const char* what, Hook&& hook);

    std::shared_ptr<const FsmGraph> graph_;
    GameObject* owner_;
    FsmVariables variables_;
    std::vector<std::vector<std::unique_ptr<FsmAction>>> actions_;
    std::vector<Pending> queue_;
    std::size_t head_ = 0;
    int current_ = -1;
    int previous_ = -1;
    std::uint64_t visit_ = 0;
    bool finishedQueued_ = false;
    int busy_ = 0;
    bool warnedLoop_ = false;
};

}  // namespace eng
