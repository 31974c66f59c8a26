// The small scene components: the transition overlay hidden at start and shown and hidden with
// its text, the platform panel, and the cache clean-up each time it is enabled.

#include <gtest/gtest.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/resources/VelaResources.h"
#include "game/startup/CheckPlatform.h"
#include "game/startup/GCCollection.h"
#include "game/startup/SceneTransition.h"

namespace {

// Each test builds its objects by hand in an empty engine, so no scene file or start flow is
// involved.
class SceneComponents : public ::testing::Test {
protected:
    void frame() { engine.tick(1.0f / 60); }
    eng::Engine engine;
};

TEST_F(SceneComponents, TheTransitionHidesAtStartAndTurnsOnAndOffWithItsText) {
    auto& overlay = eng::GameObject::Create("Transition");
    auto& text = eng::GameObject::Create("Text", overlay.transform());
    // The instance is expected right after AddComponent, before a frame has run. The hiding is
    // checked after the first frame, so textObj has to be set in between.
    auto& transition = overlay.AddComponent<game::SceneTransition>();
    transition.textObj = &text;
    EXPECT_EQ(game::SceneTransition::Instance(), &transition);
    frame();
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_FALSE(text.activeSelf());
    transition.TurnOn();
    // activeInHierarchy also asks the parents. The text is a child of the overlay, so this holds
    // only when both objects are on.
    EXPECT_TRUE(overlay.activeInHierarchy());
    EXPECT_TRUE(text.activeInHierarchy());
    transition.TurnOff();
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_FALSE(text.activeSelf());
}

TEST_F(SceneComponents, ThePlatformPanelShowsGoogleFromTheStartAndIOSForAnyOtherEntry) {
    auto& google = eng::GameObject::Create("Google");
    auto& ios = eng::GameObject::Create("IOS");
    // Both panels begin in the opposite state to the expected one, so the first frame has to
    // change each of them for the test to pass.
    google.SetActive(false);
    auto& check = eng::GameObject::Create("Check").AddComponent<game::CheckPlatform>();
    check.googleTab = &google;
    check.IOSTab = &ios;
    frame();
    EXPECT_TRUE(google.activeSelf());
    EXPECT_FALSE(ios.activeSelf());
    // Entry 0 picks the Google panel. One value above it and one below show that the other panel
    // is not tied to entry 1.
    for (int entry : {1, -1}) {
        check.TabSelect(entry);
        EXPECT_FALSE(google.activeSelf()) << entry;
        EXPECT_TRUE(ios.activeSelf()) << entry;
    }
    check.TabSelect(0);
    EXPECT_TRUE(google.activeSelf());
}

TEST_F(SceneComponents, TheCleanUpEmptiesTheResourceCacheEachTimeItIsEnabled) {
    const std::string path = "materials/bs01";
    // The load and the cache check come first, because an empty cache would let the later
    // expectation pass without any clean-up.
    ASSERT_NE(game::VelaResources::Load(path, game::VelaResourceType::Material, "ui"), nullptr);
    ASSERT_TRUE(game::VelaResources::IsCached(path));
    auto& holder = eng::GameObject::Create("Clean Up");
    holder.AddComponent<game::GCCollection>();
    EXPECT_FALSE(game::VelaResources::IsCached(path));
    // The holder is switched off before the second load, so that switching it on is a real change
    // and enables the component again.
    holder.SetActive(false);
    game::VelaResources::Load(path, game::VelaResourceType::Material);
    holder.SetActive(true);
    EXPECT_FALSE(game::VelaResources::IsCached(path)) << "again on the next enabling";
}

}  // namespace
