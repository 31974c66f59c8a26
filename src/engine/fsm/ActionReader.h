#pragma once
// Reads one action's parameters from its graph entry and resolves the names in them against
// the graph: events must be declared, variables must exist with a fitting type. Every problem
// throws DataError naming the file, the state, the action and the parameter; finish() refuses
// parameters the action did not read, so a misspelt key is not ignored.

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/fsm/FsmParam.h"

namespace eng {

class FsmGraph;

class ActionReader {
public:
    // `where` prefixes every error: "data/fsm/a.json: state \"aim\": action 2 (Wait)".
    ActionReader(const nlohmann::json& entry, const FsmGraph& graph, std::string where);

    const FsmGraph& graph() const { return graph_; }
    bool has(const char* key) const;

    std::string text(const char* key);
    std::string optionalText(const char* key, std::string fallback = {});
    bool flag(const char* key, bool fallback = false);
    std::vector<std::string> textList(const char* key);

    // A literal or {"var": name}; with `want`, it must convert to that type (an int literal or
    // variable also serves where a float is wanted).
    FsmParam param(const char* key, std::optional<VarType> want = std::nullopt);
    std::optional<FsmParam> optionalParam(const char* key, std::optional<VarType> want = std::nullopt);
    // An absent key reads as an empty list.
    std::vector<FsmParam> paramList(const char* key, std::optional<VarType> want = std::nullopt);

    // A declared event of the graph ("FINISHED" always is); -1 for an absent optional one.
    int event(const char* key);
    int optionalEvent(const char* key);
    std::vector<int> eventList(const char* key);

    // The name of a variable of the graph; -1 for an absent or empty optional one.
    int variable(const char* key, std::optional<VarType> want = std::nullopt);
    int optionalVariable(const char* key, std::optional<VarType> want = std::nullopt);
    // Empty names read as -1 (no variable at that position).
    std::vector<int> variableList(const char* key, std::optional<VarType> want = std::nullopt);

    [[noreturn]] void fail(const std::string& key, const std::string& problem) const;
    // Throws for any key that was not read.
    void finish() const;

private:
    const nlohmann::json* find(const char* key);
    const nlohmann::json& require(const char* key);
    FsmParam toParam(const nlohmann::json& v, const std::string& key, std::optional<VarType> want) const;
    int toEvent(const nlohmann::json& v, const std::string& key) const;
    int toVariable(const nlohmann::json& v, const std::string& key, std::optional<VarType> want) const;
    const nlohmann::json& list(const char* key);

    const nlohmann::json& entry_;
    const FsmGraph& graph_;
    std::string where_;
    std::set<std::string> read_;
};

// A value of type `from` may be used where `to` is wanted: the same type, or an int for a float.
bool widensTo(VarType from, VarType to);

}  // namespace eng
