#include "engine/fsm/PlayAnimation.h"

#include "engine/base/Log.h"
#include "engine/fsm/ActionReader.h"
#include "engine/fsm/FsmHosts.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

void PlayAnimation::load(ActionReader& in) {
    state_ = in.param("state", VarType::String);
    target_ = in.optionalParam("target");
    if (target_ && target_->type() != VarType::String && target_->type() != VarType::Object)
        in.fail("target", "expected an object's name or an object variable");
}

GameObject* PlayAnimation::target() const {
    if (!target_) return owner();
    const Value& v = target_->value(variables());
    if (target_->type() == VarType::String)
        return Engine::exists() ? GameObject::Find(v.asString()) : nullptr;
    Object* o = v.asObject().get();
    if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
    return dynamic_cast<GameObject*>(o);
}

void PlayAnimation::onEnter() {
    finish();
    const std::string& state = state_.value(variables()).asString();
    GameObject* object = target();
    AnimationHost* host = AnimationHost::current();
    std::string problem;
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
