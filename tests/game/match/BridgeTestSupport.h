#pragma once
// Stand-ins with the shapes of the game's singletons, registered under their names, so the
// bridge actions can be driven before the real controllers exist: each records the operations
// called on it, in order, in one shared log.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"
#include "game/match/BridgeActions.h"

namespace bridge_test {

using Lines = std::vector<std::string>;

inline Lines& calls() {
    static Lines lines;
    return lines;
}

class FakeGameControl : public eng::Component {
public:
    // The singleton slot the stand-in's Instance reads.
    static eng::Ref<FakeGameControl>& instance() {
        static eng::Ref<FakeGameControl> slot;
        return slot;
    }
    static eng::Ref<FakeGameControl> Instance() { return instance(); }
    static void ForcedResume() { calls().push_back("ForcedResume"); }

    eng::Ref<eng::Object> fsm;  // the controller machine's component
    std::string label = "control";

    void StartShotStandby() { note("StartShotStandby"); }
    void AimStart() { note("AimStart"); }
    void TurnOnArrowAnim() { note("TurnOnArrowAnim"); }
    void TurnOffArrowAnim() { note("TurnOffArrowAnim"); }
    void ShotResult() { note("ShotResult"); }
    // Sends "RELEASE" to the scene machine from inside the call, as the rival's shot does.
    void FireRivalShot() {
        note("FireRivalShot");
        eng::StateMachineComponent::sendEvent("storyboard", "RELEASE");
    }
    void AnimatePlayerModel(const std::string& state) { note("AnimatePlayerModel " + state); }
    bool IsBusy() { return false; }
    void Explode() { throw std::runtime_error("controller broke"); }

private:
    void note(const std::string& what) { calls().push_back(label + "." + what); }
};

inline void describe(eng::TypeBuilder<FakeGameControl>& t) {
    t.name("GameControl");
    t.field("fsm", &FakeGameControl::fsm);
    t.method("Instance", &FakeGameControl::Instance);
    t.method("ForcedResume", &FakeGameControl::ForcedResume);
    t.method("StartShotStandby", &FakeGameControl::StartShotStandby);
    t.method("AimStart", &FakeGameControl::AimStart);
    t.method("TurnOnArrowAnim", &FakeGameControl::TurnOnArrowAnim);
    t.method("TurnOffArrowAnim", &FakeGameControl::TurnOffArrowAnim);
    t.method("ShotResult", &FakeGameControl::ShotResult);
    t.method("FireRivalShot", &FakeGameControl::FireRivalShot);
    t.method("AnimatePlayerModel", &FakeGameControl::AnimatePlayerModel);
    t.method("IsBusy", &FakeGameControl::IsBusy);
    t.method("Explode", &FakeGameControl::Explode);
}

class FakeDataClass : public eng::Component {
public:
    // The singleton slot the stand-in's Instance reads.
    static eng::Ref<FakeDataClass>& instance() {
        static eng::Ref<FakeDataClass> slot;
        return slot;
    }
    static eng::Ref<FakeDataClass> Instance() { return instance(); }

    int judge = 0;         // what JudgeShotResult answers
    bool levelUp = false;  // what TryRoundLevelUp answers
    int shots = 0;

    void ShotArrow() {
        ++shots;
        calls().push_back("data.ShotArrow");
    }
    int JudgeShotResult() {
        calls().push_back("data.JudgeShotResult");
        return judge;
    }
    bool TryRoundLevelUp() { return levelUp; }
    void EndRound(bool cleared) {
        calls().push_back(std::string("data.EndRound ") + (cleared ? "true" : "false"));
    }
    int AddShots(int n, float scale) { return static_cast<int>(static_cast<float>(shots + n) * scale); }
    int GetShots() { return shots; }
    float GetSpeed() { return 1.5f; }
    void TakeControl(eng::Ref<FakeGameControl> c) {
        calls().push_back("data.TakeControl " + (c ? c->label : "none"));
    }
};

inline void describe(eng::TypeBuilder<FakeDataClass>& t) {
    t.name("DataClass");
    t.method("Instance", &FakeDataClass::Instance);
    t.method("ShotArrow", &FakeDataClass::ShotArrow);
    t.method("JudgeShotResult", &FakeDataClass::JudgeShotResult);
    t.method("TryRoundLevelUp", &FakeDataClass::TryRoundLevelUp);
    t.method("EndRound", &FakeDataClass::EndRound);
    t.method("AddShots", &FakeDataClass::AddShots);
    t.method("GetShots", &FakeDataClass::GetShots);
    t.method("GetSpeed", &FakeDataClass::GetSpeed);
    t.method("TakeControl", &FakeDataClass::TakeControl);
}

// A camera controller without Instance: found in the scene.
class FakeCamControl : public eng::Component {
public:
    void EndMovie() { calls().push_back("cam.EndMovie"); }
};

inline void describe(eng::TypeBuilder<FakeCamControl>& t) {
    t.name("CamControl");
    t.method("EndMovie", &FakeCamControl::EndMovie);
}

// The scene tests' capture of the engine log serves here too.
using LogCapture = scene_test::LogCapture;

// An engine with the stand-ins in it: the controller and the data class as live singletons.
class BridgeTest : public ::testing::Test {
protected:
    BridgeTest() {
        game::registerBridgeActions();
        eng::registerTypes<FakeGameControl, FakeDataClass, FakeCamControl>();
        calls().clear();
        auto& root = eng::GameObject::Create("managers");
        control = &root.AddComponent<FakeGameControl>();
        data = &root.AddComponent<FakeDataClass>();
        FakeGameControl::instance() = control;
        FakeDataClass::instance() = data;
    }
    ~BridgeTest() override {
        FakeGameControl::instance().reset();
        FakeDataClass::instance().reset();
    }

    // A machine carried by an object of that name, started.
    eng::StateMachine& machine(const std::string& json, const std::string& objectName = "storyboard") {
        auto graph = eng::FsmGraph::parse(json, objectName + ".json");
        auto& c = eng::GameObject::Create(objectName).AddComponent<eng::StateMachineComponent>(graph);
        engine.tick(0.02f);  // the component starts, and with it the machine
        return *c.machine();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.tick(0.02f);
    }
    // Everything called so far, and a fresh start.
    Lines takeCalls() { return std::exchange(calls(), {}); }

    LogCapture log;
    eng::Engine engine;
    FakeGameControl* control = nullptr;
    FakeDataClass* data = nullptr;
};

}  // namespace bridge_test
