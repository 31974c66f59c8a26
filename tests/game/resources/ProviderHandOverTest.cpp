// The start scene's providers survive every load but give way to a play scene's own; once that
// scene is gone they serve again, so a later scene without providers still finds them.

#include <gtest/gtest.h>

#include "ResourcesTestSupport.h"
#include "engine/fsm/FsmHosts.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Spawners.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/resources/SpriteProvider.h"
#include "game/resources/TemplateProvider.h"

namespace resources_test {
namespace {

// One scene's set of providers. The pointers are null until that scene's builder has run, so a set
// is compared only after its scene was loaded.
struct Providers {
    game::TemplateProvider* templates = nullptr;
    game::SpriteProvider* sprites = nullptr;
    game::SceneObjectProvider* objects = nullptr;
};

// All three sit on one object, so keeping or destroying that object keeps or destroys the whole
// set.
Providers make(const std::string& name) {
    auto& o = eng::GameObject::Create(name);
    return {&o.AddComponent<game::TemplateProvider>(), &o.AddComponent<game::SpriteProvider>(),
            &o.AddComponent<game::SceneObjectProvider>()};
}

// The template provider answers in three roles and the object provider in two. Comparing every
// role catches a hand-over that moves only some of them.
void expectServing(const Providers& p, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(game::TemplateProvider::Instance(), p.templates);
    EXPECT_EQ(game::TemplateSpawner::current(), p.templates);
    EXPECT_EQ(game::PoolSpawner::current(), p.templates);
    EXPECT_EQ(game::SpriteProvider::Instance(), p.sprites);
    EXPECT_EQ(game::SceneObjectProvider::Instance(), p.objects);
    EXPECT_EQ(eng::NamedObjectHost::current(), p.objects);
}

TEST_F(ResourcesTest, TheSurvivingProvidersServeAgainOnceAPlaySceneWithItsOwnIsGone) {
    Providers start, field, second;
    auto& scenes = engine.scenes();
    // The builders write into the locals above by reference, so each load of a scene refreshes its
    // set.
    scenes.registerScene(0, "Start", [&](eng::Scene&) {
        start = make("Managers");
        eng::DontDestroyOnLoad(start.templates->gameObject());
    });
    scenes.registerScene(1, "Field", [&](eng::Scene&) { field = make("Field Providers"); });
    scenes.registerScene(2, "Field2", [&](eng::Scene&) { second = make("Field Providers"); });
    scenes.registerScene(3, "Room", [](eng::Scene&) { eng::GameObject::Create("Nothing to provide"); });

    scenes.LoadScene(0);
    expectServing(start, "the start scene");
    scenes.LoadScene(1);
    expectServing(field, "a field with its own");
    scenes.LoadScene(2);
    expectServing(second, "a field after a field");
    scenes.LoadScene(3);
    // Nothing in this scene takes over, so the start set has to come back as the field's set goes;
    // a frame is allowed for that.
    frames(1);
    expectServing(start, "a scene without providers");
    // The builder runs again and overwrites `field`, whose earlier pointers belonged to the scene
    // that was unloaded.
    scenes.LoadScene(1);
    expectServing(field, "the field again");
}

}  // namespace
}  // namespace resources_test
