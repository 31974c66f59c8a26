/*
 * Checks the scene's registry of named objects: how it is filled, how it hands objects out by
 * name, and how start, quit, kill and disable reach the objects under a name. The registry
 * collects its lists when its holder becomes active, so the helper builds it switched off and
 * fills it first. Results are read from the objects' active flags and from the calls OpenClose
 * noted. The last test drives the registry through a state machine's actions, without passing it
 * to the machine.
 */
#include "ResourcesTestSupport.h"
#include "engine/fsm/FsmActions.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachineComponent.h"
#include "game/resources/SceneObjectProvider.h"

namespace {

using eng::GameObject;
using game::SceneObjectProvider;
using resources_test::Lines;

class Registry : public resources_test::ResourcesTest {
protected:
    // A registry whose prepared objects are the given ones, plus the children of an anchor.
    SceneObjectProvider& registry(std::vector<GameObject*> prepared, GameObject* anchor = nullptr) {
        auto& holder = GameObject::Create("registry");
        // On an active holder the component would be created before its lists are filled, and
        // would register nothing.
        holder.SetActive(false);
        auto& r = holder.AddComponent<SceneObjectProvider>();
        for (GameObject* o : prepared)
            r.preparedObjects.emplace_back(o);
        if (anchor) r.grabAnchor.emplace_back(anchor);
        holder.SetActive(true);  // registers at creation
        return r;
    }
};

TEST_F(Registry, GetObjectRotatesThroughTheObjectsOfANameInRegistrationOrder) {
    auto& a = GameObject::Create("dlg");
    auto& b = GameObject::Create("dlg");
    auto& anchor = GameObject::Create("anchor");
    auto& c = GameObject::Create("dlg", anchor.transform());
    GameObject::Create("", anchor.transform());  // nameless: ignored
    // `a` is listed twice to show that repeats are dropped, and `c` is not listed at all: it joins
    // only as a child of the anchor.
    auto& r = registry({&a, &b, &a}, &anchor);

    EXPECT_EQ(r.GetObjectList("dlg"), (std::vector<GameObject*>{&a, &b, &c})) << "no repeats";
    EXPECT_EQ(r.objectStock.count(""), 0u);
    std::vector<GameObject*> got;
    // Four takes from three objects: the last one wraps round to `a`.
    for (int i = 0; i < 4; ++i)
        got.push_back(r.GetObject("dlg"));
    EXPECT_EQ(got, (std::vector<GameObject*>{&a, &b, &c, &a}));
    EXPECT_EQ(r.GetObject("missing"), nullptr);

    // The next in turn would be `b`. It is removed by a call, while `a` drops out just by being
    // destroyed, and the rotation has to carry on over the one object left.
    r.RemoveObject(&b);
    eng::Destroy(a);
    frames(1);
    EXPECT_EQ(r.GetObjectList("dlg"), (std::vector<GameObject*>{&c})) << "removed and destroyed are gone";
    EXPECT_EQ(r.GetObject("dlg"), &c);
    EXPECT_EQ(r.GetObject("dlg"), &c);
}

TEST_F(Registry, TheFirstRegistryOfASceneIsTheInstanceAndASecondRemovesItself) {
    auto& first = registry({});
    auto& otherHolder = GameObject::Create("second");
    // A neighbour on the same object, to show that the second registry removes only its own
    // component and not the object.
    auto& keep = otherHolder.AddComponent<resources_test::OpenClose>();
    otherHolder.AddComponent<SceneObjectProvider>();
    frames(1);
    EXPECT_EQ(SceneObjectProvider::Instance(), &first);
    EXPECT_EQ(otherHolder.GetComponent<SceneObjectProvider>(), nullptr);
    EXPECT_EQ(otherHolder.GetComponent<resources_test::OpenClose>(), &keep) << "its object stays whole";
    EXPECT_EQ(eng::NamedObjectHost::current(), &first);

    // The second registry is already gone, so nobody takes over and both lookups must be null.
    eng::Destroy(first.gameObject());
    frames(1);
    EXPECT_EQ(SceneObjectProvider::Instance(), nullptr);
    EXPECT_EQ(eng::NamedObjectHost::current(), nullptr);
}

TEST_F(Registry, StartQuitKillAndDisableByNameActOnEveryObjectOfThatName) {
    // Three objects share the name: one without hooks, one with them and one with the exception
    // tag. The first and last begin switched off, so that a start reaching them would show.
    auto& plain = GameObject::Create("popup");
    auto& hooked = GameObject::Create("popup");
    hooked.AddComponent<resources_test::OpenClose>().label = "hooked";
    auto& excepted = GameObject::Create("popup");
    excepted.setTag(game::kExceptTag);
    plain.SetActive(false);
    excepted.SetActive(false);
    auto& r = registry({&plain, &hooked, &excepted});

    r.StartupObject("popup");
    r.StartupObject("popup", eng::Value(7));
    r.StartupObject("nobody");
    EXPECT_TRUE(plain.activeSelf()) << "no hooks: activated";
    EXPECT_FALSE(excepted.activeSelf()) << "GOPExcept is never touched";
    EXPECT_EQ(takeCalls(), (Lines{"hooked.Startup", "hooked.Startup 7"}));

    // Switched on first, so that a quit or disable that wrongly reached it would show.
    excepted.SetActive(true);
    // An object without hooks is switched off; one with hooks only has its Quit called. OpenClose
    // merely notes the call, so it stays active.
    r.QuitObject("popup");
    r.DisableObject("nobody");
    EXPECT_FALSE(plain.activeSelf());
    EXPECT_TRUE(hooked.activeSelf()) << "its own Quit decides";
    EXPECT_TRUE(excepted.activeSelf());
    EXPECT_EQ(takeCalls(), (Lines{"hooked.Quit"}));

    // Disabling goes past the hooks: the hooked object is switched off, and the next take shows no
    // Quit noted.
    r.DisableObject("popup");
    EXPECT_FALSE(hooked.activeSelf());
    EXPECT_TRUE(excepted.activeSelf());

    plain.SetActive(true);
    r.KillObject("popup");
    EXPECT_EQ(takeCalls(), (Lines{"hooked.Kill"}));
    // The destruction is not immediate, so frames pass before the list is read. The hooked object
    // stays listed although it is inactive, because its Kill only notes the call.
    frames(2);
    EXPECT_EQ(r.GetObjectList("popup"), (std::vector<GameObject*>{&hooked, &excepted}))
        << "the plain one destroyed, a moment later";
}

TEST_F(Registry, ChildFormsAndTheAllActiveFormsHonourTheirExceptions) {
    auto& menu = GameObject::Create("menu");
    auto& item = GameObject::Create("item", menu.transform());
    auto& shield = GameObject::Create("shield", menu.transform());
    shield.setTag(game::kExceptTag);
    auto& hud = GameObject::Create("hud");
    // Both the parent and the child begin switched off, so the child form has to activate each of
    // them.
    item.SetActive(false);
    menu.SetActive(false);
    auto& r = registry({&menu, &hud});

    r.StartupChildObject("menu");
    EXPECT_TRUE(menu.activeSelf());
    EXPECT_TRUE(item.activeSelf());
    r.QuitChildObject("menu");
    EXPECT_FALSE(item.activeSelf());
    // Its own flag stays on although its parent is now off; activeSelf() does not look at the
    // parent.
    EXPECT_TRUE(shield.activeSelf());
    EXPECT_FALSE(menu.activeSelf());

    menu.SetActive(true);
    // Exceptions are given by name: `hud` is spared here, and the call after it, without
    // exceptions, switches it off.
    r.DisableAllActivedObject({"hud"});
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_TRUE(hud.activeSelf());
    r.QuitAllActivedObject();
    EXPECT_FALSE(hud.activeSelf());
}

TEST_F(Registry, MachinesAreRegisteredUnderTheirObjectsName) {
    auto graph = eng::FsmGraph::parse(R"({"states": [{"name": "idle"}]})", "storyboard.json");
    auto& machineObject = GameObject::Create("storyboard");
    auto& machine = machineObject.AddComponent<eng::StateMachineComponent>(graph);
    auto& holder = GameObject::Create("registry");
    holder.SetActive(false);
    // The holder is still off here for the same reason as in the helper: the list must be filled
    // before the registry collects it.
    holder.AddComponent<SceneObjectProvider>().preparedFSM.emplace_back(&machine);
    holder.SetActive(true);
    frames(1);
    auto& r = *SceneObjectProvider::Instance();
    EXPECT_EQ(r.GetFSM("storyboard"), machine.machine());
    EXPECT_EQ(r.GetFSM("other"), nullptr);
    eng::Destroy(machineObject);
    frames(1);
    EXPECT_EQ(r.GetFSM("storyboard"), nullptr) << "a destroyed machine is not handed out";
}

TEST_F(Registry, TheMachinesStartAndKillObjectsThroughTheRegistry) {
    // The actions are registered before the graph that names StartObject and KillObject is parsed.
    eng::registerFsmActions();
    auto& popup = GameObject::Create("popup");
    popup.SetActive(false);
    auto& door = GameObject::Create("door");
    door.AddComponent<resources_test::OpenClose>().label = "door";
    // The result is dropped on purpose: the actions have to find the registry by themselves.
    registry({&popup, &door});
    // Entering "open" starts both objects, the door with an argument; CLOSE leads to "closed",
    // which kills both.
    auto graph = eng::FsmGraph::parse(R"({
      "events": ["CLOSE"],
      "states": [{"name": "open", "actions": [{"action": "StartObject", "name": "popup"},
                                              {"action": "StartObject", "name": "door", "arg": "wide"}],
                  "transitions": {"CLOSE": "closed"}},
                 {"name": "closed", "actions": [{"action": "KillObject", "name": "popup"},
                                                {"action": "KillObject", "name": "door"}]}]
    })",
                                      "storyboard.json");
    auto& m = GameObject::Create("storyboard").AddComponent<eng::StateMachineComponent>(graph);
    frames(1);
    EXPECT_TRUE(popup.activeSelf());
    // A text argument is noted with its quotes, unlike the number 7 in the earlier test.
    EXPECT_EQ(takeCalls(), (Lines{"door.Startup \"wide\""}));

    m.SendEvent("CLOSE");
    // Leaves time for the change of state and for the delayed destruction of the popup.
    frames(2);
    EXPECT_EQ(takeCalls(), (Lines{"door.Kill"}));
    EXPECT_EQ(GameObject::Find("popup"), nullptr) << "destroyed";
    // Still there, because an object with hooks is left to its own Kill, which here only notes the
    // call.
    EXPECT_EQ(GameObject::Find("door"), &door);
}

}  // namespace
