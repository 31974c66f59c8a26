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
    EXPECT_EQ(sprites.GetSpriteIgnorePath("ui/shop/goldBig"), sprites.GetSprite("goldBig"));
    EXPECT_EQ(sprites.GetSpriteIgnorePath("arrow")->path, "images/arrow.png");
    EXPECT_EQ(sprites.GetSprite("silver"), nullptr);
    EXPECT_EQ(sprites.GetSpriteIgnorePath("ui/"), nullptr);
    sprites.InsertSprite(nullptr);
    EXPECT_EQ(sprites.spriteStock.size(), 2u);
}

}  // namespace
