/*
 * Checks when the engine calls the hooks of components, from create and enable through the updates
 * to disable and destroy. Each Recorder writes its label and the hook's name to a shared log, and
 * can run a function given by the test inside a hook, which is how objects get made or destroyed
 * in the middle of a frame. log.take() hands over the lines and empties the log, so a comparison
 * covers only what happened since the last take. Update lines appear only while withUpdates is
 * set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SceneTestSupport.h"

namespace {

using eng::GameObject;
using eng::Ref;
using scene_test::Lines;
using scene_test::Recorder;

class Lifecycle : public scene_test::SceneTest {
protected:
    Recorder& add(GameObject& o, const std::string& label) { return o.AddComponent<Recorder>(log, label); }
};

// The whole life of two scenes: objects made during create and enable, a survivor, a destroy
// asked for during update, and a scene switch asked for by a component of the old scene.
TEST_F(Lifecycle, HooksRunInOrderAcrossSceneLoads) {
    auto& scenes = engine.scenes();
    Ref<GameObject> manager, a, b, c;
    scenes.registerScene(0, "Start", [&](eng::Scene&) {
        auto& m = GameObject::Create("Manager");
        // While a scene is being built, create and enable hooks run after add() has returned;
        // otherwise atCreate would be set too late to have an effect.
        add(m, "Manager").atCreate = [&m] { eng::DontDestroyOnLoad(m); };
        manager = &m;
        auto& objA = GameObject::Create("A");
        add(objA, "A").atCreate = [&, o = &objA] { add(*o, "A2"); };
        a = &objA;
        auto& objB = GameObject::Create("B");
        add(objB, "B").atEnable = [&] {
            auto& objC = GameObject::Create("C");
            add(objC, "C");
            c = &objC;
        };
        b = &objB;
        // Never active, so its component never gets its create hook and adds no line, not even
        // when its scene is unloaded.
        auto& hidden = GameObject::Create("Hidden");
        hidden.SetActive(false);
        add(hidden, "Hidden");
    });
    scenes.registerScene(1, "Play", [&](eng::Scene&) { add(GameObject::Create("P"), "P"); });
    scenes.addSceneLoadedListener([&](eng::Scene& s) { log.add("loaded:" + s.name()); });

    scenes.LoadScene(0);
    // A2 is made inside A's create hook and gets through its own create and enable before A is
    // enabled.
    EXPECT_EQ(log.take(),
              (Lines{"Manager:create", "Manager:enable", "A:create", "A2:create", "A2:enable", "A:enable",
                     "B:create", "B:enable", "C:create", "C:enable", "loaded:Start"}));
    EXPECT_EQ(scenes.activeSceneName(), "Start");

    log.withUpdates = true;
    frames(1);
    // Start and updates follow the order of enabling, not of adding: A2 was enabled before A, and
    // B before C, which was made in B's enable hook.
    EXPECT_EQ(log.take(), (Lines{"Manager:start", "A2:start", "A:start", "B:start", "C:start",
                                 "Manager:update", "A2:update", "A:update", "B:update", "C:update",
                                 "Manager:late", "A2:late", "A:late", "B:late", "C:late"}));
    log.withUpdates = false;

    // Destroyed during update: B still finishes this frame, then goes at its end.
    a->GetComponent<Recorder>()->atUpdate = [&] { eng::Destroy(b.get()); };
    frames(1);
    EXPECT_EQ(log.take(), (Lines{"B:disable", "B:destroy"}));
    EXPECT_FALSE(b);

    // A scene load asked for from inside the old scene runs at the end of the frame.
    a->GetComponent<Recorder>()->atUpdate = [&] {
        scenes.LoadScene("Play");
        log.add("asked");
    };
    frames(1);
    // Objects go one after the other, with an object's disables before its destroys. B is already
    // gone, and Manager, now in the persistent scene, is passed over.
    EXPECT_EQ(log.take(), (Lines{"asked", "A:disable", "A2:disable", "A:destroy", "A2:destroy", "C:disable",
                                 "C:destroy", "P:create", "P:enable", "loaded:Play"}));
    EXPECT_FALSE(a);
    EXPECT_FALSE(c);
    ASSERT_TRUE(manager);
    EXPECT_EQ(&manager->scene(), &engine.world().persistentScene());
    EXPECT_EQ(scenes.activeSceneName(), "Play");
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);

    frames(1);
    EXPECT_EQ(log.take(), (Lines{"P:start"}));
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(Lifecycle, AComponentAddedAtRunTimeStartsBeforeItsFirstUpdate) {
    auto& host = GameObject::Create("Host");
    log.withUpdates = true;
    Recorder* late = nullptr;
    add(host, "First").atUpdate = [&] {
        if (!late) late = &add(host, "Late");
    };
    frames(1);
    // Late is created and enabled on the spot, but until it has started it gets neither update nor
    // late update, so it sits out the rest of this frame.
    EXPECT_EQ(log.take(), (Lines{"First:create", "First:enable", "First:start", "First:update", "Late:create",
                                 "Late:enable", "First:late"}));
    frames(1);
    EXPECT_EQ(log.take(), (Lines{"Late:start", "First:update", "Late:update", "First:late", "Late:late"}));
}

TEST_F(Lifecycle, InactiveObjectsWaitForActivationAndDisabledComponentsForEnabling) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", parent.transform());
    parent.SetActive(false);
    auto& r = add(child, "R");
    r.setEnabled(false);
    frames(1);
    EXPECT_TRUE(log.take().empty());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);  // created now, but not enabled
    EXPECT_EQ(log.take(), (Lines{"R:create"}));
    r.setEnabled(true);
    EXPECT_EQ(log.take(), (Lines{"R:enable"}));
    frames(1);
    EXPECT_EQ(log.take(), (Lines{"R:start"}));

    parent.SetActive(false);
    parent.SetActive(true);
    r.setEnabled(false);
    // Switching the parent off and on disables and enables R again but does not create it twice.
    EXPECT_EQ(log.take(), (Lines{"R:disable", "R:enable", "R:disable"}));
    // Moving under an inactive parent deactivates as well.
    r.setEnabled(true);
    auto& off = GameObject::Create("Off");
    off.SetActive(false);
    child.transform().SetParent(&off.transform());
    EXPECT_EQ(log.take(), (Lines{"R:enable", "R:disable"}));
    EXPECT_FALSE(r.isActiveAndEnabled());
}

TEST_F(Lifecycle, DestroyRunsDisableThenDestroyForTheWholeSubtreeAtTheEndOfTheFrame) {
    auto& root = GameObject::Create("Root");
    add(root, "Root");
    auto& kid = GameObject::Create("Kid", root.transform());
    add(kid, "Kid");
    auto& grandkid = GameObject::Create("Grandkid", kid.transform());
    add(grandkid, "Grandkid");
    auto& other = recorded("Other");
    frames(1);
    log.take();

    Ref<GameObject> refRoot = &root, refGrandkid = &grandkid;
    Ref<Recorder> refRecorder = root.GetComponent<Recorder>();
    eng::Destroy(root);
    eng::Destroy(root);    // twice is once
    EXPECT_TRUE(refRoot);  // not before the end of the frame
    frames(1);
    // The disables run through the whole subtree, parents first, before the first destroy, so no
    // destroy hook meets a part of the subtree that is still enabled.
    EXPECT_EQ(log.take(), (Lines{"Root:disable", "Kid:disable", "Grandkid:disable", "Root:destroy",
                                 "Kid:destroy", "Grandkid:destroy"}));
    EXPECT_FALSE(refRoot);
    EXPECT_FALSE(refGrandkid);
    EXPECT_FALSE(refRecorder);
    EXPECT_EQ(engine.world().objectCount(), 1u);

    // A single component goes on its own; the object stays.
    Ref<Recorder> lone = other.GetComponent<Recorder>();
    eng::Destroy(lone.get());
    frames(1);
    EXPECT_EQ(log.take(), (Lines{"Other:disable", "Other:destroy"}));
    EXPECT_FALSE(lone);
    EXPECT_EQ(other.componentCount(), 1u);
}

TEST_F(Lifecycle, DelayedDestroyCountsGameSeconds) {
    Ref<GameObject> o = &recorded("Timed");
    eng::Destroy(o.get(), 1.0f);
    // Three frames of 0.25 s make 0.75 s, short of 1. The ten frames at time scale 0 add nothing,
    // and one more of 0.25 s reaches exactly 1, which is enough.
    frames(3, 0.25f);
    EXPECT_TRUE(o);
    engine.time().setTimeScale(0);  // game time stands still, and so does the countdown
    frames(10, 0.25f);
    EXPECT_TRUE(o);
    engine.time().setTimeScale(1);
    frames(1, 0.25f);
    EXPECT_FALSE(o);
}

TEST_F(Lifecycle, DestroyRejectsWhatCannotGoAlone) {
    auto& o = GameObject::Create("O");
    EXPECT_THROW(eng::Destroy(o.transform()), std::invalid_argument);
    EXPECT_THROW(eng::Destroy(o, std::nanf("")), std::invalid_argument);
    EXPECT_NO_THROW(eng::Destroy(nullptr));
    // Only a root object can be kept across scene loads, and Kid has a parent. Kid exists all the
    // same: the next line takes it as GetChild(0) to try putting an object below its own child.
    EXPECT_THROW(eng::DontDestroyOnLoad(GameObject::Create("Kid", o.transform())), std::invalid_argument);
    EXPECT_THROW(o.transform().SetParent(&o.transform().GetChild(0)), std::invalid_argument);
}

TEST_F(Lifecycle, HooksCannotResurrectOrExtendWhatIsBeingDestroyed) {
    auto& o = GameObject::Create("Dying");
    auto& r = add(o, "Dying");
    r.atDestroy = [&] {
        EXPECT_THROW(add(o, "Late"), std::logic_error);
        EXPECT_THROW(GameObject::Create("Orphan", o.transform()), std::logic_error);
        EXPECT_THROW(o.transform().SetParent(&GameObject::Create("Elsewhere").transform()), std::logic_error);
    };
    r.atDisable = [&] {
        // No effect: it is going.
        r.setEnabled(false);
        r.setEnabled(true);
    };
    eng::Destroy(o);
    frames(1);
    // The two setEnabled calls in atDisable leave no line: there is one disable and no second
    // enable.
    EXPECT_EQ(log.take(),
              (Lines{"Dying:create", "Dying:enable", "Dying:start", "Dying:disable", "Dying:destroy"}));
}

TEST_F(Lifecycle, AThrowingHookIsLoggedWithItsObjectAndTheFrameGoesOn) {
    auto& bad = GameObject::Create("Faulty");
    add(bad, "Faulty").atUpdate = [] { throw std::runtime_error("boom"); };
    log.withUpdates = true;
    recorded("Fine");
    frames(1);
    // Fine was made after Faulty, so its update shows that the same frame carried on past the
    // exception.
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Fine:update"), log.lines.end());
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("onUpdate of 'Faulty'"), std::string::npos);
    EXPECT_NE(errors.lines[0].find("boom"), std::string::npos);
}

TEST(EngineShutdown, DestroysEverythingWithItsHooks) {
    // Declared outside the block, since the hooks still write to it while the engine is destroyed.
    scene_test::HookLog log;
    {
        eng::Engine engine;
        GameObject::Create("Last").AddComponent<Recorder>(log, "Last");
        auto& kept = GameObject::Create("Kept");
        kept.AddComponent<Recorder>(log, "Kept");
        eng::DontDestroyOnLoad(kept);
        // Only one engine may exist at a time, which is also why this test does without the
        // fixture and its engine.
        EXPECT_THROW(eng::Engine(), std::logic_error);
    }
    EXPECT_FALSE(eng::Engine::exists());
    // Kept was made second but goes first: the persistent scene is emptied before the active one.
    EXPECT_EQ(log.lines, (Lines{"Last:create", "Last:enable", "Kept:create", "Kept:enable", "Kept:disable",
                                "Kept:destroy", "Last:disable", "Last:destroy"}));
}

}  // namespace
