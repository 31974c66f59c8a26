#pragma once
// An action's parameter: a literal written in the graph, or a machine variable read each time
// the action runs. Written in a graph as the literal itself (true, 3, 1.5, "text") or as
// {"var": "name"}.

#include "engine/fsm/FsmVariables.h"

namespace eng {

class FsmParam {
public:
    FsmParam() = default;
    static FsmParam literal(Value value, VarType type) { return FsmParam(std::move(value), type, -1); }
    static FsmParam variable(int id, VarType type) { return FsmParam({}, type, id); }

    bool isVariable() const { return variable_ >= 0; }
    int variableId() const { return variable_; }
    // The literal's type or the variable's.
    VarType type() const { return type_; }
    // The literal (none for a variable).
    const Value& literalValue() const { return literal_; }
    // The value now.
    const Value& value(const FsmVariables& vars) const {
        return isVariable() ? vars.get(variable_) : literal_;
    }

private:
    FsmParam(Value literal, VarType type, int variable)
        : literal_(std::move(literal)), type_(type), variable_(variable) {}
    Value literal_;
    VarType type_ = VarType::Int;
    int variable_ = -1;
};

}  // namespace eng
