/*
 * Drives a graph from one queue: events, returns and FINISHED all go into queue_, and run() takes
 * them out in order, with handle() leaving the old state and entering the new one. While busy_ is
 * above zero a send only queues, so current_ cannot change in the middle of a loop over a state's
 * actions. visit_ numbers the entries, which ties a FINISHED to the entry it came from.
 */
#include "engine/fsm/StateMachine.h"

#include <exception>
#include <stdexcept>

#include "engine/base/Log.h"

namespace eng {

// Marks the machine busy for a scope. It counts rather than sets a flag because scopes nest: an
// update() called from inside a hook must not end the outer call's busy time.
class StateMachine::Busy {
public:
    explicit Busy(StateMachine& m) : m_(m) { ++m_.busy_; }
    ~Busy() { --m_.busy_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    StateMachine& m_;
};

StateMachine::StateMachine(std::shared_ptr<const FsmGraph> graph, GameObject* owner)
    : graph_(std::move(graph)), owner_(owner) {
    if (!graph_) throw std::invalid_argument("a state machine needs a graph");
    variables_ = FsmVariables(graph_->variables());
    actions_.resize(graph_->states().size());
    for (std::size_t s = 0; s < actions_.size(); ++s)
        for (std::size_t a = 0; a < graph_->states()[s].actions.size(); ++a) {
            actions_[s].push_back(graph_->makeAction(static_cast<int>(s), a));
            actions_[s].back()->machine_ = this;
        }
}

StateMachine::~StateMachine() = default;

const std::string& StateMachine::activeStateName() const {
    static const std::string none;
    return current_ < 0 ? none : graph_->states()[static_cast<std::size_t>(current_)].name;
}

const std::string& StateMachine::previousStateName() const {
    static const std::string none;
    return previous_ < 0 ? none : graph_->states()[static_cast<std::size_t>(previous_)].name;
}

void StateMachine::start() {
    if (started() || busy_) return;
    {
        Busy busy(*this);
        enter(graph_->startState());
    }
    run();
}

void StateMachine::update(float gameDt, float realDt) {
    if (!started()) return;
    {
        Busy busy(*this);
        auto& actions = actions_[static_cast<std::size_t>(current_)];
        for (std::size_t i = 0; i < actions.size(); ++i)
            if (!actions[i]->finished_)
                guarded(i, "update", [&](FsmAction& a) { a.onUpdate(gameDt, realDt); });
        queueFinishedIfDone();
    }
    // Still busy here means update() was called from within a hook, and the outer call will empty
    // the queue. Running it here would change state under that hook.
    if (!busy_) run();
}

void StateMachine::sendEvent(std::string_view event) {
    if (!started()) return;
    int id = graph_->findEvent(event);
    if (id >= 0) post({id, 0});
}

void StateMachine::sendEvent(int event) {
    if (!started() || event < 0 || static_cast<std::size_t>(event) >= graph_->events().size()) return;
    post({event, 0});
}

bool StateMachine::returnToPrevious() {
    if (!started() || previous_ < 0) return false;
    post({-1, 0});
    return true;
}

void StateMachine::post(Pending p) {
    queue_.push_back(p);
    if (!busy_) run();
}

void StateMachine::run() {
    Busy busy(*this);
    int steps = 0;
    while (head_ < queue_.size()) {
        // Checked before an entry is taken out, so after 1000 steps the next one stays in queue_
        // for a later run().
        if (++steps > kMaxStepsPerRun) {
            if (!warnedLoop_)
                log::error(graph_->describeState(current_) + ": more than " +
                           std::to_string(kMaxStepsPerRun) +
                           " transitions in one go; the rest waits for the next update");
            warnedLoop_ = true;
            break;
        }
        // Copied, because handling it can push onto queue_ and move its storage.
        Pending p = queue_[head_++];
        handle(p);
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
}

void StateMachine::handle(const Pending& p) {
    // A FINISHED queued on visit 3 is dropped if an event ahead of it has already led to visit 4,
    // even when that is the same state again.
    if (p.visit && p.visit != visit_) return;
    int target = p.event < 0 ? previous_ : graph_->target(current_, p.event);
    if (target < 0) return;
    leave();
    // Set after leave(), which needs the old current_, and before enter(), so entry actions see
    // the state just left. Going from state 0 to 1 and returning gives current_ 0 and previous_ 1,
    // so a second return goes to 1 again.
    previous_ = current_;
    enter(target);
}

void StateMachine::enter(int state) {
    current_ = state;
    // Counted up before use, so the first visit is 1 and 0 stays free to mean any visit.
    ++visit_;
    finishedQueued_ = false;
    auto& actions = actions_[static_cast<std::size_t>(state)];
    for (auto& a : actions)
        a->finished_ = false;
    for (std::size_t i = 0; i < actions.size(); ++i)
        guarded(i, "entry", [](FsmAction& a) { a.onEnter(); });
    queueFinishedIfDone();
}

void StateMachine::leave() {
    auto& actions = actions_[static_cast<std::size_t>(current_)];
    for (std::size_t i = 0; i < actions.size(); ++i)
        guarded(i, "exit", [](FsmAction& a) { a.onExit(); });
}

// Called after entry and after each update. A state without actions passes the loop and queues
// FINISHED as soon as it is entered; finishedQueued_ keeps later updates from queueing it again.
void StateMachine::queueFinishedIfDone() {
    if (finishedQueued_) return;
    for (const auto& a : actions_[static_cast<std::size_t>(current_)])
        if (!a->finished_) return;
    finishedQueued_ = true;
    queue_.push_back({kFinishedEvent, visit_});
}

template <typename Hook>
void StateMachine::guarded(std::size_t index, const char* what, Hook&& hook) {
    FsmAction& action = *actions_[static_cast<std::size_t>(current_)][index];
    std::string problem;
    try {
        hook(action);
        return;
    } catch (const std::exception& e) {
        problem = e.what();
    } catch (...) {
        problem = "an unknown exception";
    }
    action.finished_ = true;
    log::error(graph_->describeAction(current_, index) + ": " + what + " failed: " + problem);
}

}  // namespace eng
