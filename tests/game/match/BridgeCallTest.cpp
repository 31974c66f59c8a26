/*
 * Runs small state machines written as JSON whose actions call operations on game classes by name.
 * The fixture's machine() builds and starts a graph, fake targets record their calls, and log
 * collects the errors. The tests follow a call from finding its target through passing arguments
 * to storing the result or sending an event, and then its timing and failures. Entry actions run
 * while machine() is still working, so the fakes must be set up before it.
 */
#include "BridgeTestSupport.h"

namespace {

using bridge_test::Lines;

class Bridge : public bridge_test::BridgeTest {};

TEST_F(Bridge, CallsPassLiteralsAndVariablesAndStoreTheResult) {
    // A parameter written as {"var": ...} is read from the machine's variables, while a bare value
    // such as 1.5 is passed as it stands.
    auto& m = machine(R"({
      "variables": {"n": {"type": "int", "value": 2}, "total": {"type": "int"}, "speed": {"type": "float"},
                    "anim": {"type": "string", "value": "aimReady"}},
      "states": [{"name": "a", "actions": [
        {"action": "PMDataClass", "methodName": "AddShots", "parameters": [{"var": "n"}, 1.5], "storeResult": "total"},
        {"action": "PMDataClass", "methodName": "GetSpeed", "storeResult": "speed"},
        {"action": "PMGameControl", "methodName": "AnimatePlayerModel", "parameters": [{"var": "anim"}]},
        {"action": "PMGameControl", "methodName": "ForcedResume"}
      ]}]
    })");
    EXPECT_EQ(m.variables().get("total").value(), eng::Value(3));
    // The variable was declared without a value, so 1.5 can only have come from the stored result.
    EXPECT_EQ(m.variables().get("speed").value(), eng::Value(1.5f));
    EXPECT_EQ(takeCalls(), (Lines{"control.AnimatePlayerModel aimReady", "ForcedResume"}))
        << "static operations are called the same way";
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
}

TEST_F(Bridge, EveryFrameCallsRepeatUntilTheStateIsLeft) {
    auto& m = machine(R"({
      "events": ["STOP"],
      "variables": {"shots": {"type": "int"}},
      "states": [
        {"name": "a", "actions": [{"action": "PMDataClass", "methodName": "ShotArrow", "everyFrame": true},
                                  {"action": "PMDataClass", "methodName": "GetShots", "storeResult": "shots"}],
         "transitions": {"STOP": "b"}},
        {"name": "b"}
      ]
    })");
    EXPECT_EQ(data->shots, 2) << "on entry, and in the update of the frame it started in";
    // GetShots comes second in the entry actions, after the first shot and before the update
    // repeats it, so it stored 1 and was not refreshed.
    EXPECT_EQ(m.variables().get("shots").value(), eng::Value(1)) << "the other call ran once, on entry";
    frames(2);
    // Two more frames add one call each, 2 + 2 = 4. After STOP the count must stand still.
    EXPECT_EQ(data->shots, 4);
    m.sendEvent("STOP");
    frames(2);
    EXPECT_EQ(data->shots, 4);
}

TEST_F(Bridge, AnOnExitCallDoesNothingOnEntryAndCallsWhenTheStateIsLeft) {
    auto& m = machine(R"({
      "events": ["GO"],
      "states": [
        {"name": "a", "actions": [{"action": "PMGameControl", "methodName": "ShotResult", "actionInStateExit": true}],
         "transitions": {"GO": "b"}},
        {"name": "b"}
      ]
    })");
    frames(2);
    EXPECT_TRUE(takeCalls().empty());
    m.sendEvent("GO");
    // No frame runs between the event and this check, so the call happens while sendEvent is
    // leaving the state.
    EXPECT_EQ(takeCalls(), (Lines{"control.ShotResult"}));
}

// The judge's code picks exactly the event listed with it; a code that is not listed sends
// nothing and the machine stays.
TEST_F(Bridge, AnIntegerTestSendsTheEventPairedWithTheResult) {
    // The two lists are matched by position: code 2 is found at index 2 of compareTo, which
    // selects CLEAR and leads to the state clear. Code 7 is in no position, so the machine stays
    // in judge.
    const char* graph = R"({
      "events": ["GOON", "NOARROW", "CLEAR", "FAIL"],
      "states": [
        {"name": "judge", "actions": [{"action": "PMDataClassIntTest", "methodName": "JudgeShotResult",
                                       "compareTo": [0, 1, 2, 3], "sendEvent": ["GOON", "NOARROW", "CLEAR", "FAIL"]}],
         "transitions": {"GOON": "goon", "NOARROW": "noArrow", "CLEAR": "clear", "FAIL": "fail"}},
        {"name": "goon"}, {"name": "noArrow"}, {"name": "clear"}, {"name": "fail"}
      ]
    })";
    const std::pair<int, const char*> cases[] = {
        {0, "goon"}, {1, "noArrow"}, {2, "clear"}, {3, "fail"}, {7, "judge"}};
    for (const auto& [code, state] : cases) {
        // Must come before machine(), because the judging call is made on entry to the first
        // state.
        data->judge = code;
        EXPECT_EQ(machine(graph, "judge" + std::to_string(code)).activeStateName(), state) << "code " << code;
    }
}

TEST_F(Bridge, ABoolTestSendsTrueOrFalseAndFalseForNoValue) {
    const char* graph = R"({
      "events": ["LV", "NOLV"],
      "states": [
        {"name": "test", "actions": [{"action": "PMDataClassBoolTest", "methodName": "%s",
                                      "trueEvent": "LV", "falseEvent": "NOLV"}],
         "transitions": {"LV": "levelUp", "NOLV": "stay"}},
        {"name": "levelUp"}, {"name": "stay"}
      ]
    })";
    // Puts the method name into the graph and returns the state the new machine ends up in. The
    // graph is a printf format, so another percent sign in it would need doubling, and text beyond
    // 1023 characters would be cut off and no longer parse.
    auto with = [&](const char* method, const char* name) {
        char text[1024];
        std::snprintf(text, sizeof text, graph, method);
        return machine(text, name).activeStateName();
    };
    data->levelUp = true;
    EXPECT_EQ(with("TryRoundLevelUp", "t1"), "levelUp");
    data->levelUp = false;
    EXPECT_EQ(with("TryRoundLevelUp", "t2"), "stay");
    EXPECT_EQ(with("ShotArrow", "t3"), "stay") << "an operation without result counts as false";
}

TEST_F(Bridge, AMissingOperationFinishesOnEntryWithoutAnEvent) {
    // The method name lacks its last letter on purpose. The route over FINISHED shows that the
    // action ended without sending GOON; that event needs no entry in the events list.
    auto& m = machine(R"({
      "events": ["GOON"],
      "states": [
        {"name": "judge", "actions": [{"action": "PMDataClassIntTest", "methodName": "JudgeShotResul",
                                       "compareTo": [0], "sendEvent": ["GOON"]}],
         "transitions": {"GOON": "goon", "FINISHED": "finished"}},
        {"name": "goon"}, {"name": "finished"}
      ]
    })");
    EXPECT_EQ(m.activeStateName(), "finished");
    // Indices are the state first, then the action within it. The cast gives access to the error
    // text, which the base type does not offer here.
    auto* action = dynamic_cast<game::BridgeAction*>(m.actions(0)[0].get());
    ASSERT_NE(action, nullptr);
    // The stored text ends with a line break, while the logged line carries the class and method
    // in front and has no break.
    EXPECT_EQ(action->errorText(), "Method Name is invalid: JudgeShotResul\n");
    EXPECT_EQ(log.lines,
              (Lines{"PMDataClassIntTest DataClass.JudgeShotResul: Method Name is invalid: JudgeShotResul"}));
}

TEST_F(Bridge, WithoutATargetNothingIsCalledAndTheReasonIsKept) {
    // Clearing the instance alone is not enough, because the lookup then searches the scene for a
    // component of the class. The object is destroyed as well, and a frame passes before the
    // machine starts.
    bridge_test::FakeDataClass::instance().reset();
    eng::Destroy(data->gameObject());
    frames(1);
    auto& m = machine(R"({
      "states": [{"name": "a", "actions": [{"action": "PMDataClass", "methodName": "ShotArrow"},
                                           {"action": "PMSocialManager", "methodName": "SignToSocial"}]}]
    })");
    EXPECT_TRUE(takeCalls().empty());
    for (int i = 0; i < 2; ++i) {
        auto* action = dynamic_cast<game::BridgeAction*>(m.actions(0)[static_cast<std::size_t>(i)].get());
        EXPECT_EQ(action->errorText(), "Behaviour is invalid!\n") << action->targetClass();
        // An action without a target still counts as finished, so it does not hold up its state.
        EXPECT_TRUE(action->finished());
    }
}

TEST_F(Bridge, TheTargetIsResolvedAgainWhenTheSingletonChanges) {
    // AGAIN leads from the state back to itself, so each event enters it anew and repeats the
    // call.
    auto& m = machine(R"({
      "events": ["AGAIN"],
      "states": [{"name": "a", "actions": [{"action": "PMGameControl", "methodName": "AimStart"}],
                  "transitions": {"AGAIN": "a"}}]
    })");
    auto& next = eng::GameObject::Create("next").AddComponent<bridge_test::FakeGameControl>();
    next.label = "next";
    // The first controller still exists, so a target remembered from the first entry would go on
    // working and show up as a second "control" line.
    bridge_test::FakeGameControl::instance() = &next;
    m.sendEvent("AGAIN");
    bridge_test::FakeGameControl::instance() = control;
    m.sendEvent("AGAIN");
    EXPECT_EQ(takeCalls(), (Lines{"control.AimStart", "next.AimStart", "control.AimStart"}));
}

TEST_F(Bridge, WithoutAnInstanceAComponentOfTheClassInTheSceneServes) {
    // The component is only placed in the scene; this test never makes it the instance, so the
    // call can reach it through the search alone.
    auto& cam = eng::GameObject::Create("camera").AddComponent<bridge_test::FakeCamControl>();
    machine(
        R"({"states": [{"name": "a", "actions": [{"action": "PMCamControl", "methodName": "EndMovie"}]}]})");
    EXPECT_EQ(takeCalls(), (Lines{"cam.EndMovie"}));

    bridge_test::FakeGameControl::instance().reset();  // the search finds the controller too
    machine(
        R"({"states": [{"name": "a", "actions": [{"action": "PMGameControl", "methodName": "AimStart"}]}]})",
        "second");
    EXPECT_EQ(takeCalls(), (Lines{"control.AimStart"}));
    (void)cam;
}

TEST_F(Bridge, ACallThatFailsIsLoggedAndFinishes) {
    // Covers two kinds of failure: an operation that throws while running, and an argument of the
    // wrong type. The second action has everyFrame set, so without being finished it would log
    // again in each of the three frames.
    auto& m = machine(R"({
      "states": [{"name": "a", "actions": [{"action": "PMGameControl", "methodName": "Explode"},
                                           {"action": "PMDataClass", "methodName": "AddShots", "parameters": ["x", 1.0],
                                            "everyFrame": true}]}]
    })");
    frames(3);
    ASSERT_EQ(log.lines.size(), 2u) << "each failure once: the failed action is finished";
    EXPECT_EQ(log.lines[0],
              "PMGameControl GameControl.Explode: void GameControl.Explode() failed: controller broke");
    // The message shows the operation's signature and counts arguments from 1, so "argument 1" is
    // the string "x" given where an int is needed.
    EXPECT_EQ(
        log.lines[1],
        "PMDataClass DataClass.AddShots: int DataClass.AddShots(int, float): argument 1 must be int, got "
        "string \"x\"");
    EXPECT_TRUE(m.actions(0)[1]->finished());
}

// FireRivalShot sends "RELEASE" to the machine from inside the call; the state's next entry
// action must still run before the machine moves on.
TEST_F(Bridge, AnEventSentByACalledOperationWaitsForTheRestOfTheEntryActions) {
    auto& m = machine(R"({
      "events": ["RELEASE"],
      "states": [
        {"name": "rivalFire", "actions": [{"action": "PMGameControl", "methodName": "FireRivalShot"},
                                          {"action": "PMDataClass", "methodName": "ShotArrow"}],
         "transitions": {"RELEASE": "rivalShot"}},
        {"name": "rivalShot", "actions": [{"action": "PMGameControl", "methodName": "TurnOnArrowAnim"}]}
      ]
    })");
    EXPECT_EQ(m.activeStateName(), "rivalShot");
    // data.ShotArrow between the two control calls is the proof: had the event taken effect at
    // once, TurnOnArrowAnim would come before it or ShotArrow would be missing.
    EXPECT_EQ(takeCalls(), (Lines{"control.FireRivalShot", "data.ShotArrow", "control.TurnOnArrowAnim"}));
}

}  // namespace
