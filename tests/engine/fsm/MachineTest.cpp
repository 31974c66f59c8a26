/*
 * Builds small state machines from JSON graphs and checks which state is active, and what its
 * actions heard, after each event, update or finish. Probe actions write lines such as "a1:enter"
 * to a shared list, and takeLog() hands those lines over and empties it, so each check covers only
 * what happened since the last call. machineOf() returns a machine that has already started, so
 * entry actions and whatever they set off have run before the first check. The separate log member
 * holds the errors that the machine itself reports.
 */
#include "FsmTestSupport.h"

namespace {

using fsm_test::Lines;
using fsm_test::takeLog;

class Machine : public fsm_test::MachineTest {};

// Two states that wait for events; "b" also has a probe that never finishes on its own.
const char* kPair = R"({
  "events": ["GO", "BACK", "NOWHERE"],
  "states": [
    {"name": "a", "actions": [{"action": "Probe", "label": "a1"}], "transitions": {"GO": "b"}},
    {"name": "b", "actions": [{"action": "Probe", "label": "b1"}], "transitions": {"BACK": "a"}}
  ]
})";

TEST_F(Machine, EventsTakeTransitionsAndUnhandledOnesAreDropped) {
    auto m = machineOf(kPair);
    EXPECT_EQ(m->activeStateName(), "a");
    EXPECT_EQ(takeLog(), (Lines{"a1:enter"}));

    m->sendEvent("BACK");     // declared, but "a" has no transition for it
    m->sendEvent("NOWHERE");  // declared, handled nowhere
    m->sendEvent("UNKNOWN");  // not even declared
    EXPECT_EQ(m->activeStateName(), "a");
    EXPECT_TRUE(takeLog().empty()) << "a dropped event neither leaves nor re-enters the state";

    // "a" is left completely before "b" is entered, and from then on updates reach only b's
    // action.
    m->sendEvent("GO");
    EXPECT_EQ(m->activeStateName(), "b");
    EXPECT_EQ(m->previousStateName(), "a");
    EXPECT_EQ(takeLog(), (Lines{"a1:exit", "b1:enter"}));

    m->update(0.1f, 0.1f);
    EXPECT_EQ(takeLog(), (Lines{"b1:update"}));
}

TEST_F(Machine, EventsBeforeStartAreDropped) {
    // Built directly rather than with machineOf(), which would already have started it.
    eng::StateMachine m(fsm_test::graphOf(kPair));
    m.sendEvent("GO");
    m.update(0.1f, 0.1f);
    EXPECT_EQ(m.activeStateName(), "");
    // Had GO been kept instead of dropped, starting would run on to "b" at once.
    m.start();
    EXPECT_EQ(m.activeStateName(), "a");
}

// "a" sends GO from its first entry action; its second action must still run first.
TEST_F(Machine, AnEventSentDuringEntryWaitsForTheRemainingEntryActions) {
    auto m = machineOf(R"({
      "events": ["GO"],
      "states": [
        {"name": "a", "actions": [{"action": "Probe", "label": "a1", "send": "GO"},
                                  {"action": "Probe", "label": "a2"}],
         "transitions": {"GO": "b"}},
        {"name": "b", "actions": [{"action": "Probe", "label": "b1"}]}
      ]
    })");
    // GO is held until a2 has entered and is then handled before machineOf() returns, so no update
    // is needed. Exits run in the same order as the entries.
    EXPECT_EQ(m->activeStateName(), "b");
    EXPECT_EQ(takeLog(), (Lines{"a1:enter", "a2:enter", "a1:exit", "a2:exit", "b1:enter"}));
}

TEST_F(Machine, EventsQueuedInOneStateAreHandledInOrderInWhicheverStateIsActive) {
    // a sends X then Y on entry: X leads to b, where Y leads on to c.
    auto m = machineOf(R"({
      "events": ["X", "Y"],
      "states": [
        {"name": "a", "actions": [{"action": "Probe", "label": "a1", "send": "X"},
                                  {"action": "Probe", "label": "a2", "send": "Y"}],
         "transitions": {"X": "b"}},
        {"name": "b", "transitions": {"Y": "c"}},
        {"name": "c", "actions": [{"action": "Probe", "label": "c1"}]}
      ]
    })");
    // Both events are waiting before "a" is left. X takes the machine to "b", and Y, for which "a"
    // has no transition, is then handled by "b". A queue emptied on each transition would leave
    // the machine in "b".
    EXPECT_EQ(m->activeStateName(), "c");
    EXPECT_EQ(m->previousStateName(), "b");
}

// a1 finishes on entry and a2 on its second update, so after one update "a" is still waiting for
// a2.
TEST_F(Machine, FinishedFollowsOnceEveryActionHasFinished) {
    auto m = machineOf(R"({
      "states": [
        {"name": "a", "actions": [{"action": "Probe", "label": "a1", "finish": true},
                                  {"action": "Probe", "label": "a2", "finishAfter": 2}],
         "transitions": {"FINISHED": "b"}},
        {"name": "b", "actions": [{"action": "Probe", "label": "b1"}]}
      ]
    })");
    // Drops the two entry lines so that the checks below see only what the updates cause.
    takeLog();
    m->update(0.1f, 0.1f);
    EXPECT_EQ(m->activeStateName(), "a");
    EXPECT_EQ(takeLog(), (Lines{"a2:update"})) << "a finished action gets no more updates";
    // The second update finishes a2, and the transition follows within the same call. b1 is
    // entered there but gets no update until the next one, hence no "b1:update" line.
    m->update(0.1f, 0.1f);
    EXPECT_EQ(m->activeStateName(), "b");
    EXPECT_EQ(takeLog(), (Lines{"a2:update", "a1:exit", "a2:exit", "b1:enter"}))
        << "finished or not, every action hears the exit";
}

// With nothing to wait for, "a" is left during the start itself. FINISHED works as a transition
// here although the graph declares no events.
TEST_F(Machine, AStateWithoutActionsFinishesAtOnce) {
    auto m = machineOf(R"({
      "states": [{"name": "a", "transitions": {"FINISHED": "b"}}, {"name": "b"}]
    })");
    EXPECT_EQ(m->activeStateName(), "b");
}

// "a" finishes on entry but also sends GO first; GO leads to "b", whose FINISHED transition
// must wait for b's own actions rather than take the one "a" earned.
TEST_F(Machine, FinishedBelongsToTheVisitThatEarnedIt) {
    auto m = machineOf(R"({
      "events": ["GO"],
      "states": [
        {"name": "a", "actions": [{"action": "Probe", "label": "a1", "send": "GO", "finish": true}],
         "transitions": {"GO": "b", "FINISHED": "c"}},
        {"name": "b", "actions": [{"action": "Probe", "label": "b1", "finishAfter": 1}],
         "transitions": {"FINISHED": "c"}},
        {"name": "c"}
      ]
    })");
    // Still "b": if a's FINISHED had outlived the visit, b's own FINISHED transition would already
    // have led to "c".
    EXPECT_EQ(m->activeStateName(), "b");
    // b1 finishes after one update, which is the finish that counts for "b".
    m->update(0.1f, 0.1f);
    EXPECT_EQ(m->activeStateName(), "c");
}

TEST_F(Machine, GlobalTransitionsApplyInEveryStateUnlessTheStateHasItsOwn) {
    const char* graph = R"({
      "events": ["GO", "EXIT"],
      "globalTransitions": {"EXIT": "exit"},
      "states": [
        {"name": "a", "transitions": {"GO": "b"}, "actions": [{"action": "Probe", "label": "a1"}]},
        {"name": "b", "transitions": {"EXIT": "a"}, "actions": [{"action": "Probe", "label": "b1"}]},
        {"name": "exit", "actions": [{"action": "Probe", "label": "x1"}]}
      ]
    })";
    // "a" has no EXIT of its own, so the global one applies. The second EXIT arrives in "exit"
    // itself and produces the x1:exit, x1:enter pair.
    auto m = machineOf(graph);
    m->sendEvent("EXIT");
    EXPECT_EQ(m->activeStateName(), "exit");
    m->sendEvent("EXIT");
    EXPECT_EQ(takeLog(), (Lines{"a1:enter", "a1:exit", "x1:enter", "x1:exit", "x1:enter"}))
        << "a global transition into the active state leaves and re-enters it";

    // A fresh machine, since the first one is now in "exit". Here EXIT is sent in "b", whose own
    // transition to "a" wins over the global one.
    auto other = machineOf(graph);
    other->sendEvent("GO");
    other->sendEvent("EXIT");
    EXPECT_EQ(other->activeStateName(), "a");
}

TEST_F(Machine, ReturnToPreviousGoesBackLikeATransition) {
    auto m = machineOf(kPair);
    EXPECT_FALSE(m->returnToPrevious()) << "no previous state yet";
    m->sendEvent("GO");
    takeLog();
    EXPECT_TRUE(m->returnToPrevious());
    EXPECT_EQ(m->activeStateName(), "a");
    EXPECT_EQ(m->previousStateName(), "b");
    EXPECT_EQ(takeLog(), (Lines{"b1:exit", "a1:enter"}));
    // Going back also records the state just left as the previous one, so repeated calls swap
    // between "a" and "b" rather than walk further back.
    EXPECT_TRUE(m->returnToPrevious());
    EXPECT_EQ(m->activeStateName(), "b");
}

TEST_F(Machine, StatesThatFinishIntoEachOtherDoNotHangTheCaller) {
    auto m = machineOf(R"({
      "states": [{"name": "a", "transitions": {"FINISHED": "b"}},
                 {"name": "b", "transitions": {"FINISHED": "a"}}]
    })");
    // The start alone runs into the limit and reports it once. This is an ASSERT because the lines
    // below read the first entry, which an empty list would not have.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("more than 1000 transitions"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("test.json"), std::string::npos);
    // The two states alternate, so an even number of transitions ends where it began: a thousand
    // more from "a" lead back to "a".
    std::string before = m->activeStateName();
    m->update(0.1f, 0.1f);  // takes the next thousand, and returns
    EXPECT_EQ(m->activeStateName(), before);
}

// The failing action comes first, so the test also shows that the throw keeps neither the next
// action from entering nor the failed one from hearing the exit.
TEST_F(Machine, AnActionThatThrowsIsLoggedAndCountsAsFinished) {
    auto m = machineOf(R"({
      "states": [
        {"name": "a", "actions": [{"action": "Probe", "label": "bad", "throws": true},
                                  {"action": "Probe", "label": "good", "finish": true}],
         "transitions": {"FINISHED": "b"}},
        {"name": "b"}
      ]
    })");
    EXPECT_EQ(m->activeStateName(), "b");
    EXPECT_EQ(takeLog(), (Lines{"bad:enter", "good:enter", "bad:exit", "good:exit"}));
    // Two errors are expected, but only the first is compared in full. It names the graph, the
    // state, the action counted from 1, the phase that failed and the exception's text.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "test.json: state \"a\": action 1 (Probe): entry failed: bad broke");
}

TEST_F(Machine, VariablesKeepTheirTypes) {
    auto m = machineOf(R"({
      "variables": {"count": {"type": "int", "value": 3}, "speed": {"type": "float"},
                    "label": {"type": "string", "value": "x"}, "on": {"type": "bool", "value": true},
                    "target": {"type": "object"}},
      "states": [{"name": "a"}]
    })");
    auto& vars = m->variables();
    EXPECT_EQ(vars.get("count").value(), eng::Value(3));
    // "speed" is declared without a value and starts at zero.
    EXPECT_EQ(vars.get("speed").value(), eng::Value(0.0f));
    EXPECT_EQ(vars.get("on").value(), eng::Value(true));
    EXPECT_TRUE(vars.set("speed", 2).ok()) << "an int widens into a float";
    EXPECT_EQ(vars.get("speed").value(), eng::Value(2.0f));

    // The other direction is refused: 1.5 does not fit an int, so set() returns an error naming
    // both types and "count" stays 3.
    auto refused = vars.set("count", 1.5f);
    EXPECT_EQ(refused.error(), "variable \"count\" is int, got float 1.5");
    EXPECT_EQ(vars.get("count").value(), eng::Value(3));
    // Widening goes from int to float only; an int becomes neither a string nor a bool.
    EXPECT_FALSE(vars.set("label", 4).ok());
    EXPECT_FALSE(vars.set("on", 1).ok());
    EXPECT_EQ(vars.set("missing", 1).error(), "no variable is named \"missing\"");
}

}  // namespace
