/*
 * On entry, looks up the object and the host and asks the host to play the state, reporting
 * whichever problem comes first in one warning.
 */
#include "engine/fsm/PlayAnimation.h"

#include "engine/base/Log.h"
#include "engine/fsm/ActionReader.h"
#include "engine/fsm/ActionTarget.h"
#include "engine/fsm/FsmHosts.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace eng {

void PlayAnimation::load(ActionReader& in) {
    state_ = in.param("state", VarType::String);
    target_ = loadTarget(in);
}

void PlayAnimation::onEnter() {
    finish();
    const std::string& state = state_.value(variables()).asString();
    GameObject* object = resolveTarget(target_, variables(), owner());
    AnimationHost* host = AnimationHost::current();
    std::string problem;
    // The order of the tests matters: play() needs both the object and the host, so it is called
    // only once both are known not to be null. A problem does not hold up the state, as the action
    // has already finished.
    if (!object)
        problem = "no object to play \"" + state + "\" on";
    else if (!host)
        problem = "no animation host to play \"" + state + "\"";
    else if (!host->play(*object, state))
        problem = "\"" + object->name() + "\" cannot play \"" + state + "\"";
    if (!problem.empty()) log::warning("machine " + machine().name() + ": " + problem);
}

void describe(TypeBuilder<PlayAnimation>& t) {
    t.name("PlayAnimation").base<FsmAction>();
}

}  // namespace eng
