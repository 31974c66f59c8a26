/*
 * Tests the state machine actions that create objects and the buttons that act on a running
 * machine. A graph is written as JSON and started, its actions ask the installed providers for
 * objects, and the Spawner below notes each request and makes a real scene object. The tests then
 * compare the request list, the scene and the machine's variables. A Spawner has to exist before
 * the machine starts, because the first state's actions run at once.
 */
#include "BridgeTestSupport.h"
#include "engine/base/Errors.h"
#include "engine/reflect/Invoke.h"
#include "game/core/Spawners.h"
#include "game/match/BridgeButtons.h"

namespace {

using bridge_test::Lines;
using eng::GameObject;

// Makes an object named after the template (or pool and template) under the given parent,
// and notes each request.
class Spawner : public game::TemplateSpawner, public game::PoolSpawner {
public:
    Spawner() {
        game::TemplateSpawner::install(this);
        game::PoolSpawner::install(this);
    }
    // The providers are reached through a global slot, so both are cleared here. Otherwise the
    // slot would point at a destroyed object and the test without providers would find one.
    ~Spawner() override {
        game::TemplateSpawner::install(nullptr);
        game::PoolSpawner::install(nullptr);
    }
    // An empty tag and a tag that no object carries both lead to an object at the top of the
    // scene. The quotes in the note keep an empty tag visible.
    GameObject* InstanceTemplate(const std::string& name, const std::string& parentTag) override {
        requests.push_back(name + " under '" + parentTag + "'");
        GameObject* parent = parentTag.empty() ? nullptr : GameObject::FindWithTag(parentTag);
        return parent ? &GameObject::Create(name, parent->transform()) : &GameObject::Create(name);
    }
    // The note reads "fx/spark" without a parent and "fx/dust under fxRoot" with one; it shows the
    // parent's object name, not its tag.
    GameObject* Spawn(const std::string& pool, const std::string& name, eng::Transform* parent) override {
        requests.push_back(pool + "/" + name + (parent ? " under " + parent->gameObject().name() : ""));
        GameObject& o = parent ? GameObject::Create(name, *parent) : GameObject::Create(name);
        o.transform().setLocalPosition({5, 5, 5});  // where a pooled object was left last time
        // Position and scale differ from the defaults, so a test can tell whether the action reset
        // them after spawning.
        o.transform().setLocalScale({2, 2, 2});
        return &o;
    }
    Lines requests;
};

class Instancing : public bridge_test::BridgeTest {
protected:
    Instancing() {
        auto& anchor = GameObject::Create("anchor");
        anchor.setTag("UIAnchor");
        auto& fx = GameObject::Create("fxRoot");
        fx.setTag("Fx");
    }
    // Gives null both when the variable holds no object and when it holds an object of some other
    // type.
    GameObject* stored(eng::StateMachine& m, const char* name) {
        return dynamic_cast<GameObject*>(m.variables().get(name).value().asObject().get());
    }
};

// The variable list may be shorter than the object list: only the first object has a place in it,
// so the second is looked up by name in the scene.
TEST_F(Instancing, PMInstanceCreatesEachTemplateUnderItsParentAndStoresThoseWithAVariable) {
    Spawner spawner;
    auto& m = machine(R"({
      "variables": {"made": {"type": "object"}},
      "states": [{"name": "a", "actions": [{"action": "PMInstance", "objs": ["a", "b"], "parents": ["", "UIAnchor"],
                                            "variable": ["made"]}]}]
    })");
    EXPECT_EQ(spawner.requests, (Lines{"a under ''", "b under 'UIAnchor'"}));
    GameObject* a = stored(m, "made");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "a");
    EXPECT_EQ(a->transform().parent(), nullptr);
    GameObject* b = GameObject::Find("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(&b->transform().parent()->gameObject(), GameObject::FindWithTag("UIAnchor"));
}

// With actionInStateExit, entering the state requests nothing; the request comes when GO leaves
// it.
TEST_F(Instancing, OnExitInstancingWaitsForTheStateToBeLeft) {
    Spawner spawner;
    auto& m = machine(R"({
      "events": ["GO"],
      "states": [{"name": "a", "actions": [{"action": "PMInstance", "objs": ["dlg"], "parents": [""],
                                            "actionInStateExit": true}],
                  "transitions": {"GO": "b"}},
                 {"name": "b"}]
    })");
    EXPECT_TRUE(spawner.requests.empty());
    m.sendEvent("GO");
    EXPECT_EQ(spawner.requests, (Lines{"dlg under ''"}));
}

// Three objects meet two parent entries. The first entry is empty, so spark is stored but keeps
// its old transform. The second names a parent, so dust is stored and reset. Smoke has no entry,
// so it is spawned but v2 stays empty.
TEST_F(Instancing, PLInstanceParentsResetsAndStoresOnlyTheEntriesThatHaveAParentEntry) {
    Spawner spawner;
    auto& m = machine(R"({
      "variables": {"v0": {"type": "object"}, "v1": {"type": "object"}, "v2": {"type": "object"}},
      "states": [{"name": "a", "actions": [{"action": "PLInstance", "poolName": ["fx", "fx", "fx"],
                                            "objs": ["spark", "dust", "smoke"], "parent": ["", "Fx"],
                                            "variable": ["v0", "v1", "v2"]}]}]
    })");
    EXPECT_EQ(spawner.requests, (Lines{"fx/spark", "fx/dust under fxRoot", "fx/smoke"}));
    ASSERT_NE(stored(m, "v0"), nullptr);
    EXPECT_EQ(stored(m, "v0")->name(), "spark");
    GameObject* dust = stored(m, "v1");
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->transform().localPosition(), glm::vec3(0, 0, 0)) << "under a parent it starts afresh";
    EXPECT_EQ(dust->transform().localScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(GameObject::Find("spark")->transform().localScale(), glm::vec3(2, 2, 2));
    EXPECT_EQ(stored(m, "v2"), nullptr) << "beyond the parent list nothing is stored";
}

// No Spawner is made here. Each action reports its missing provider and lets the machine go on, so
// the second action still gets its turn.
TEST_F(Instancing, WithoutProvidersNothingIsCreatedAndItIsSaid) {
    machine(R"({
      "states": [{"name": "a", "actions": [{"action": "PMInstance", "objs": ["a"], "parents": [""]},
                                           {"action": "PLInstance", "poolName": ["fx"], "objs": ["spark"]}]}]
    })");
    EXPECT_EQ(log.lines, (Lines{"machine storyboard: no template provider to create \"a\"",
                                "machine storyboard: no object pools to spawn \"spark\" from \"fx\""}));
}

// The mismatch is caught while parsing, before a machine exists: two objects with one parent, and
// one object with no pool.
TEST_F(Instancing, ListsOfTheWrongLengthFailTheGraph) {
    EXPECT_THROW(eng::FsmGraph::parse(R"({"states": [{"name": "a", "actions": [
                   {"action": "PMInstance", "objs": ["a", "b"], "parents": [""]}]}]})",
                                      "x.json"),
                 eng::DataError);
    EXPECT_THROW(eng::FsmGraph::parse(R"({"states": [{"name": "a", "actions": [
                   {"action": "PLInstance", "objs": ["a"], "poolName": []}]}]})",
                                      "x.json"),
                 eng::DataError);
}

// The equipRoom state has no transition of its own, so a return to title can only come from the
// machine's memory of its previous state.
const char* kController = R"({
  "events": ["EQUIP"],
  "variables": {"mode": {"type": "string", "value": "none"}},
  "states": [{"name": "title", "transitions": {"EQUIP": "equipRoom"}}, {"name": "equipRoom"}]
})";

TEST_F(Instancing, TheBackButtonReturnsTheControllerMachineToItsPreviousState) {
    auto& carrier =
        GameObject::Create("controller")
            .AddComponent<eng::StateMachineComponent>(eng::FsmGraph::parse(kController, "c.json"));
    control->fsm = &carrier;
    frames(1);
    carrier.machine()->sendEvent("EQUIP");
    auto& button = GameObject::Create("backButton").AddComponent<game::PMButtonToBack>();
    // The first press goes through the call by name, which also proves that ButtonAct is
    // registered for it; the second press calls the method directly.
    ASSERT_TRUE(eng::invoke(button, "ButtonAct").ok());
    EXPECT_EQ(carrier.machine()->activeStateName(), "title");

    // Without a controller machine the press is only logged.
    control->fsm.reset();
    button.ButtonAct();
    EXPECT_EQ(log.lines, (Lines{"PMButtonToBack: no controller machine (GameControl.fsm) to send back"}));
}

TEST_F(Instancing, TheStringButtonSetsAVariableOfTheNamedMachine) {
    auto& carrier =
        GameObject::Create("controller")
            .AddComponent<eng::StateMachineComponent>(eng::FsmGraph::parse(kController, "c.json"));
    frames(1);
    auto& button = GameObject::Create("modeButton").AddComponent<game::PMButtonToStringVar>();
    button.fsmObjName = "controller";
    button.varName = "mode";
    button.varValue = "duel";
    button.ButtonAct();
    EXPECT_EQ(carrier.machine()->variables().get("mode").value(), eng::Value("duel"));

    // The variable and the object name are spoiled one after the other, since each failure has its
    // own message. The first message calls the machine c, after the graph's file name, not after
    // its object.
    button.varName = "missing";
    button.ButtonAct();
    button.fsmObjName = "nobody";
    button.ButtonAct();
    EXPECT_EQ(log.lines, (Lines{"PMButtonToStringVar: machine c has no string variable \"missing\"",
                                "PMButtonToStringVar: no machine on an object named \"nobody\""}));
}

}  // namespace
