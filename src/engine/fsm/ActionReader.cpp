/*
 * Turns one action's JSON entry into typed parameters and graph ids. The reading methods look keys
 * up through find, which records each key asked for, and hand the value to toParam, toEvent or
 * toVariable, which the single and list forms share. finish compares the entry's keys with the
 * recorded ones, so it must be called after all reads. The entry and the graph are held by
 * reference and must outlive the reader.
 */
#include "engine/fsm/ActionReader.h"

#include <cmath>
#include <limits>

#include "engine/base/Errors.h"
#include "engine/fsm/FsmGraph.h"

namespace eng {

namespace {
std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}
}  // namespace

bool widensTo(VarType from, VarType to) {
    return from == to || (from == VarType::Int && to == VarType::Float);
}

ActionReader::ActionReader(const nlohmann::json& entry, const FsmGraph& graph, std::string where)
    : entry_(entry), graph_(graph), where_(std::move(where)) {
    // The key "action" counts as read from the start, so finish accepts it.
    read_.insert("action");
}

// Does not record the key: one that is tested here but never read still fails in finish.
bool ActionReader::has(const char* key) const {
    return entry_.contains(key);
}

// An empty key leaves the key part out, for problems that concern the action as a whole.
void ActionReader::fail(const std::string& key, const std::string& problem) const {
    throw DataError(where_ + ": " + (key.empty() ? problem : inQuotes(key) + ": " + problem));
}

// Stops at the first unread key, so a second one shows up once the first is gone.
void ActionReader::finish() const {
    for (const auto& [key, value] : entry_.items())
        if (!read_.count(key)) fail(key, "not a parameter of this action");
}

const nlohmann::json* ActionReader::find(const char* key) {
    // Recorded even when the entry lacks it; finish looks just at keys that are present, so this
    // does no harm.
    read_.insert(key);
    auto it = entry_.find(key);
    return it == entry_.end() ? nullptr : &*it;
}

const nlohmann::json& ActionReader::require(const char* key) {
    const nlohmann::json* v = find(key);
    if (!v) fail(key, "missing");
    return *v;
}

const nlohmann::json& ActionReader::list(const char* key) {
    // Static, because the function returns a reference that must stay valid after the call.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* v = find(key);
    if (!v) return empty;
    if (!v->is_array()) fail(key, "expected a list");
    return *v;
}

std::string ActionReader::text(const char* key) {
    const nlohmann::json& v = require(key);
    if (!v.is_string()) fail(key, "expected a text");
    return v.get<std::string>();
}

// The fallback is for an absent key; a present value that is not a text still fails.
std::string ActionReader::optionalText(const char* key, std::string fallback) {
    return has(key) ? text(key) : fallback;
}

bool ActionReader::flag(const char* key, bool fallback) {
    const nlohmann::json* v = find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(key, "expected true or false");
    return v->get<bool>();
}

std::vector<std::string> ActionReader::textList(const char* key) {
    std::vector<std::string> out;
    for (const auto& v : list(key)) {
        if (!v.is_string()) fail(key, "expected a list of texts");
        out.push_back(v.get<std::string>());
    }
    return out;
}

FsmParam ActionReader::toParam(const nlohmann::json& v, const std::string& key,
                               std::optional<VarType> want) const {
    if (v.is_object()) {
        // Exactly one key is accepted, so anything beside "var" is an error and is not silently
        // dropped.
        if (v.size() != 1 || !v.contains("var")) fail(key, "expected a value or {\"var\": name}");
        int id = toVariable(v["var"], key, want);
        // The parameter carries the variable's own type: an Int variable accepted where Float is
        // wanted is still marked Int.
        return FsmParam::variable(id, graph_.variables()[static_cast<std::size_t>(id)].type);
    }
    Value literal;
    VarType type = VarType::String;
    if (v.is_boolean()) {
        literal = v.get<bool>();
        type = VarType::Bool;
    } else if (v.is_number_integer()) {
        // Unsigned values are compared as unsigned. Read as int64, 18446744073709551615 would turn
        // into -1 and pass the range check.
        bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                           : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                 v.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) fail(key, "the number " + v.dump() + " is out of range");
        literal = static_cast<int>(v.get<std::int64_t>());
        type = VarType::Int;
    } else if (v.is_number_float()) {
        // The check is on the narrowed value: 1e39 is finite as a double but becomes infinity as a
        // float.
        if (!std::isfinite(v.get<float>())) fail(key, "the number " + v.dump() + " is out of range");
        literal = v.get<float>();
        type = VarType::Float;
    } else if (v.is_string()) {
        literal = v.get<std::string>();
    } else {
        // Null and lists end here.
        fail(key, "expected a value or {\"var\": name}, got " + v.dump());
    }
    // With Float wanted, the literal 3 is read as Int, may widen and is stored as a Float. With
    // Int wanted, 3.0 is read as Float and refused, although it has no fraction.
    if (want && *want != type) {
        if (!widensTo(type, *want))
            fail(key, std::string("expected ") + varTypeName(*want) + ", got " + literal.describe());
        literal = *convertTo(*want, literal);
        type = *want;
    }
    return FsmParam::literal(std::move(literal), type);
}

FsmParam ActionReader::param(const char* key, std::optional<VarType> want) {
    return toParam(require(key), key, want);
}

std::optional<FsmParam> ActionReader::optionalParam(const char* key, std::optional<VarType> want) {
    const nlohmann::json* v = find(key);
    if (!v) return std::nullopt;
    return toParam(*v, key, want);
}

// Each item is checked under a key with its position, counted from 0, so an error in the third
// item of "args" names "args[2]".
std::vector<FsmParam> ActionReader::paramList(const char* key, std::optional<VarType> want) {
    std::vector<FsmParam> out;
    const nlohmann::json& l = list(key);
    for (std::size_t i = 0; i < l.size(); ++i)
        out.push_back(toParam(l[i], std::string(key) + "[" + std::to_string(i) + "]", want));
    return out;
}

int ActionReader::toEvent(const nlohmann::json& v, const std::string& key) const {
    if (!v.is_string()) fail(key, "expected an event name");
    int id = graph_.findEvent(v.get<std::string>());
    if (id < 0) fail(key, "unknown event " + inQuotes(v.get<std::string>()));
    return id;
}

int ActionReader::event(const char* key) {
    return toEvent(require(key), key);
}

// Just an absent key gives -1; unlike in optionalVariable, an empty name is looked up like any
// other.
int ActionReader::optionalEvent(const char* key) {
    const nlohmann::json* v = find(key);
    return v ? toEvent(*v, key) : -1;
}

std::vector<int> ActionReader::eventList(const char* key) {
    std::vector<int> out;
    const nlohmann::json& l = list(key);
    for (std::size_t i = 0; i < l.size(); ++i)
        out.push_back(toEvent(l[i], std::string(key) + "[" + std::to_string(i) + "]"));
    return out;
}

// The id returned is an index into the graph's variables. The type check goes one way: an Int
// variable passes where Float is wanted, a Float variable fails where Int is wanted.
int ActionReader::toVariable(const nlohmann::json& v, const std::string& key,
                             std::optional<VarType> want) const {
    if (!v.is_string()) fail(key, "expected a variable name");
    const std::string name = v.get<std::string>();
    int id = graph_.findVariable(name);
    if (id < 0) fail(key, "unknown variable " + inQuotes(name));
    VarType type = graph_.variables()[static_cast<std::size_t>(id)].type;
    if (want && !widensTo(type, *want))
        fail(key,
             "variable " + inQuotes(name) + " is " + varTypeName(type) + ", expected " + varTypeName(*want));
    return id;
}

int ActionReader::variable(const char* key, std::optional<VarType> want) {
    return toVariable(require(key), key, want);
}

int ActionReader::optionalVariable(const char* key, std::optional<VarType> want) {
    const nlohmann::json* v = find(key);
    if (!v || (v->is_string() && v->get<std::string>().empty())) return -1;
    return toVariable(*v, key, want);
}

// The result is as long as the list, so later items keep their positions: ["a", "", "b"] gives
// three entries with -1 in the middle.
std::vector<int> ActionReader::variableList(const char* key, std::optional<VarType> want) {
    std::vector<int> out;
    const nlohmann::json& l = list(key);
    for (std::size_t i = 0; i < l.size(); ++i) {
        bool none = l[i].is_string() && l[i].get<std::string>().empty();
        out.push_back(none ? -1 : toVariable(l[i], std::string(key) + "[" + std::to_string(i) + "]", want));
    }
    return out;
}

}  // namespace eng
