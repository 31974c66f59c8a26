// The equipment room from its real template and set: entering, the tabs (camera flights, the
// name plate, the option lines, deselecting), the gear on display, opening the shop, and a
// touch on a piece of gear.

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/shop/EquipRoom.h"
#include "game/shop/EquipRoomCamControl.h"
#include "game/shop/EquipRoomItemSelect.h"
#include "game/shop/EquipRoomObj.h"
#include "game/shop/EquipShop.h"
#include "game/shop/ItemOptSlot.h"

namespace shop_test {
namespace {

using game::ItemType;

// Tabs count from 1, 210 apart, measured from the screen centre: tab 1 is at x -525, tab 5 at -525
// + 4 * 210 = 315.
glm::vec2 tab(int t) { return {-525 + (t - 1) * 210, 300}; }
constexpr glm::vec2 kShop{520, -300};
constexpr glm::vec2 kBack{-540, -310};

class EquipRoomTest : public Shop {
protected:
    // Starts the room through the object registry with its enter argument, then waits 1.5 s so the
    // camera has come to rest before a test looks at it or taps.
    game::EquipRoom& enter() {
        objects().StartupObject("equipRoom", eng::Value(std::string(game::EquipRoom::kEnterRoom)));
        run(1.5f);
        return *room->GetComponent<game::EquipRoom>();
    }
    game::EquipRoomCamControl& cam() { return *named("equipRoomCam")->GetComponent<game::EquipRoomCamControl>(); }
    // Compares positions only, within a small tolerance, because the anchor gets there by a flight
    // and need not land on the exact float.
    bool camAt(int point) {
        return glm::distance(cam().camPosAnchor->position(), cam().camPoint[point]->position()) < 1e-3f;
    }
    // Counts the lines by their own active flag, so a hidden parent would not lower the number.
    int linesShown(game::EquipRoom& r) {
        int n = 0;
        for (const auto& line : r.optionSlot) n += line->gameObject().activeSelf();
        return n;
    }
};

TEST_F(EquipRoomTest, TabsFlyToTheGearAndShowTheEquippedItem) {
    profile().purchasedItem.push_back("bw02");
    profile().EquipItem("bw02");
    game::EquipRoom& r = enter();
    EXPECT_TRUE(camAt(game::EquipRoomCamControl::kFullShot));
    EXPECT_FALSE(r.itemNameObj->activeSelf());
    EXPECT_EQ(linesShown(r), 0);

    tap(tab(1));
    // Time for the flight to end. Camera points are one ahead of the tabs here: tab 1 lands on
    // point 2, tab 2 on point 3.
    run(0.6f);
    EXPECT_TRUE(camAt(2));
    EXPECT_TRUE(r.itemNameObj->activeSelf());
    EXPECT_EQ(r.itemNameText->text, nameOf("bw02"));
    EXPECT_EQ(linesShown(r), 2);  // range and sway
    EXPECT_EQ(r.optionSlot[0]->optText->text, game::ItemOriginalData::Find("bw02")->itemOption[0].GetOptString());

    // Arrows: the name, no options.
    tap(tab(2));
    run(0.6f);
    EXPECT_TRUE(camAt(3));
    EXPECT_EQ(r.itemNameText->text, nameOf("aw01"));
    EXPECT_EQ(linesShown(r), 0);

    // The same tab again: back to the full shot, nothing shown.
    tap(tab(2));
    // The flight back to the full shot is given longer than the 0.6 s of a flight to a tab.
    run(1.1f);
    EXPECT_EQ(r.currentTabNum, 0);
    EXPECT_TRUE(camAt(game::EquipRoomCamControl::kFullShot));
    EXPECT_FALSE(r.itemNameObj->activeSelf());
    EXPECT_FALSE(r.selectEffectObj->gameObject().activeSelf());
}

TEST_F(EquipRoomTest, WithNothingEquippedTheNamePlateShowsTheType) {
    profile().RemoveAllEquipItemByType(ItemType::quiver);
    game::EquipRoom& r = enter();
    tap(tab(4));
    // The plate is checked straight after the tap, with no wait for the camera flight.
    EXPECT_EQ(r.itemNameText->text, "QUIVER");
    EXPECT_EQ(linesShown(r), 0);
}

TEST_F(EquipRoomTest, TheDisplayShowsTheEquippedGearAndTheOwnedArrows) {
    profile().purchasedItem.insert(profile().purchasedItem.end(), {"aw03", "aw07"});
    profile().RemoveAllEquipItemByType(ItemType::glove);
    auto& display = *named("equipRoomObj")->GetComponent<game::EquipRoomObj>();
    // The set was built by the fixture before this test changed the profile, so the display has to
    // be refreshed by hand, and a frame passes before its models are counted.
    display.Refresh();
    frames(1);
    EXPECT_EQ(display.itemAnchor[0]->GetChild(0).gameObject().name(), modelName("showcase/bw01") + "(clone)");
    // The anchors follow the tabs from zero: 0 holds the bow, 4 the glove of tab 5.
    EXPECT_EQ(display.itemAnchor[4]->childCount(), 0u);  // no glove
    for (int i = 0; i < game::EquipRoomObj::kArrowShelves; ++i) {
        SCOPED_TRACE(i);
        // A shelf's index is the arrow's number less two: aw03 stands on 1 and aw07 on 5. The
        // equipped aw01 has no shelf among these.
        EXPECT_EQ(display.arrowAnchow[i]->childCount(), i == 1 || i == 5 ? 1u : 0u);  // aw03, aw07
    }
}

TEST_F(EquipRoomTest, TheShopOpensOnTheChosenTypeAtTheEquippedItem) {
    profile().purchasedItem.push_back("gl03");
    profile().EquipItem("gl03");
    enter();
    tap(tab(5));
    tap(kShop);
    frames(1);
    // The type comes from the tab chosen before the shop button was tapped.
    EXPECT_EQ(data->gameData.currentItemSelectedType, ItemType::glove);
    EXPECT_FALSE(room->activeSelf());
    EXPECT_TRUE(shopScreen->activeSelf());
    EXPECT_TRUE(named("equipShopObj")->activeSelf());
    EXPECT_FALSE(named("equipRoomObj")->activeSelf());
    EXPECT_EQ(shopScreen->GetComponent<game::EquipShop>()->itemNameText->text, nameOf("gl03"));
}

TEST_F(EquipRoomTest, TouchingAPieceOfGearOpensItsShop) {
    enter();
    // Where the quiver's shelf is seen from the room camera at the full shot.
    const auto& camera = *cam().camObject->GetComponent<eng::Camera>();
    const glm::vec3 shelf = named("equipRoomObj")->transform().Find("ShelfQuiver")->position();
    const glm::vec2 onScreen = glm::vec2(camera.WorldToScreenPoint(shelf + glm::vec3(0, 0.3f, 0)));
    // Sends raw touches in screen coordinates, unlike tap, which takes offsets from the centre. A
    // frame follows both the press and the release so that each is seen on its own.
    const auto touch = [this](glm::vec2 at) {
        input.touchBegin(0, at);
        frames(1);
        input.touchEnd(0, at);
        frames(1);
    };
    // A touch on a button is the UI's, whatever lies behind it.
    touch(glm::vec2(640, 360) + kBack);
    EXPECT_FALSE(shopScreen->activeSelf());
    touch(onScreen);
    // No tab was tapped in this test, so the type can only come from the gear that was touched.
    EXPECT_EQ(data->gameData.currentItemSelectedType, ItemType::quiver);
    EXPECT_TRUE(shopScreen->activeSelf());
}

}  // namespace
}  // namespace shop_test
