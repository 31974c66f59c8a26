/*
 * Checks how a sprite provider turns a list of image paths into look-ups by bare name, and when it
 * turns to the resources for a name outside the list. Each test fills the list while the object is
 * off, because switching it on builds the stock that the look-ups read. The resources are handed
 * over before that too, so that the listed files can be read with their textures.
 */
#include <algorithm>

#include "ResourcesTestSupport.h"
#include "game/resources/SpriteProvider.h"

namespace {

using eng::GameObject;
using game::SpriteProvider;

class Sprites : public resources_test::ResourcesTest {};

TEST_F(Sprites, ImagesAreFoundByNameWithOrWithoutTheirFolders) {
    auto& holder = GameObject::Create("sprites");
    holder.SetActive(false);
    auto& sprites = holder.AddComponent<SpriteProvider>();
    sprites.preparedSprite = {"images/coins/goldBig.png", "images/old/goldBig.png", "images/arrow.png"};
    holder.SetActive(true);

    ASSERT_NE(sprites.GetSprite("goldBig"), nullptr);
    EXPECT_EQ(sprites.GetSprite("goldBig")->path, "images/old/goldBig.png") << "the later one replaces";
    // Everything up to the last slash is cut off, so "ui/shop/goldBig" asks for "goldBig". "ui/"
    // leaves an empty name and finds nothing.
    EXPECT_EQ(sprites.GetSpriteIgnorePath("ui/shop/goldBig"), sprites.GetSprite("goldBig"));
    EXPECT_EQ(sprites.GetSpriteIgnorePath("arrow")->path, "images/arrow.png");
    EXPECT_EQ(sprites.GetSprite("silver"), nullptr);
    EXPECT_EQ(sprites.GetSpriteIgnorePath("ui/"), nullptr);
    sprites.InsertSprite(nullptr);
    // Three paths give two names, and the null insert adds no entry.
    EXPECT_EQ(sprites.spriteStock.size(), 2u);
}

// Each image carries its texture: listed files are read at creation, and a name that is not
// listed is found as sprites/<name>.png among the resources, here stand-ins made in code.
TEST_F(Sprites, ImagesCarryTheirTextureAndUnlistedNamesAreLookedUpAmongTheResources) {
    // The colour is captured by value because the inner function makes the texture later, when the
    // file is asked for.
    auto square = [](glm::vec4 c) { return [c] { return eng::Texture("t", eng::Image(4, 4, c)); }; };
    files.provide<eng::Texture>("images/coin.png", square({1, 0.8f, 0, 1}));
    files.provide<eng::Texture>("sprites/badge.png", square({0, 0, 1, 1}));
    auto& holder = GameObject::Create("sprites");
    holder.SetActive(false);
    auto& sprites = holder.AddComponent<SpriteProvider>();
    sprites.useResources(files);
    sprites.preparedSprite = {"images/coin.png", "images/missing.png"};
    holder.SetActive(true);

    ASSERT_TRUE(sprites.GetSprite("coin")->texture);
    EXPECT_EQ(sprites.GetSprite("coin")->texture->image().pixel(0, 0), glm::vec4(1, 0.8f, 0, 1));
    ASSERT_TRUE(sprites.GetSprite("missing")) << "listed, so known by name";
    EXPECT_FALSE(sprites.GetSprite("missing")->texture);
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& l) {
        return l.find("images/missing.png") != std::string::npos;
    }));

    auto badge = sprites.GetSprite("badge");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->path, "sprites/badge.png");
    EXPECT_EQ(badge->texture->image().pixel(3, 3), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(sprites.GetSpriteIgnorePath("shop/badge"), badge);
    // Only bare names are looked up. "../sprites/badge" would form a path leading back to the
    // provided file, and still gives nothing.
    for (const char* name : {"nothing", "", "../sprites/badge", "sprites/badge"})
        EXPECT_FALSE(sprites.GetSprite(name)) << name;
}

}  // namespace
