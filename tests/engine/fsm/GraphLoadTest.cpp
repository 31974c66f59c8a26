/*
 * Checks that a faulty graph is refused with an exact message and that a good one is read
 * correctly from disk. A table of small graphs feeds a parameterised test, which parses each text
 * and compares the whole error. A separate test writes files to a temporary folder to cover
 * loading by path and the names taken from it. Since messages are compared in full, rewording one
 * in the loader means changing its row here.
 */
#include "FsmTestSupport.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/base/Errors.h"

namespace {

struct BadGraph {
    // Also becomes the name of the test, so it must differ from the other rows even after spaces
    // and punctuation have turned into underscores.
    const char* what;
    // Should hold a single fault. With two, the message would depend on the order in which the
    // loader makes its checks.
    const char* json;
    // States and parameters go by name, actions by their position from 1. The class follows in
    // brackets once it is known: "action 1 (WaitSeconds)", but plain "action 1" for the unknown
    // "Wiat".
    const char* error;  // the whole message
};

// Each graph is wrong in one place; the message must name the file and, inside a state, the
// state (and the action).
const BadGraph kBadGraphs[] = {
    {"transition to an unknown state",
     R"({"events": ["GO"], "states": [{"name": "a", "transitions": {"GO": "b"}}]})",
     R"(bad.json: state "a": the event "GO" leads to an unknown state "b")"},
    {"transition on an undeclared event", R"({"states": [{"name": "a", "transitions": {"GO": "a"}}]})",
     R"(bad.json: state "a": unknown event "GO")"},
    {"global transition to an unknown state",
     R"({"events": ["GO"], "globalTransitions": {"GO": "z"}, "states": [{"name": "a"}]})",
     R"(bad.json: global transitions: the event "GO" leads to an unknown state "z")"},
    {"unknown action", R"({"states": [{"name": "a"}, {"name": "b", "actions": [{"action": "Wiat"}]}]})",
     R"(bad.json: state "b": action 1: unknown action "Wiat")"},
    {"a registered class that is not an action",
     R"({"states": [{"name": "a", "actions": [{"action": "Object"}]}]})",
     R"(bad.json: state "a": action 1: unknown action "Object")"},
    {"action naming an unknown variable",
     R"({"states": [{"name": "a", "actions": [{"action": "SetVariable", "variable": "n", "value": 1}]}]})",
     R"(bad.json: state "a": action 1 (SetVariable): "variable": unknown variable "n")"},
    {"action naming an undeclared event",
     R"({"states": [{"name": "a", "actions": [{"action": "SendEvent", "event": "GO"}]}]})",
     R"(bad.json: state "a": action 1 (SendEvent): "event": unknown event "GO")"},
    {"parameter variable of the wrong type",
     R"({"variables": {"t": {"type": "string"}},
         "states": [{"name": "a", "actions": [{"action": "WaitSeconds", "seconds": {"var": "t"}}]}]})",
     R"(bad.json: state "a": action 1 (WaitSeconds): "seconds": variable "t" is string, expected float)"},
    {"literal of the wrong type",
     R"({"variables": {"n": {"type": "int"}},
         "states": [{"name": "a", "actions": [{"action": "SetVariable", "variable": "n", "value": 1.5}]}]})",
     R"(bad.json: state "a": action 1 (SetVariable): "value": expected int, got float 1.5)"},
    {"misspelt parameter",
     R"({"states": [{"name": "a", "actions": [{"action": "WaitSeconds", "seconds": 1, "realtime": true}]}]})",
     R"(bad.json: state "a": action 1 (WaitSeconds): "realtime": not a parameter of this action)"},
    {"missing parameter", R"({"states": [{"name": "a", "actions": [{"action": "WaitSeconds"}]}]})",
     R"(bad.json: state "a": action 1 (WaitSeconds): "seconds": missing)"},
    {"negative wait", R"({"states": [{"name": "a", "actions": [{"action": "WaitSeconds", "seconds": -1}]}]})",
     R"(bad.json: state "a": action 1 (WaitSeconds): "seconds": must be 0 or more)"},
    {"state declared twice", R"({"states": [{"name": "a"}, {"name": "a"}]})",
     R"(bad.json: the state "a" is declared twice)"},
    {"key written twice",
     R"({"events": ["GO"], "states": [{"name": "a", "transitions": {"GO": "a", "GO": "b"}}, {"name": "b"}]})",
     R"(bad.json: the key "GO" appears twice in one object)"},
    {"unknown start state", R"({"start": "b", "states": [{"name": "a"}]})",
     R"(bad.json: the start state "b" is not a state of the graph)"},
    {"no states", R"({"states": []})", R"(bad.json: "states" must be a list of at least one state)"},
    {"variable of an unknown type", R"({"variables": {"v": {"type": "vector"}}, "states": [{"name": "a"}]})",
     R"(bad.json: variable "v": unknown type "vector" (string, int, float, bool or object))"},
    {"variable whose value is not of its type",
     R"({"variables": {"v": {"type": "bool", "value": 1}}, "states": [{"name": "a"}]})",
     R"(bad.json: variable "v": the value 1 is not bool)"},
    {"misspelt key of a state", R"({"states": [{"name": "a", "transition": {}}]})",
     R"(bad.json: state "a": unknown key "transition")"},
    {"event declared twice", R"({"events": ["GO", "GO"], "states": [{"name": "a"}]})",
     R"(bad.json: the event "GO" is declared twice)"},
};

class GraphLoad : public ::testing::TestWithParam<BadGraph> {};

TEST_P(GraphLoad, FailsNamingTheFileAndTheState) {
    try {
        // The second argument stands in for a file name and is what each expected message begins
        // with; no file is opened.
        fsm_test::graphOf(GetParam().json, "bad.json");
        // Reached only if parsing did not throw. An exception of another type is not caught below
        // and fails the test as well.
        FAIL() << "loaded";
    } catch (const eng::DataError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().error);
    }
}

// Test names may hold only letters, digits and underscores, so "no states" runs as "no_states".
INSTANTIATE_TEST_SUITE_P(Graphs, GraphLoad, ::testing::ValuesIn(kBadGraphs), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    // The cast above is needed because isalnum is undefined for negative values, which a plain
    // char may hold.
    return name;
});

TEST(GraphFile, ReadsTheFileAndNamesItInErrors) {
    // The process id keeps the folders of parallel runs apart.
    auto dir = std::filesystem::temp_directory_path() / ("fsm_graph_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before they are loaded.
        std::ofstream(dir / "story.json") << R"({"events": ["GO"], "start": "b",
          "states": [{"name": "a"}, {"name": "b", "transitions": {"GO": "a"}}]})";
        std::ofstream(dir / "broken.json") << R"({"states": [)";
    }
    auto graph = eng::FsmGraph::loadFile(dir / "story.json");
    EXPECT_EQ(graph->name(), "story") << "without a name, the file's";
    // The start state is an index into states(). Starting at "b", the second entry, shows that
    // "start" is obeyed and the first state is not simply taken.
    EXPECT_EQ(graph->states()[static_cast<std::size_t>(graph->startState())].name, "b");
    // Transitions are held as indices too: GO from the start state gives the index of "a".
    EXPECT_EQ(graph->target(graph->startState(), graph->findEvent("GO")), graph->findState("a"));

    try {
        eng::FsmGraph::loadFile(dir / "broken.json");
        ADD_FAILURE() << "loaded";
    } catch (const eng::DataError& e) {
        // rfind with position 0 tries only the beginning, so this asks whether the message starts
        // with the path and "not valid JSON". What follows is left open, as it is the parser's own
        // detail.
        EXPECT_EQ(std::string(e.what()).rfind((dir / "broken.json").string() + ": not valid JSON", 0), 0u)
            << e.what();
    }
    // A file that is not there raises the same error type as a broken one, so callers need to
    // catch just one.
    EXPECT_THROW(eng::FsmGraph::loadFile(dir / "missing.json"), eng::DataError);
    std::filesystem::remove_all(dir);
}

}  // namespace
