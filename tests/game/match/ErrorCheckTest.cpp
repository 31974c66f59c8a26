#include "BridgeTestSupport.h"

namespace {

// One row of the table. An empty text means that the call is valid; otherwise the whole message
// has to match, line breaks included.
struct Case {
    const char* what;
    const char* action;  // one action entry
    const char* text;    // what the editor check answers
};

// The variables every case may use: i int, f float, s string, b bool, o object.
const Case kCases[] = {
    {"valid call", R"({"action": "PMDataClass", "methodName": "AddShots", "parameters": [{"var": "i"}, 2.0],
                      "storeResult": "i"})",
     ""},
    {"valid object parameter",
     R"({"action": "PMDataClass", "methodName": "TakeControl", "parameters": [{"var": "o"}]})", ""},
    {"valid tests", R"({"action": "PMDataClassIntTest", "methodName": "JudgeShotResult"})", ""},
    {"no such operation", R"({"action": "PMGameControl", "methodName": "Nope"})",
     "Method Name is invalid: Nope\n"},
    {"too few parameters", R"({"action": "PMGameControl", "methodName": "AnimatePlayerModel"})",
     "Parameter count does not match method.\nMethod has 1 parameters.\nYou specified 0 paramaters."},
    {"parameters for none", R"({"action": "PMGameControl", "methodName": "AimStart", "parameters": [1]})",
     "Parameter count does not match method.\nMethod has 0 parameters.\nYou specified 1 paramaters."},
    {"second parameter of the wrong type",
     R"({"action": "PMDataClass", "methodName": "AddShots", "parameters": [1, {"var": "i"}]})",
     "Parameters do not match method signature.\nParameter 2 (int) should be of type: float"},
    {"a literal of the wrong type",
     R"({"action": "PMDataClass", "methodName": "EndRound", "parameters": ["yes"]})",
     "Parameters do not match method signature.\nParameter 1 (string) should be of type: bool"},
    {"an object where none goes",
     R"({"action": "PMDataClass", "methodName": "TakeControl", "parameters": [{"var": "s"}]})",
     "Parameters do not match method signature.\nParameter 1 (string) should be of type: "
     "Ref<GameControl>"},
    {"result into a variable of another type",
     R"({"action": "PMDataClass", "methodName": "GetShots", "storeResult": "f"})",
     "Store Result is of the wrong type.\nIt should be of type: int"},
    {"result of an operation without one",
     R"({"action": "PMDataClass", "methodName": "ShotArrow", "storeResult": "i"})",
     "Method does not have return.\nSpecify 'none' in Store Result."},
    {"true/false test of an int", R"({"action": "PMDataClassBoolTest", "methodName": "GetShots"})",
     "Store Result is of the wrong type.\nIt should be of type: int"},
    {"true/false test of nothing", R"({"action": "PMGameControlBoolTest", "methodName": "AimStart"})",
     "Store Result is of the wrong type.\nIt should be of type: void"},
    {"integer test of a bool", R"({"action": "PMGameControlIntTest", "methodName": "IsBusy"})",
     "Store Result is of the wrong type.\nIt should be of type: bool"},
    {"integer test of a float", R"({"action": "PMDataClassIntTest", "methodName": "GetSpeed"})",
     "Store Result is of the wrong type.\nIt should be of type: float"},
    {"a singleton that is not there", R"({"action": "PMADManager", "methodName": "IsReady"})",
     "Behaviour is invalid!\n"},
};

class EditorCheck : public bridge_test::BridgeTest, public ::testing::WithParamInterface<Case> {};

// The live check (against the running singleton) and the lint's (against the registered class)
// give the same text.
TEST_P(EditorCheck, GivesTheTextOfTheFirstProblem) {
    // All five variables are declared for every case, so a complaint about a type comes from the
    // call and not from an undeclared name.
    std::string graph = std::string(R"({
      "variables": {"i": {"type": "int"}, "f": {"type": "float"}, "s": {"type": "string"}, "b": {"type": "bool"},
                    "o": {"type": "object"}},
      "states": [{"name": "a", "actions": [)") +
                        GetParam().action + "]}]}";
    eng::StateMachine m(eng::FsmGraph::parse(graph, "check.json"));
    // The cast gives null for an action of another kind, and the assertion then stops the test
    // before the pointer is used.
    auto* action = dynamic_cast<game::BridgeAction*>(m.actions(0)[0].get());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->ErrorCheck(), GetParam().text);
    EXPECT_EQ(action->check(), GetParam().text);
}

// gtest accepts only letters, digits and underscores in these names, so "true/false test of an
// int" becomes true_false_test_of_an_int. Descriptions must still differ after that replacement,
// as names have to be unique.
INSTANTIATE_TEST_SUITE_P(Actions, EditorCheck, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.what;
    // Taken by reference to change the name in place; the cast below is needed because isalnum is
    // undefined for negative char values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

class LiveCheck : public bridge_test::BridgeTest {};

TEST_F(LiveCheck, WithoutALiveSingletonTheTargetIsInvalidThoughTheClassIsKnown) {
    bridge_test::FakeDataClass::instance().reset();
    eng::Destroy(data->gameObject());
    frames(1);
    eng::StateMachine m(eng::FsmGraph::parse(
        R"({"states": [{"name": "a", "actions": [{"action": "PMDataClass", "methodName": "ShotArrow"}]}]})",
        "x.json"));
    auto* action = dynamic_cast<game::BridgeAction*>(m.actions(0)[0].get());
    // The class is still registered, so the two checks part here; for PMADManager in the table
    // both report an invalid target.
    EXPECT_EQ(action->ErrorCheck(), "Behaviour is invalid!\n");
    EXPECT_EQ(action->check(), "") << "the lint checks against the class";
}

}  // namespace
