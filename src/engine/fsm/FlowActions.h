#pragma once
// Actions that steer machines: send an event to this machine or to the one on a named object,
// and go back to the previous state. Both finish on entry.

#include <string>

#include "engine/fsm/FsmAction.h"

namespace eng {

class SendEvent : public FsmAction {
public:
    void load(ActionReader& in) override;
    void onEnter() override;

private:
    int event_ = -1;           // for this machine: checked against the graph
    std::string name_;         // for another machine, whose graph is not known here
    std::string to_;           // the object carrying the other machine
    std::string machineName_;  // which of its machines, when it has several
};

class ReturnToPrevious : public FsmAction {
public:
    void onEnter() override;
};

void describe(TypeBuilder<SendEvent>& t);
void describe(TypeBuilder<ReturnToPrevious>& t);

}  // namespace eng
