#include "engine/fsm/WaitSeconds.h"

#include "engine/fsm/ActionReader.h"
#include "engine/reflect/TypeBuilder.h"

namespace eng {

void WaitSeconds::load(ActionReader& in) {
    seconds_ = in.param("seconds", VarType::Float);
    if (!seconds_.isVariable() && !(seconds_.literalValue().asFloat() >= 0))
        in.fail("seconds", "must be 0 or more");
    realTime_ = in.flag("realTime");
    event_ = in.optionalEvent("event");
}

void WaitSeconds::onEnter() {
    elapsed_ = 0;
    checkTime();
}

void WaitSeconds::onUpdate(float gameDt, float realDt) {
    elapsed_ += realTime_ ? realDt : gameDt;
    checkTime();
}

void WaitSeconds::checkTime() {
    float seconds = 0;
    seconds_.value(variables()).read(seconds);
    // Written so that a NaN from a variable ends the wait instead of holding it for ever.
    if (elapsed_ < seconds) return;
    finish();
    if (event_ >= 0) sendEvent(event_);
}

void describe(TypeBuilder<WaitSeconds>& t) {
    t.name("WaitSeconds").base<FsmAction>();
}

}  // namespace eng
