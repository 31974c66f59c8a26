// The start scene's loader installs the stand-ins of the registered content, and the providers
// then find them by their ordinary names.

#include "ArtTestSupport.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "game/resources/SpriteProvider.h"
#include "game/resources/TemplateProvider.h"
#include "support/RealContent.h"

namespace {

TEST(StandInArtLoader, InstallsAtCreationAndTheProvidersResolveStandInNames) {
    // The result is dropped. The call is there for the registered content the loader installs
    // from, so it has to come before the start object wakes.
    testsupport::realContent();
    eng::registerRenderTypes();  // the templates' mesh components, without a renderer
    testing_store::LogCapture log;
    eng::Engine engine;
    eng::Resources res{eng::paths::dataDir()};
    auto& start = eng::GameObject::Create("Managers");
    // The object is switched off while its components are added and handed res, so that when
    // SetActive(true) wakes them the loader and both providers already point at the same
    // resources.
    start.SetActive(false);
    auto& loader = start.AddComponent<game::StandInArtLoader>();
    loader.useResources(res);
    auto& templates = start.AddComponent<game::TemplateProvider>();
    templates.useResources(res);
    auto& sprites = start.AddComponent<game::SpriteProvider>();
    sprites.useResources(res);
    start.SetActive(true);

    EXPECT_EQ(loader.installed(), res.standInCount());
    EXPECT_GT(loader.installed(), 100u);
    eng::GameObject* bow = templates.InstanceTemplate("items/bw03", game::InstanceOptions{});
    ASSERT_TRUE(bow);
    EXPECT_EQ(bow->name(), "bw03(clone)");
    EXPECT_TRUE(templates.GetTemplateObject("fields/bg05"));
    auto icon = sprites.GetSprite("opt-bullsEye");
    ASSERT_TRUE(icon);
    ASSERT_TRUE(icon->texture);
    EXPECT_EQ(icon->texture->width(), 128);
    EXPECT_EQ(sprites.GetSprite("opt-bullsEye"), icon) << "entered once found";
    // The folder part is dropped before the lookup, so "ui/rivals/rival-rv04" finds the sprite
    // "rival-rv04".
    EXPECT_EQ(sprites.GetSpriteIgnorePath("ui/rivals/rival-rv04")->name, "rival-rv04");
    EXPECT_FALSE(sprites.GetSprite("no-such-sprite"));
    EXPECT_FALSE(sprites.GetSprite("../sprites/item-bw01")) << "only plain names are looked up";
}

}  // namespace
