/*
 * Drives machines built from inline JSON graphs to check the stock actions for waiting, variables,
 * events and named objects. machineOf starts each machine before handing it over, so entry actions
 * have run and instant transitions have settled by the first expectation. Later steps come from
 * update, sendEvent or returnToPrevious, and outcomes are read from the active state, the
 * variables, a recorder or a log. Tests that install a registry take it out again before the local
 * recorder goes out of scope.
 */
#include "FsmTestSupport.h"

#include "engine/fsm/FsmHosts.h"

namespace {

using fsm_test::Lines;

class Builtins : public fsm_test::MachineTest {};

TEST_F(Builtins, GameTimeWaitsHoldWhileTheGameClockStandsAndRealTimeWaitsDoNot) {
    // The %s takes the realTime flag, so the two machines differ in nothing but the clock they
    // wait on.
    const char* graph = R"({
      "events": ["DONE"],
      "variables": {"delay": {"type": "float", "value": 1.0}},
      "states": [
        {"name": "wait", "actions": [{"action": "WaitSeconds", "seconds": {"var": "delay"}, "realTime": %s,
                                      "event": "DONE"}],
         "transitions": {"DONE": "done"}},
        {"name": "done"}
      ]
    })";
    // snprintf cuts text that does not fit, and a cut graph would no longer parse, so these
    // buffers must grow with the graph.
    char game[512], real[512];
    std::snprintf(game, sizeof game, graph, "false");
    std::snprintf(real, sizeof real, graph, "true");
    auto g = machineOf(game);
    auto r = machineOf(real);
    // update takes game time first, then real time. Three rounds add 1.5 real seconds, past the
    // delay of 1.0, and no game time.
    for (int i = 0; i < 3; ++i) {
        g->update(0, 0.5f);  // paused: no game time passes
        r->update(0, 0.5f);
    }
    EXPECT_EQ(g->activeStateName(), "wait");
    EXPECT_EQ(r->activeStateName(), "done");
    // Game time adds up over updates: 0.6 is short of the 1.0 delay, and 0.4 more reaches it.
    g->update(0.6f, 0.6f);
    EXPECT_EQ(g->activeStateName(), "wait");
    g->update(0.4f, 0.4f);
    EXPECT_EQ(g->activeStateName(), "done") << "one second of game time in all";
}

TEST_F(Builtins, AWaitOfNothingEndsOnEntry) {
    // No update is called here, so the wait has to end inside start. FINISHED needs no entry in
    // "events", and it is what a wait without an "event" of its own leads to.
    auto m = machineOf(R"({
      "states": [{"name": "a", "actions": [{"action": "WaitSeconds", "seconds": 0}],
                  "transitions": {"FINISHED": "b"}}, {"name": "b"}]
    })");
    EXPECT_EQ(m->activeStateName(), "b");
}

TEST_F(Builtins, SetVariableCopiesLiteralsAndVariablesOnceOrEveryFrame) {
    auto m = machineOf(R"({
      "events": ["GO"],
      "variables": {"n": {"type": "int", "value": 1}, "copy": {"type": "float"}, "live": {"type": "int"},
                    "name": {"type": "string"}},
      "states": [
        {"name": "a", "actions": [{"action": "SetVariable", "variable": "name", "value": "aim"},
                                  {"action": "SetVariable", "variable": "copy", "value": {"var": "n"}},
                                  {"action": "SetVariable", "variable": "live", "value": {"var": "n"},
                                   "everyFrame": true}],
         "transitions": {"GO": "a"}}
      ]
    })");
    auto& vars = m->variables();
    EXPECT_EQ(vars.get("name").value(), eng::Value("aim"));
    EXPECT_EQ(vars.get("copy").value(), eng::Value(1.0f)) << "an int variable widens into a float one";
    // Both copies were made on entry while n was 1. After the change only the everyFrame action
    // runs again, so live becomes 5 and copy stays at 1.0.
    vars.set("n", 5);
    m->update(0.1f, 0.1f);
    EXPECT_EQ(vars.get("copy").value(), eng::Value(1.0f));
    EXPECT_EQ(vars.get("live").value(), eng::Value(5));
}

TEST_F(Builtins, SendEventAndReturnToPreviousSteerTheirOwnMachine) {
    // State a sends GO while it is being entered, so the machine is already in b when start
    // returns. In menu the probe is still waiting for an update when ReturnToPrevious leaves the
    // state; it gets its exit hook all the same and never an update.
    auto m = machineOf(R"({
      "events": ["GO", "MENU"],
      "states": [
        {"name": "a", "actions": [{"action": "SendEvent", "event": "GO"}], "transitions": {"GO": "b"}},
        {"name": "b", "transitions": {"MENU": "menu"}},
        {"name": "menu", "actions": [{"action": "Probe", "label": "menu", "finishAfter": 1},
                                     {"action": "ReturnToPrevious"}]}
      ]
    })");
    EXPECT_EQ(m->activeStateName(), "b");
    m->sendEvent("MENU");
    EXPECT_EQ(m->activeStateName(), "b") << "the menu state went straight back";
    EXPECT_EQ(fsm_test::takeLog(), (Lines{"menu:enter", "menu:exit"}));
}

// Writes each request as one line, in the order of arrival, so that a test can compare the whole
// sequence at once.
class RecordingNamedObjects : public eng::NamedObjectHost {
public:
    void startObject(const std::string& name, const std::optional<eng::Value>& arg) override {
        add("start", name, arg);
    }
    void quitObject(const std::string& name, const std::optional<eng::Value>& arg) override {
        add("quit", name, arg);
    }
    void killObject(const std::string& name, const std::optional<eng::Value>& arg) override {
        add("kill", name, arg);
    }
    Lines calls;

private:
    void add(const char* verb, const std::string& name, const std::optional<eng::Value>& arg) {
        // A missing argument adds nothing. Text arguments appear in quotes through toString and
        // numbers do not: "start hud "ready"" but "kill pop 3".
        calls.push_back(std::string(verb) + " " + name + (arg ? " " + arg->toString() : ""));
    }
};

// Shared by the test with a registry and the one without. It covers a name given as a literal and
// one read from a variable, and arguments of type string, int and none.
const char* kObjects = R"({
  "variables": {"panel": {"type": "string", "value": "dragToAim"}},
  "states": [
    {"name": "a", "actions": [{"action": "StartObject", "name": "hud", "arg": "ready"},
                              {"action": "QuitObject", "name": {"var": "panel"}},
                              {"action": "KillObject", "name": "pop", "arg": 3}],
     "transitions": {"FINISHED": "b"}},
    {"name": "b"}
  ]
})";

TEST_F(Builtins, NamedObjectsAreStartedQuitAndKilledThroughTheRegistry) {
    RecordingNamedObjects registry;
    // The registry has to be in place before machineOf, because the actions run during that call.
    eng::NamedObjectHost::install(&registry);
    auto m = machineOf(kObjects);
    // Uninstalled before the checks, so the host never keeps a pointer to the local registry after
    // the test returns.
    eng::NamedObjectHost::install(nullptr);
    EXPECT_EQ(registry.calls, (Lines{"start hud \"ready\"", "quit dragToAim", "kill pop 3"}));
    EXPECT_EQ(m->activeStateName(), "b");
}

TEST_F(Builtins, AnExitTimedNamedObjectActionActsWhenItsStateIsLeftByEitherWay) {
    RecordingNamedObjects registry;
    eng::NamedObjectHost::install(&registry);
    auto m = machineOf(R"({"events": ["GO"],
      "states": [
        {"name": "menu", "actions": [{"action": "StartObject", "name": "menu"},
                                     {"action": "QuitObject", "name": "menu", "onExit": true}],
         "transitions": {"GO": "list"}},
        {"name": "list", "actions": [{"action": "StartObject", "name": "list"},
                                     {"action": "QuitObject", "name": "list", "onExit": true}]}]})");
    // The onExit action has been entered but holds back its call until the state is left.
    EXPECT_EQ(registry.calls, (Lines{"start menu"}));
    // GO leaves menu, which quits it before list starts; going back quits list and then enters
    // menu afresh, which starts it a second time.
    m->sendEvent("GO");
    m->returnToPrevious();
    eng::NamedObjectHost::install(nullptr);
    EXPECT_EQ(registry.calls, (Lines{"start menu", "quit menu", "start list", "quit list", "start menu"}));
}

TEST_F(Builtins, WithoutARegistryNamedObjectActionsOnlyReportIt) {
    auto m = machineOf(kObjects);
    // A missing registry does not hold up the state: each of the three actions logs one line and
    // still finishes, so FINISHED leads to b.
    EXPECT_EQ(m->activeStateName(), "b");
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "machine test: no named-object registry to reach \"hud\"");
}

}  // namespace
