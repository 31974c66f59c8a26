/*
 * Holds a machine's variables as two parallel lists, declarations and current values, sharing one
 * index. Writes by id or by name go through convertTo(), which keeps each value in its declared
 * type. The by-name calls find the id first and report an unknown name or a refused value as a
 * failed CallResult.
 */
#include "engine/fsm/FsmVariables.h"

namespace eng {

namespace {
// The order must match the VarType enumerators, because names and types are converted by casting
// the index.
constexpr const char* kNames[] = {"string", "int", "float", "bool", "object"};
}

const char* varTypeName(VarType type) {
    return kNames[static_cast<int>(type)];
}

std::optional<VarType> varTypeFromName(std::string_view name) {
    for (int i = 0; i < 5; ++i)
        if (name == kNames[i]) return static_cast<VarType>(i);
    return std::nullopt;
}

Value emptyValueOf(VarType type) {
    switch (type) {
        case VarType::String:
            return Value(std::string());
        case VarType::Int:
            return Value(0);
        case VarType::Float:
            return Value(0.0f);
        case VarType::Bool:
            return Value(false);
        case VarType::Object:
            return Value(Ref<Object>());
    }
    return {};
}

std::optional<Value> convertTo(VarType type, const Value& value) {
    // The type of `plain` selects what is read, and the result is rebuilt from it, so an int read
    // for a float variable comes back as a float.
    auto read = [&](auto plain) -> std::optional<Value> {
        if (!value.read(plain)) return std::nullopt;
        return Value(std::move(plain));
    };
    switch (type) {
        case VarType::String:
            return read(std::string());
        case VarType::Int:
            return read(0);
        case VarType::Float:
            return read(0.0f);
        case VarType::Bool:
            return read(false);
        case VarType::Object:
            return read(Ref<Object>());
    }
    return std::nullopt;
}

// Ids are positions in `decls`, so a graph's own list keeps the numbers that
// FsmGraph::findVariable() gives.
FsmVariables::FsmVariables(const std::vector<VariableDecl>& decls) : decls_(decls) {
    values_.reserve(decls.size());
    for (const auto& d : decls)
        values_.push_back(d.initial);
}

int FsmVariables::find(std::string_view name) const {
    for (std::size_t i = 0; i < decls_.size(); ++i)
        if (decls_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool FsmVariables::set(int id, const Value& value) {
    // type() checks the id with at(), so one out of range throws before anything is changed.
    auto converted = convertTo(type(id), value);
    if (!converted) return false;
    values_.at(static_cast<std::size_t>(id)) = std::move(*converted);
    return true;
}

CallResult FsmVariables::get(std::string_view name) const {
    int id = find(name);
    if (id < 0) return CallResult::failure("no variable is named \"" + std::string(name) + "\"");
    return CallResult::success(get(id));
}

CallResult FsmVariables::set(std::string_view name, const Value& value) {
    int id = find(name);
    if (id < 0) return CallResult::failure("no variable is named \"" + std::string(name) + "\"");
    if (!set(id, value))
        return CallResult::failure(std::string("variable \"") + std::string(name) + "\" is " +
                                   varTypeName(type(id)) + ", got " + value.describe());
    return CallResult::success();
}

}  // namespace eng
