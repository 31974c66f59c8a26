/*
 * Handles an action's target in two steps: the parameter's kind is checked once at load, while the
 * object itself is looked up anew on each resolve, so a variable's current value counts.
 */
#include "engine/fsm/ActionTarget.h"

#include "engine/fsm/ActionReader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

std::optional<FsmParam> loadTarget(ActionReader& in) {
    auto target = in.optionalParam("target");
    if (target && target->type() != VarType::String && target->type() != VarType::Object)
        in.fail("target", "expected an object's name or an object variable");
    return target;
}

GameObject* resolveTarget(const std::optional<FsmParam>& target, const FsmVariables& vars,
                          GameObject* owner) {
    if (!target) return owner;
    const Value& v = target->value(vars);
    if (target->type() == VarType::String) return Engine::exists() ? GameObject::Find(v.asString()) : nullptr;
    Object* o = v.asObject().get();
    // A component stands for the object carrying it. An empty reference passes both casts as null,
    // so it does not fall back to the owner.
    if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
    return dynamic_cast<GameObject*>(o);
}

}  // namespace eng
