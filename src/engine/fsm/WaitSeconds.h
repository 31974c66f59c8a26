#pragma once
// Waits a number of game seconds (the time scale applies; 0 holds the wait) or real seconds,
// then finishes and sends its event, if it has one. A wait of 0 or less ends on entry.

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

namespace eng {

class WaitSeconds : public FsmAction {
public:
    void load(ActionReader& in) override;
    void onEnter() override;
    void onUpdate(float gameDt, float realDt) override;

private:
    void checkTime();

    FsmParam seconds_;
    bool realTime_ = false;
    int event_ = -1;
    double elapsed_ = 0;
};

void describe(TypeBuilder<WaitSeconds>& t);

}  // namespace eng
