#pragma once
// Sends a message by name, with an optional argument, to an object ("target": a name or an
// object variable; the machine's own object without one), as GameObject::SendMessage does:
// every enabled component with an operation of that name receives it, and none need to.
// Finishes on entry; a missing object is logged.

#include <optional>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

namespace eng {

class SendMessageAction : public FsmAction {
public:
    void load(ActionReader& in) override;
    void onEnter() override;

private:
    FsmParam message_;
    std::optional<FsmParam> arg_;
    std::optional<FsmParam> target_;
};

void describe(TypeBuilder<SendMessageAction>& t);

}  // namespace eng
