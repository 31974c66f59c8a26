// The outfits on the stand-in models, dressed by the names of their parts: the equipped bow,
// arrow and quiver models at their points, the glove's material on the drawing hand, the bow
// string's material on the bow, and the string's pull point put back.

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/render/MeshRenderer.h"
#include "game/shop/BowOutfit.h"
#include "game/shop/CharOutfit.h"

namespace shop_test {
namespace {

using game::ItemType;

class OutfitTest : public Shop {
protected:
    eng::GameObject& character() {
        eng::GameObject* model = game::TemplateProvider::Instance()->InstanceTemplate("items/ch01", game::InstanceOptions());
        EXPECT_NE(model, nullptr);
        return *model;
    }
};

TEST_F(OutfitTest, TheCharacterWearsTheEquippedGear) {
    for (const char* id : {"bw03", "qv02", "gl02", "bs04"}) {
        profile().purchasedItem.push_back(id);
        profile().EquipItem(id);
    }
    eng::GameObject& model = character();
    model.SetActive(false);
    auto& outfit = model.AddComponent<game::CharOutfit>();
    outfit.bowScale = 0.5f;
    model.SetActive(true);
    frames(1);

    ASSERT_TRUE(outfit.bowPoint);
    ASSERT_EQ(outfit.bowPoint->childCount(), 1u);
    eng::GameObject& bow = outfit.bowPoint->GetChild(0).gameObject();
    EXPECT_EQ(bow.name(), modelName("items/bw03") + "(clone)");
    EXPECT_FLOAT_EQ(bow.transform().localScale().x, 0.5f);
    ASSERT_TRUE(outfit.quiverPoint);
    ASSERT_EQ(outfit.quiverPoint->childCount(), 1u);
    EXPECT_EQ(outfit.quiverPoint->GetChild(0).gameObject().name(), modelName("items/qv02") + "(clone)");
    ASSERT_TRUE(outfit.gloveRenderer);
    EXPECT_EQ(outfit.gloveRenderer->GetComponent<eng::MeshRenderer>()->materialName(), "materials/gl02");
    // The bow carries its outfit, which strings it with the equipped string.
    auto* bowOutfit = bow.GetComponent<game::BowOutfit>();
    ASSERT_NE(bowOutfit, nullptr);
    ASSERT_TRUE(bowOutfit->bowstringRenderer);
    EXPECT_EQ(bowOutfit->bowstringRenderer->materialName(), "materials/bs04");

    // A change of gear is dressed again on refresh; the model has no arrow point, so no arrow.
    profile().EquipItem("bw01");
    outfit.Refresh();
    frames(1);
    ASSERT_EQ(outfit.bowPoint->childCount(), 1u);
    EXPECT_EQ(outfit.bowPoint->GetChild(0).gameObject().name(), modelName("items/bw01") + "(clone)");
    EXPECT_FALSE(outfit.arrowObj);
}

TEST_F(OutfitTest, AnArrowPointTakesTheEquippedArrow) {
    profile().purchasedItem.push_back("aw06");
    profile().EquipItem("aw06");
    auto& holder = eng::GameObject::Create("Archer");
    holder.SetActive(false);
    eng::GameObject::Create(game::CharOutfit::kArrowPoint, holder.transform());
    auto& outfit = holder.AddComponent<game::CharOutfit>();
    holder.SetActive(true);
    ASSERT_TRUE(outfit.arrowObj);
    EXPECT_EQ(outfit.arrowObj->name(), modelName("items/aw06") + "(clone)");
    EXPECT_FALSE(outfit.bowPoint);  // parts without their point are skipped
}

TEST_F(OutfitTest, TheReleasedStringSpringsBack) {
    auto& bow = eng::GameObject::Create("Bow");
    bow.SetActive(false);
    auto& hand = eng::GameObject::Create("StringHand", bow.transform());
    hand.transform().setLocalPosition({0, 0, -0.1f});
    auto& outfit = bow.AddComponent<game::BowOutfit>();
    outfit.stringHandPoint = &hand.transform();
    bow.SetActive(true);
    hand.transform().setLocalPosition({0, 0, -0.6f});  // drawn
    outfit.ResetBowstring();
    EXPECT_EQ(hand.transform().localPosition(), glm::vec3(0, 0, -0.1f));
}

}  // namespace
}  // namespace shop_test
