#include <filesystem>

#include "BridgeTestSupport.h"
#include "engine/fsm/GraphLint.h"

namespace {

using bridge_test::Lines;

std::filesystem::path fixtures() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "fsm";
}

// The scene machine of a match, read from its file, carried by the object "storyboard"; the
// events come the way the touch handler, the bow and the arrow send them: by the machine's name.
class ShotCycle : public bridge_test::BridgeTest {
protected:
    ShotCycle() {
        auto& c = eng::GameObject::Create("storyboard")
                      .AddComponent<eng::StateMachineComponent>(
                          eng::FsmGraph::loadFile(fixtures() / "storyboard.json"));
        storyboard = c.machine();
        frames(1);
    }
    void send(const char* event) { ASSERT_TRUE(eng::StateMachineComponent::sendEvent("storyboard", event)); }
    void seconds(float s) { frames(static_cast<int>(s / 0.02f) + 1); }
    eng::StateMachine* storyboard = nullptr;
};

TEST_F(ShotCycle, OneShotRunsFromWaitingForAimToTheJudgeAndBack) {
    EXPECT_EQ(storyboard->activeStateName(), "waitForAim");
    send("AIMSTART");
    EXPECT_EQ(storyboard->activeStateName(), "aim");
    send("RELEASE");
    EXPECT_EQ(storyboard->activeStateName(), "shot");
    send("NEXT");  // the arrow's first contact, outside the flight view
    EXPECT_EQ(storyboard->activeStateName(), "shotEnd");
    data->judge = 0;  // go on
    seconds(0.8f);
    EXPECT_EQ(storyboard->activeStateName(), "waitForAim");
    EXPECT_EQ(takeCalls(), (Lines{"control.StartShotStandby", "control.AimStart", "data.ShotArrow",
                                  "control.TurnOnArrowAnim", "control.TurnOffArrowAnim", "control.ShotResult",
                                  "data.JudgeShotResult", "control.StartShotStandby"}));
}

TEST_F(ShotCycle, ACancelledAimAndAWatchedHitStillEndInTheJudgesBranch) {
    takeCalls();
    send("AIMSTART");
    send("CANCEL");
    EXPECT_EQ(storyboard->activeStateName(), "waitForAim");
    send("AIMSTART");
    send("RELEASE");
    send("SKIP");  // a hit while the flight is shown: the hit view plays first
    EXPECT_EQ(storyboard->activeStateName(), "hitView");
    engine.time().setTimeScale(0);  // paused: the hit view holds
    seconds(5);
    EXPECT_EQ(storyboard->activeStateName(), "hitView");
    engine.time().setTimeScale(1);
    seconds(3);
    EXPECT_EQ(storyboard->activeStateName(), "shotEnd");
    data->judge = 2;  // cleared
    seconds(0.8f);
    EXPECT_EQ(storyboard->activeStateName(), "roundClear");
    EXPECT_EQ(takeCalls(), (Lines{"control.AimStart", "control.StartShotStandby", "control.AimStart",
                                  "data.ShotArrow", "control.TurnOnArrowAnim", "control.TurnOffArrowAnim",
                                  "control.ShotResult", "data.JudgeShotResult", "data.EndRound true"}));
    send("RELEASE");  // a late event the round end has no use for
    EXPECT_EQ(storyboard->activeStateName(), "roundClear");
}

// The lint reads the same folder against the registered stand-ins: the shot cycle is clean,
// the other two files are not.
TEST_F(ShotCycle, TheLintFindsEveryFaultOfTheFolder) {
    auto faults = eng::lintGraphs(fixtures());
    const std::string faultsFile = (fixtures() / "faults.json").string();
    ASSERT_EQ(faults.size(), 5u);
    EXPECT_EQ(faults[0].where, faultsFile + ": state \"aim\": action 1 (PMGameControl)");
    EXPECT_EQ(faults[0].text, "Method Name is invalid: AimStrat\n");
    EXPECT_EQ(faults[1].where, faultsFile + ": state \"aim\": action 2 (PMDataClass)");
    EXPECT_EQ(
        faults[1].text,
        "Parameter count does not match method.\nMethod has 2 parameters.\nYou specified 1 paramaters.");
    EXPECT_EQ(faults[2].where, faultsFile + ": state \"judge\": action 1 (PMDataClassIntTest)");
    EXPECT_EQ(faults[2].text, "Store Result is of the wrong type.\nIt should be of type: float");
    EXPECT_EQ(faults[3].where, faultsFile + ": state \"judge\": action 2 (PMDataClass)");
    EXPECT_EQ(faults[3].text, "Store Result is of the wrong type.\nIt should be of type: int");
    EXPECT_EQ(faults[4].where, "");
    EXPECT_EQ(faults[4].text,
              (fixtures() / "unloadable.json").string() +
                  ": state \"waitForAim\": the event \"AIMSTART\" leads to an unknown state \"aiming\"");
}

}  // namespace
