#pragma once
// A state-machine graph as loaded from a JSON file under data/fsm: its events, typed variables,
// states with their ordered actions and transitions, and global transitions that apply in any
// state. A graph is checked whole when it loads: a state, event, action or variable it names
// that does not exist fails the load with a DataError naming the file and the state. Graphs
// are read-only and shared; each StateMachine runs its own actions and variables.
//
//   {
//     "name": "storyboard",                      // optional: the file name otherwise
//     "start": "waitForAim",                     // optional: the first state otherwise
//     "events": ["AIMSTART", "RELEASE"],         // "FINISHED" is always declared
//     "variables": {"code": {"type": "int", "value": 0}},
//     "globalTransitions": {"EXITGAME": "exit"},
//     "states": [
//       {"name": "waitForAim",
//        "actions": [{"action": "SetVariable", "variable": "code", "value": 1}],
//        "transitions": {"AIMSTART": "aim"}}
//     ]
//   }

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/fsm/FsmVariables.h"

namespace eng {

class FsmAction;
class TypeInfo;

// Events are numbered per graph; "FINISHED" is always 0.
inline constexpr int kFinishedEvent = 0;
inline constexpr const char* kFinishedName = "FINISHED";

struct FsmTransition {
    int event;
    int target;
};

struct FsmActionDecl {
    const TypeInfo* type;
    nlohmann::json entry;  // the action's object in the file, parameters included
};

struct FsmState {
    std::string name;
    std::vector<FsmActionDecl> actions;
    std::vector<FsmTransition> transitions;
};

class FsmGraph {
public:
    // `source` names the graph in errors (a path, or a label for text made in code).
    static std::shared_ptr<const FsmGraph> parse(std::string_view text, const std::string& source);
    static std::shared_ptr<const FsmGraph> loadFile(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    const std::string& source() const { return source_; }

    const std::vector<std::string>& events() const { return events_; }
    // -1 when the graph does not declare it.
    int findEvent(std::string_view name) const;

    const std::vector<VariableDecl>& variables() const { return variables_; }
    int findVariable(std::string_view name) const;

    const std::vector<FsmState>& states() const { return states_; }
    int findState(std::string_view name) const;
    int startState() const { return start_; }
    const std::vector<FsmTransition>& globalTransitions() const { return global_; }

    // Where `event` leads from `state`: the state's own transition, else a global one; -1 when
    // neither exists.
    int target(int state, int event) const {
        return table_[static_cast<std::size_t>(state) * events_.size() + static_cast<std::size_t>(event)];
    }

    // A new, loaded instance of action `index` of `state`.
    std::unique_ptr<FsmAction> makeAction(int state, std::size_t index) const;
    // "file: state \"aim\"" and "file: state \"aim\": action 2 (Wait)", for messages.
    std::string describeState(int state) const;
    std::string describeAction(int state, std::size_t index) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using Index = std::unordered_map<std::string, int, Hash, std::equal_to<>>;
    static int lookup(const Index& index, std::string_view name);

    void read(const nlohmann::json& root);
    void readEvents(const nlohmann::json& root);
    void readVariables(const nlohmann::json& root);
    void readStateNames(const nlohmann::json& states);
    std::vector<FsmTransition> readTransitions(const nlohmann::json& v, const std::string& where) const;
    void buildTable();
    [[noreturn]] void fail(const std::string& where, const std::string& problem) const;

    std::string name_;
    std::string source_;
    std::vector<std::string> events_;
    Index eventIndex_;
    std::vector<VariableDecl> variables_;
    Index variableIndex_;
    std::vector<FsmState> states_;
    Index stateIndex_;
    int start_ = 0;
    std::vector<FsmTransition> global_;
    std::vector<int> table_;
};

}  // namespace eng
