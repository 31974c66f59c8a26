/*
 * Passes an action's requests on to its machine. The pointer is used unchecked and is still null
 * while makeAction() runs load(), so these helpers belong in later calls.
 */
#include "engine/fsm/FsmAction.h"

#include "engine/fsm/ActionReader.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"

namespace eng {

void FsmAction::load(ActionReader&) {}

void FsmAction::sendEvent(int event) const {
    machine_->sendEvent(event);
}

FsmVariables& FsmAction::variables() const {
    return machine_->variables();
}

GameObject* FsmAction::owner() const {
    return machine_->owner();
}

void describe(TypeBuilder<FsmAction>& t) {
    t.name("FsmAction");
}

}  // namespace eng
