/*
 * Runs machines as components of scene objects and checks what the engine adds to them: its
 * clocks, lookup by object name, animations, scene loads, messages and graph files. Tests build
 * objects first and then tick the engine, because a machine starts with its component and not when
 * it is added. That gap lets a test set variables, install a host or add receivers before any
 * entry action runs. Problems met along the way are read from the captured engine log.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FsmTestSupport.h"
#include "engine/fsm/FsmHosts.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

using eng::GameObject;
using eng::StateMachineComponent;
using fsm_test::Lines;

// The log capture belongs to the base class, so it is built before the engine and outlives it.
class OnObjects : public fsm_test::MachineTest {
protected:
    // Creates an object and gives it a machine that has not started yet. The source name matters:
    // a graph without a name takes its file's, so the log speaks of "machine controller" for an
    // object called controller. The returned reference lasts only as long as the object does.
    StateMachineComponent& carry(const std::string& objectName, const std::string& json) {
        auto& o = GameObject::Create(objectName);
        return o.AddComponent<StateMachineComponent>(fsm_test::graphOf(json, objectName + ".json"));
    }
    // At the default step, four frames make 0.4 seconds of unscaled time.
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            engine.tick(dt);
    }
    eng::Engine engine;
};

TEST_F(OnObjects, TheMachineStartsWithItsComponentAndRunsOnTheEnginesClocks) {
    // 0.35 lies halfway between two multiples of the 0.1 frame, so rounding in the summed steps
    // cannot decide which frame ends a wait.
    auto& c = carry("clock", R"({
      "states": [
        {"name": "idle", "actions": [{"action": "WaitSeconds", "seconds": 0.35}], "transitions": {"FINISHED": "real"}},
        {"name": "real", "actions": [{"action": "WaitSeconds", "seconds": 0.35, "realTime": true}],
         "transitions": {"FINISHED": "done"}},
        {"name": "done"}
      ]
    })");
    ASSERT_NE(c.machine(), nullptr);
    EXPECT_FALSE(c.machine()->started()) << "it starts with the component, before its first update";
    frames(1);
    EXPECT_EQ(c.machine()->activeStateName(), "idle");
    // Ten frames are a full second of real time, well past 0.35, so a wait on the wrong clock
    // would end here.
    engine.time().setTimeScale(0);
    frames(10);
    EXPECT_EQ(c.machine()->activeStateName(), "idle") << "game time stands still";
    engine.time().setTimeScale(1);
    frames(4);
    EXPECT_EQ(c.machine()->activeStateName(), "real");
    // The scale is zero again, so only the real clock can carry this second wait to its end.
    engine.time().setTimeScale(0);
    frames(4);
    EXPECT_EQ(c.machine()->activeStateName(), "done") << "real time runs on";
}

// The graph carries its own name, which lets two machines on one object be told apart.
const char* kListener = R"({
  "name": "%s",
  "events": ["PING"],
  "states": [{"name": "wait", "transitions": {"PING": "pinged"}}, {"name": "pinged"}]
})";

std::string listener(const char* name) {
    char text[256];
    // The buffer has to hold the whole graph: snprintf would cut a longer one, and the rest would
    // not parse.
    std::snprintf(text, sizeof text, kListener, name);
    return text;
}

TEST_F(OnObjects, MachinesAreFoundByTheirObjectsNameAndReachedByEvents) {
    auto& a = carry("storyboard", listener("first"));
    // A second machine on the same object. A lookup by object name alone yields the first one, and
    // "second" has to be asked for.
    auto& b = a.gameObject().AddComponent<StateMachineComponent>(fsm_test::graphOf(listener("second")));
    auto& sender = carry("controller", R"({
      "events": ["GO"],
      "states": [{"name": "idle", "transitions": {"GO": "send"}},
                 {"name": "send", "actions": [{"action": "SendEvent", "to": "storyboard", "machine": "second",
                                               "event": "PING"},
                                              {"action": "SendEvent", "to": "nobody", "event": "PING"}]}]
    })");
    frames(1);
    EXPECT_EQ(StateMachineComponent::find("storyboard"), a.machine());
    EXPECT_EQ(StateMachineComponent::find("storyboard", "second"), b.machine());
    EXPECT_EQ(StateMachineComponent::find("nobody"), nullptr);

    // No frame passes between this call and the checks: the event moves the sender, whose entry
    // action moves the listener, all within the call. The send to "nobody" only logs a line.
    sender.machine()->sendEvent("GO");
    EXPECT_EQ(b.machine()->activeStateName(), "pinged");
    EXPECT_EQ(a.machine()->activeStateName(), "wait");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "machine controller: no machine on an object named \"nobody\" for \"PING\"");

    // Without a machine name the event reaches a, the same machine that find returns. The result
    // is false when no object of that name has a machine.
    EXPECT_TRUE(StateMachineComponent::sendEvent("storyboard", "PING"));
    EXPECT_EQ(a.machine()->activeStateName(), "pinged");
    EXPECT_FALSE(StateMachineComponent::sendEvent("nobody", "PING"));

    a.gameObject().SetActive(false);
    EXPECT_EQ(StateMachineComponent::find("storyboard"), nullptr) << "only active objects are found";
}

// Records each request, even the one it refuses. Refusing "missing" gives the action a failed play
// to report.
class RecordingAnimations : public eng::AnimationHost {
public:
    bool play(GameObject& object, const std::string& state) override {
        calls.push_back(object.name() + " " + state);
        return state != "missing";
    }
    Lines calls;
};

TEST_F(OnObjects, AnimationsPlayOnTheOwnerANamedObjectOrAnObjectVariable) {
    RecordingAnimations animations;
    // Installed before the first frame, since that is when the entry actions ask for their
    // animations.
    eng::AnimationHost::install(&animations);
    GameObject::Create("model");
    auto& c = carry("player", R"({
      "variables": {"who": {"type": "object"}},
      "states": [{"name": "a", "actions": [{"action": "PlayAnimation", "state": "idle"},
                                           {"action": "PlayAnimation", "state": "aimReady", "target": "model"},
                                           {"action": "PlayAnimation", "state": "shoot", "target": {"var": "who"}},
                                           {"action": "PlayAnimation", "state": "missing"}]}]
    })");
    c.machine()->variables().set("who", eng::Value(&c));  // a component stands for its object
    frames(1);
    eng::AnimationHost::install(nullptr);
    // Without a "target" the owner plays. The refused request is recorded like the others, and it
    // alone leaves a log line.
    EXPECT_EQ(animations.calls, (Lines{"player idle", "model aimReady", "player shoot", "player missing"}));
    EXPECT_EQ(log.lines, (Lines{"machine player: \"player\" cannot play \"missing\""}));
}

TEST_F(OnObjects, LoadSceneFinishesOnceTheSceneIsInAndReportsALoadThatFails) {
    engine.scenes().registerScene(0, "titleScene", [](eng::Scene&) { GameObject::Create("title"); });
    // The "finished" state is a trap: the machine would end there if FINISHED came before LOADED,
    // or if a failed load counted as finished.
    auto& c = carry("controller", R"({
      "events": ["LOADED", "BROKEN", "RETRY"],
      "states": [
        {"name": "load", "actions": [{"action": "LoadScene", "scene": "titleScene", "event": "LOADED"}],
         "transitions": {"LOADED": "bad", "FINISHED": "finished"}},
        {"name": "finished"},
        {"name": "bad", "actions": [{"action": "LoadScene", "scene": "nowhere", "failEvent": "BROKEN"}],
         "transitions": {"BROKEN": "broken", "FINISHED": "finished"}},
        {"name": "broken"}
      ]
    })");
    // The controller has to outlive the change of scene, as its machine must still be running to
    // take LOADED and start the second load.
    eng::DontDestroyOnLoad(c.gameObject());
    // The load is not over within the frame that asks for it, so the machine is still waiting
    // here.
    frames(1);
    EXPECT_EQ(c.machine()->activeStateName(), "load");
    frames(3);
    EXPECT_EQ(engine.scenes().activeSceneName(), "titleScene");
    EXPECT_NE(GameObject::Find("title"), nullptr);
    EXPECT_EQ(c.machine()->activeStateName(), "broken")
        << "LOADED came before FINISHED; the bad load never finishes";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("machine controller: loading scene \"nowhere\" failed:"), std::string::npos)
        << log.lines[0];
}

TEST_F(OnObjects, AGraphPathIsReadWhenTheComponentIsCreated) {
    // The process id keeps test runs that share the temporary folder apart.
    auto dir = std::filesystem::temp_directory_path() / ("fsm_component_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is written and closed by the end of the statement,
    // before anything reads it.
    std::ofstream(dir / "good.json") << R"({"states": [{"name": "only"}]})";
    std::ofstream(dir / "bad.json") << R"({"states": [{"name": "only", "transitions": {"GO": "x"}}]})";

    auto& good = GameObject::Create("good");
    // The object takes ownership below; the raw pointer is kept to look at the component
    // afterwards. The path must be set before the component is added, because that is when the
    // graph is read.
    auto* c = new StateMachineComponent();
    c->graphPath = (dir / "good.json").string();  // an absolute path stands as it is
    good.AddComponent(std::unique_ptr<eng::Component>(c));
    frames(1);
    ASSERT_NE(c->machine(), nullptr);
    EXPECT_EQ(c->ActiveStateName(), "only");

    auto& bad = GameObject::Create("bad");
    auto* broken = new StateMachineComponent();
    broken->graphPath = (dir / "bad.json").string();
    bad.AddComponent(std::unique_ptr<eng::Component>(broken));
    frames(1);
    // A graph that does not load leaves the component without a machine. The error goes to the log
    // and the frame carries on.
    EXPECT_EQ(broken->machine(), nullptr);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find("unknown event \"GO\""), std::string::npos) << log.lines[0];
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace fsm_msg {
// A receiver for messages that graphs send to scene objects.
class CanPile : public eng::Component {
public:
    void FreezeAllCan() { calls.push_back("freeze"); }
    void Hit(int n) { calls.push_back("hit " + std::to_string(n)); }
    fsm_test::Lines calls;
};
// Messages find their method by the names given here, so a method left out could not be reached
// from a graph.
void describe(eng::TypeBuilder<CanPile>& t) {
    t.name("CanPile");
    t.method("FreezeAllCan", &CanPile::FreezeAllCan);
    t.method("Hit", &CanPile::Hit);
}
}  // namespace fsm_msg

namespace {

TEST_F(OnObjects, MessagesReachTheOwnerOrANamedObjectAndNeedNoReceiver) {
    eng::registerType<fsm_msg::CanPile>();
    auto& pile = GameObject::Create("pile").AddComponent<fsm_msg::CanPile>();
    auto& c = carry("storyboard", R"({
      "variables": {"n": {"type": "int", "value": 3}},
      "states": [{"name": "a", "actions": [{"action": "SendMessage", "message": "FreezeAllCan", "target": "pile"},
                                           {"action": "SendMessage", "message": "Hit", "arg": {"var": "n"},
                                            "target": "pile"},
                                           {"action": "SendMessage", "message": "NobodyHasThis"},
                                           {"action": "SendMessage", "message": "Hit", "target": "gone"}]}]
    })");
    // The owner gets a receiver too, which shows that messages aimed at pile do not land on the
    // sender as well.
    auto& own = c.gameObject().AddComponent<fsm_msg::CanPile>();
    frames(1);
    EXPECT_EQ(pile.calls, (Lines{"freeze", "hit 3"}));
    EXPECT_TRUE(own.calls.empty()) << "the owner has no NobodyHasThis and needs none";
    // A missing method passes in silence, while a missing target object is reported.
    EXPECT_EQ(log.lines, (Lines{"machine storyboard: no object to send \"Hit\" to"}));
}

}  // namespace
