/*
 * Turns JSON text into a read-only graph whose events, variables and states are numbered by
 * position. The reading order matters: events, variables and state names come first, because
 * transitions and actions refer to them by name. The transition table follows once all transitions
 * are known, and each action is then made once as a trial. The first problem throws, so a caller
 * never receives a half-filled graph.
 */
#include "engine/fsm/FsmGraph.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/Errors.h"
#include "engine/fsm/ActionReader.h"
#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmActions.h"
#include "engine/fsm/GraphJson.h"
#include "engine/reflect/TypeRegistry.h"

namespace eng {

namespace {
using json = nlohmann::json;

std::string inQuotes(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out.append(1, '"').append(s).append(1, '"');
    return out;
}

// A variable's starting value as written: a bool, number or text.
Value literalOf(const json& v) {
    if (v.is_boolean()) return v.get<bool>();
    // An integer that changes when cast to int falls through to the float case: 3 stays an int,
    // while 3000000000 becomes a float and is then refused for an int variable.
    if (v.is_number_integer() && v.get<std::int64_t>() == static_cast<int>(v.get<std::int64_t>()))
        return static_cast<int>(v.get<std::int64_t>());
    if (v.is_number()) return v.get<float>();
    if (v.is_string()) return v.get<std::string>();
    return {};
}
}  // namespace

std::shared_ptr<const FsmGraph> FsmGraph::parse(std::string_view text, const std::string& source) {
    // Must precede read(), which looks action types up in the registry and dereferences the
    // FsmAction entry without a check.
    registerFsmActions();
    std::shared_ptr<FsmGraph> graph(new FsmGraph());
    // Set before read(), since error messages and the default name are built from it.
    graph->source_ = source;
    graph->read(parseGraphJson(text, source));
    return graph;
}

std::shared_ptr<const FsmGraph> FsmGraph::loadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

int FsmGraph::lookup(const Index& index, std::string_view name) {
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

int FsmGraph::findEvent(std::string_view name) const {
    return lookup(eventIndex_, name);
}
int FsmGraph::findVariable(std::string_view name) const {
    return lookup(variableIndex_, name);
}
int FsmGraph::findState(std::string_view name) const {
    return lookup(stateIndex_, name);
}

// An empty `where` means the graph as a whole. Any other must already start with the source, as
// the texts from describeState() do.
void FsmGraph::fail(const std::string& where, const std::string& problem) const {
    throw DataError((where.empty() ? source_ : where) + ": " + problem);
}

std::string FsmGraph::describeState(int state) const {
    return source_ + ": state " + inQuotes(states_[static_cast<std::size_t>(state)].name);
}

std::string FsmGraph::describeAction(int state, std::size_t index) const {
    const FsmActionDecl& d = states_[static_cast<std::size_t>(state)].actions[index];
    // Actions are counted from 1 in messages but from 0 in code. The entry surely holds "action"
    // as text, because read() checks that before storing the declaration.
    return describeState(state) + ": action " + std::to_string(index + 1) + " (" +
           d.entry["action"].get<std::string>() + ")";
}

void FsmGraph::read(const json& root) {
    static const std::set<std::string> keys = {"name",  "start", "events", "variables", "globalTransitions",
                                               "states"};
    // Unknown keys are errors here and in the nested objects, so a misspelled "transitions" is
    // reported instead of being silently ignored.
    if (!root.is_object()) fail("", "the top level must be an object");
    for (const auto& [key, value] : root.items())
        if (!keys.count(key)) fail("", "unknown key " + inQuotes(key));

    // The default name drops folders and extension: "data/fsm/storyboard.json" gives "storyboard".
    name_ = std::filesystem::path(source_).stem().string();
    if (root.contains("name")) {
        if (!root["name"].is_string() || root["name"].get<std::string>().empty())
            fail("", "\"name\" must be a text that is not empty");
        name_ = root["name"].get<std::string>();
    }
    readEvents(root);
    readVariables(root);
    if (!root.contains("states") || !root["states"].is_array() || root["states"].empty())
        fail("", "\"states\" must be a list of at least one state");
    const json& states = root["states"];
    // All state names are recorded before any transition is read, so a state may lead to one
    // written further down.
    readStateNames(states);

    if (root.contains("start")) {
        const json& s = root["start"];
        // A start that is not text is treated like an unknown name. Without the key, start_ keeps
        // 0, the first state.
        start_ = s.is_string() ? findState(s.get<std::string>()) : -1;
        if (start_ < 0) fail("", "the start state " + s.dump() + " is not a state of the graph");
    }
    if (root.contains("globalTransitions"))
        global_ = readTransitions(root["globalTransitions"], source_ + ": global transitions");

    for (std::size_t i = 0; i < states.size(); ++i) {
        const json& s = states[i];
        // The same index fits both lists, because readStateNames() added exactly one state per
        // entry, in order.
        FsmState& state = states_[i];
        const std::string where = describeState(static_cast<int>(i));
        for (const auto& [key, value] : s.items())
            if (key != "name" && key != "actions" && key != "transitions")
                fail(where, "unknown key " + inQuotes(key));
        if (s.contains("transitions")) state.transitions = readTransitions(s["transitions"], where);
        if (!s.contains("actions")) continue;
        if (!s["actions"].is_array()) fail(where, "\"actions\" must be a list");
        for (std::size_t a = 0; a < s["actions"].size(); ++a) {
            const json& entry = s["actions"][a];
            const std::string at = where + ": action " + std::to_string(a + 1);
            if (!entry.is_object() || !entry.contains("action") || !entry["action"].is_string())
                fail(at, "expected an object with the action's name in \"action\"");
            const std::string type = entry["action"].get<std::string>();
            const TypeInfo* info = TypeRegistry::shared().find(type);
            const TypeInfo* base = TypeRegistry::shared().find<FsmAction>();
            // A name that is not registered, is not an FsmAction or cannot be created gets the
            // same message.
            if (!info || !info->isA(*base) || !info->canCreate())
                fail(at, "unknown action " + inQuotes(type));
            // The entry is copied, so the declaration stays usable after the parsed document is
            // gone.
            state.actions.push_back({info, entry});
        }
    }
    buildTable();
    // Making every action once checks its parameters now rather than when a machine starts.
    for (std::size_t s = 0; s < states_.size(); ++s)
        for (std::size_t a = 0; a < states_[s].actions.size(); ++a)
            makeAction(static_cast<int>(s), a);
}

void FsmGraph::readEvents(const json& root) {
    // FINISHED takes number 0 before the list is read, which keeps kFinishedEvent true for every
    // graph. Listing "AIMSTART" and "RELEASE" then gives them 1 and 2.
    events_ = {kFinishedName};
    eventIndex_[kFinishedName] = kFinishedEvent;
    if (!root.contains("events")) return;
    const json& list = root["events"];
    if (!list.is_array()) fail("", "\"events\" must be a list of names");
    for (const json& e : list) {
        if (!e.is_string() || e.get<std::string>().empty())
            fail("", "event names must be texts, got " + e.dump());
        const std::string name = e.get<std::string>();
        // Declaring FINISHED explicitly is allowed and changes nothing, even when repeated.
        if (name == kFinishedName) continue;
        // The size before push_back() is the index the new name is about to get, so the number and
        // the position in events_ agree.
        if (!eventIndex_.emplace(name, static_cast<int>(events_.size())).second)
            fail("", "the event " + inQuotes(name) + " is declared twice");
        events_.push_back(name);
    }
}

void FsmGraph::readVariables(const json& root) {
    if (!root.contains("variables")) return;
    const json& vars = root["variables"];
    if (!vars.is_object()) fail("", "\"variables\" must be an object of name: {\"type\", \"value\"}");
    // nlohmann::json keeps object keys sorted, so ids follow the order of the names, not of the
    // file: "zoom" written before "code" still gives code 0 and zoom 1.
    for (const auto& [name, decl] : vars.items()) {
        const std::string where = source_ + ": variable " + inQuotes(name);
        if (!decl.is_object() || !decl.contains("type") || !decl["type"].is_string())
            fail(where, "expected {\"type\": ..., \"value\": ...}");
        for (const auto& [key, value] : decl.items())
            if (key != "type" && key != "value") fail(where, "unknown key " + inQuotes(key));
        auto type = varTypeFromName(decl["type"].get<std::string>());
        if (!type)
            fail(where, "unknown type " + decl["type"].dump() + " (string, int, float, bool or object)");
        Value initial = emptyValueOf(*type);
        if (decl.contains("value")) {
            // Objects have no literal form in a graph, so the only value accepted here is null.
            if (*type == VarType::Object && !decl["value"].is_null())
                fail(where, "an object variable starts empty (null)");
            // An int is widened for a float variable, so 3 becomes 3.0f, but 1.5 for an int
            // variable is refused.
            auto converted = convertTo(*type, literalOf(decl["value"]));
            if (!converted)
                fail(where, "the value " + decl["value"].dump() + " is not " + varTypeName(*type));
            initial = std::move(*converted);
        }
        variableIndex_[name] = static_cast<int>(variables_.size());
        variables_.push_back({name, *type, std::move(initial)});
    }
}

void FsmGraph::readStateNames(const json& states) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        const json& s = states[i];
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
            s["name"].get<std::string>().empty())
            fail(source_ + ": state " + std::to_string(i + 1), "expected an object with a \"name\"");
        const std::string name = s["name"].get<std::string>();
        // A state's number is its position in the file, and emplace() refuses a second state of
        // the same name.
        if (!stateIndex_.emplace(name, static_cast<int>(i)).second)
            fail("", "the state " + inQuotes(name) + " is declared twice");
        states_.push_back({name, {}, {}});
    }
}

// Needs the events and state names to be in place already, since both sides of each pair are
// turned into numbers here.
std::vector<FsmTransition> FsmGraph::readTransitions(const json& v, const std::string& where) const {
    if (!v.is_object()) fail(where, "transitions must be an object of event: state");
    std::vector<FsmTransition> out;
    for (const auto& [event, target] : v.items()) {
        int e = findEvent(event);
        if (e < 0) fail(where, "unknown event " + inQuotes(event));
        int s = target.is_string() ? findState(target.get<std::string>()) : -1;
        if (s < 0)
            fail(where, "the event " + inQuotes(event) + " leads to an unknown state " + target.dump());
        out.push_back({e, s});
    }
    return out;
}

void FsmGraph::buildTable() {
    // One row per state and one column per event, with -1 for no transition. With 3 events, state
    // 1 and event 2 meet at 1 * 3 + 2 = 5, the same sum target() uses.
    table_.assign(states_.size() * events_.size(), -1);
    for (std::size_t s = 0; s < states_.size(); ++s) {
        int* row = table_.data() + s * events_.size();
        // Global transitions go in first so that the state's own ones overwrite them. If EXITGAME
        // leads globally to state 4 and here to state 2, this row ends with 2.
        for (const FsmTransition& t : global_)
            row[t.event] = t.target;
        for (const FsmTransition& t : states_[s].transitions)
            row[t.event] = t.target;
    }
}

std::unique_ptr<FsmAction> FsmGraph::makeAction(int state, std::size_t index) const {
    const FsmActionDecl& d = states_[static_cast<std::size_t>(state)].actions[index];
    const std::string where = describeAction(state, index);
    std::unique_ptr<Object> made = d.type->create();
    auto* action = dynamic_cast<FsmAction*>(made.get());
    if (!action) throw DataError(where + ": the action cannot be made");
    // Ownership moves only after the cast has succeeded; on failure `made` still holds the object
    // and destroys it.
    made.release();
    std::unique_ptr<FsmAction> owned(action);
    ActionReader in(d.entry, *this, where);
    // A DataError from load() passes unchanged, as in.fail() has already named the place. Any
    // other standard exception is turned into a DataError with the file, state and action in
    // front.
    try {
        owned->load(in);
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& e) {
        throw DataError(where + ": " + e.what());
    }
    in.finish();
    return owned;
}

}  // namespace eng
