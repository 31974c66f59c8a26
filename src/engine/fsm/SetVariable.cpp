#include "engine/fsm/SetVariable.h"

#include "engine/fsm/ActionReader.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/reflect/TypeBuilder.h"

namespace eng {

void SetVariable::load(ActionReader& in) {
    variable_ = in.variable("variable");
    value_ = in.param("value", in.graph().variables()[static_cast<std::size_t>(variable_)].type);
    everyFrame_ = in.flag("everyFrame");
}

void SetVariable::onEnter() {
    // The types were matched when the graph loaded, so the write cannot be refused.
    variables().set(variable_, value_.value(variables()));
    if (!everyFrame_) finish();
}

void SetVariable::onUpdate(float, float) {
    variables().set(variable_, value_.value(variables()));
}

void describe(TypeBuilder<SetVariable>& t) {
    t.name("SetVariable").base<FsmAction>();
}

}  // namespace eng
