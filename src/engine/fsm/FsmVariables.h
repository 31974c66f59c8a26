#pragma once
// A machine's typed variables: each has a name, one of five types and a value of exactly that
// type. Writes convert by the one widening rule of Value (an int may go into a float) and are
// refused otherwise, so a variable never holds a value of another type.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/CallResult.h"
#include "engine/reflect/Value.h"

namespace eng {

enum class VarType { String, Int, Float, Bool, Object };

// "string", "int", "float", "bool", "object".
const char* varTypeName(VarType type);
std::optional<VarType> varTypeFromName(std::string_view name);
// The empty value of a type: "", 0, 0.0f, false, an empty reference.
Value emptyValueOf(VarType type);
// `value` converted to `type`, or nullopt when the widening rule does not allow it.
std::optional<Value> convertTo(VarType type, const Value& value);

struct VariableDecl {
    std::string name;
    VarType type = VarType::Int;
    Value initial;  // already of `type`
};

class FsmVariables {
public:
    FsmVariables() = default;
    explicit FsmVariables(const std::vector<VariableDecl>& decls);

    std::size_t size() const { return values_.size(); }
    // The index of a variable, or -1.
    int find(std::string_view name) const;
    const std::string& name(int id) const { return decls_.at(static_cast<std::size_t>(id)).name; }
    VarType type(int id) const { return decls_.at(static_cast<std::size_t>(id)).type; }
    const Value& get(int id) const { return values_.at(static_cast<std::size_t>(id)); }
    // False (and the variable unchanged) when the value does not convert to its type.
    bool set(int id, const Value& value);

    // By name, for code outside the machine: failures name the variable and both types.
    CallResult get(std::string_view name) const;
    CallResult set(std::string_view name, const Value& value);

private:
    std::vector<VariableDecl> decls_;
    std::vector<Value> values_;
};

}  // namespace eng
