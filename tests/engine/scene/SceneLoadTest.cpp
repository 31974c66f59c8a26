/*
 * Loads scenes at once and over several frames and checks the order in which old objects go and
 * new ones wake. The fixture registers three scenes whose builders create one recorded object
 * each, so the hook log shows the whole switch. Failing builders, refused registrations,
 * survivors, and loads or objects requested in the middle of a switch are covered as well.
 * Throughout, the old scene stays active until the new one is fully built.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/Routine.h"

namespace {

using eng::GameObject;
using eng::Ref;
using scene_test::Lines;
using scene_test::Recorder;

class SceneLoads : public scene_test::SceneTest {
protected:
    // Each test begins after one frame, with TitleObject started and an empty log. The builders
    // use scenes, which is declared further down but is bound before this body runs.
    SceneLoads() {
        scenes.registerScene(0, "Title", [this](eng::Scene&) { recorded("TitleObject"); });
        scenes.registerScene(1, "Field", [this](eng::Scene&) { recorded("FieldObject"); });
        // Creates an object before it throws, so that there is something half-built to clean up.
        scenes.registerScene(2, "Broken", [this](eng::Scene&) {
            recorded("Half");
            throw std::runtime_error("bad scene data");
        });
        scenes.LoadScene("Title");
        frames(1);
        log.take();
    }
    eng::SceneManager& scenes = engine.scenes();
};

class Waiter : public eng::Component {};

TEST_F(SceneLoads, AnAsyncLoadReportsProgressAndSwitchesWhenDone) {
    std::uint64_t resumedIn = 0;
    auto wait = [](std::shared_ptr<eng::AsyncOperation> op, std::uint64_t& at) -> eng::Routine {
        co_await op;
        at = eng::Engine::current().time().frameCount();
    };
    auto op = scenes.LoadSceneAsync("Field");
    auto& waiter = GameObject::Create("Waiter").AddComponent<Waiter>();
    // The waiting routine lives on this component, so its object has to survive the switch that it
    // waits for.
    eng::DontDestroyOnLoad(waiter.gameObject());
    waiter.StartCoroutine(wait(op, resumedIn));
    EXPECT_TRUE(scenes.isLoading());
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0);

    frames(1);  // frame 2: the new scene is built, not yet switched in
    // Progress stops at 0.9 while the scene is built but not yet active; 1 is kept for the
    // finished switch.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes.activeSceneName(), "Title");
    EXPECT_TRUE(log.take().empty()) << "no hook runs in a scene being built";
    EXPECT_EQ(GameObject::Find("FieldObject"), nullptr);

    frames(1);  // frame 3: switched
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FLOAT_EQ(op->progress(), 1);
    EXPECT_FALSE(scenes.isLoading());
    EXPECT_EQ(scenes.activeSceneName(), "Field");
    EXPECT_EQ(log.take(), (Lines{"TitleObject:disable", "TitleObject:destroy", "FieldObject:create",
                                 "FieldObject:enable"}));
    // The switch comes too late in frame 3 for the waiting routine, which sees the result when it
    // is next resumed, in frame 4.
    EXPECT_EQ(resumedIn, 0u);
    frames(1);
    EXPECT_EQ(resumedIn, 4u);
    EXPECT_EQ(log.take(), (Lines{"FieldObject:start"}));
}

TEST_F(SceneLoads, AFailingBuilderLeavesTheOldSceneAsItWas) {
    EXPECT_THROW(
        {
            try {
                scenes.LoadScene(2);
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("'Broken'"), std::string::npos);
                EXPECT_NE(std::string(e.what()).find("bad scene data"), std::string::npos);
                // Throws the same exception again after its text has been checked, so that the
                // outer macro can check its type.
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(scenes.activeSceneName(), "Title");
    EXPECT_NE(GameObject::Find("TitleObject"), nullptr);
    // Only TitleObject is left; the object that the builder made before failing is not counted.
    EXPECT_EQ(engine.world().objectCount(), 1u) << "the half-built scene is gone";

    // The asynchronous load does not throw at the caller. It finishes after the usual two frames,
    // with the error kept in the operation and logged once.
    auto op = scenes.LoadSceneAsync("Broken");
    frames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_NE(op->error().find("bad scene data"), std::string::npos);
    EXPECT_FALSE(scenes.isLoading());
    EXPECT_EQ(scenes.activeSceneName(), "Title");
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(SceneLoads, UnknownOrDuplicateScenesAreErrors) {
    EXPECT_THROW(scenes.LoadScene(7), std::invalid_argument);
    EXPECT_THROW(scenes.LoadScene("Nowhere"), std::invalid_argument);
    EXPECT_THROW(scenes.LoadSceneAsync("Nowhere"), std::invalid_argument);
    // The refusals in turn: an index already taken, a name already taken, a negative index and a
    // missing builder. None of them may change the count of 3 checked below.
    EXPECT_THROW(scenes.registerScene(0, "Other", [](eng::Scene&) {}), std::invalid_argument);
    EXPECT_THROW(scenes.registerScene(5, "Title", [](eng::Scene&) {}), std::invalid_argument);
    EXPECT_THROW(scenes.registerScene(-1, "Neg", [](eng::Scene&) {}), std::invalid_argument);
    EXPECT_THROW(scenes.registerScene(6, "Empty", nullptr), std::invalid_argument);
    EXPECT_EQ(scenes.sceneCountInBuildSettings(), 3u);
    EXPECT_FALSE(scenes.isLoading());
}

TEST_F(SceneLoads, WhatTheOldSceneMakesWhileGoingLandsInTheNewOne) {
    auto& r = *GameObject::Find("TitleObject")->GetComponent<Recorder>();
    // Runs inside the destroy hook, that is, in the middle of the switch. The new object has to
    // wait until the scene being loaded has woken up, so its lines come last, and it then belongs
    // to that scene.
    r.atDestroy = [this] { recorded("Leftover"); };
    scenes.LoadScene("Field");
    EXPECT_EQ(log.take(), (Lines{"TitleObject:disable", "TitleObject:destroy", "FieldObject:create",
                                 "FieldObject:enable", "Leftover:create", "Leftover:enable"}));
    GameObject* leftover = GameObject::Find("Leftover");
    ASSERT_NE(leftover, nullptr);
    EXPECT_EQ(leftover->scene().name(), "Field");
}

TEST_F(SceneLoads, SurvivorsLiveThroughEveryLoadAndListenersCanLeave) {
    Ref<GameObject> survivor = &recorded("Survivor");
    eng::DontDestroyOnLoad(*survivor);
    int heard = 0;
    const int id = scenes.addSceneLoadedListener([&](eng::Scene&) { ++heard; });
    scenes.LoadScene("Field");
    scenes.LoadScene("Title");
    // Removed after two of the three loads, so heard stays at 2.
    scenes.removeSceneLoadedListener(id);
    scenes.LoadScene("Field");
    EXPECT_EQ(heard, 2);
    ASSERT_TRUE(survivor);
    // The pattern matches both "Survivor:disable" and "Survivor:destroy", so neither may have
    // happened in any of the loads.
    for (const std::string& line : log.take())
        EXPECT_EQ(line.find("Survivor:d"), std::string::npos) << line;
}

TEST_F(SceneLoads, ALoadAskedForByABuilderWaitsForTheEndOfTheFrame) {
    scenes.registerScene(3, "Redirect", [this](eng::Scene&) {
        recorded("Gate");
        // This cannot run at once, because the scene that asks for it is still being built. The
        // request is kept, Redirect becomes active first, and the second switch follows in the
        // next frame.
        scenes.LoadScene("Field");
    });
    scenes.LoadScene("Redirect");
    EXPECT_EQ(scenes.activeSceneName(), "Redirect");
    EXPECT_TRUE(scenes.isLoading());
    frames(1);
    EXPECT_EQ(scenes.activeSceneName(), "Field");
    // Gate gets its start before it goes, since the frame runs first and the switch comes at its
    // end. FieldObject has no start line yet, because that waits for another frame.
    EXPECT_EQ(log.take(),
              (Lines{"TitleObject:disable", "TitleObject:destroy", "Gate:create", "Gate:enable", "Gate:start",
                     "Gate:disable", "Gate:destroy", "FieldObject:create", "FieldObject:enable"}));
}

}  // namespace
