#pragma once
// Sets a variable to a literal or to another variable's value, on entry and, with everyFrame,
// on every frame after.

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

namespace eng {

class SetVariable : public FsmAction {
public:
    void load(ActionReader& in) override;
    void onEnter() override;
    void onUpdate(float gameDt, float realDt) override;

private:
    int variable_ = -1;
    FsmParam value_;
    bool everyFrame_ = false;
};

void describe(TypeBuilder<SetVariable>& t);

}  // namespace eng
