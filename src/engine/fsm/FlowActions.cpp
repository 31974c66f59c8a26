/*
 * Implements the actions that steer machines. Whether "to" is given decides the path at load:
 * without it the event becomes a number of this graph, with it the name stays text for the other
 * machine to look up when it is sent.
 */
#include "engine/fsm/FlowActions.h"

#include "engine/base/Log.h"
#include "engine/fsm/ActionReader.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"

namespace eng {

void SendEvent::load(ActionReader& in) {
    to_ = in.optionalText("to");
    machineName_ = in.optionalText("machine");
    if (to_.empty()) {
        if (!machineName_.empty()) in.fail("machine", "only with \"to\"");
        event_ = in.event("event");
        return;
    }
    name_ = in.text("event");
    if (name_.empty()) in.fail("event", "must not be empty");
}

void SendEvent::onEnter() {
    // Finishing comes before the send, so a receiver that cannot be found still leaves this action
    // done, and the event is not retried.
    finish();
    if (to_.empty()) {
        sendEvent(event_);
        return;
    }
    if (StateMachine* other = StateMachineComponent::find(to_, machineName_))
        other->sendEvent(name_);
    else
        log::warning("machine " + machine().name() + ": no machine on an object named \"" + to_ +
                     "\" for \"" + name_ + "\"");
}

void ReturnToPrevious::onEnter() {
    finish();
    machine().returnToPrevious();
}

void describe(TypeBuilder<SendEvent>& t) {
    t.name("SendEvent").base<FsmAction>();
}

void describe(TypeBuilder<ReturnToPrevious>& t) {
    t.name("ReturnToPrevious").base<FsmAction>();
}

}  // namespace eng
