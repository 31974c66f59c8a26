// The hold-to-peek views from the real match bars: shown while the finger is down on their
// button, hidden when it lifts and whenever the bar opens.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "game/profile/UserData.h"

namespace menu_test {
namespace {

constexpr glm::vec2 kHuntingTip{-520 + 145, 320};
constexpr glm::vec2 kFriendPeek{580, -140};

class QuickViewsTest : public Menus {
protected:
    void press(glm::vec2 at) {
        input.touchBegin(0, glm::vec2(640, 360) + at);
        frames(1);
    }
    void release(glm::vec2 at) {
        input.touchEnd(0, glm::vec2(640, 360) + at);
        frames(1);
    }
};

TEST_F(QuickViewsTest, TheHuntingTipShowsWhileHeld) {
    match().gameMode = game::VelaGameMode::hunting;
    match().SelectHuntingSeason(0);
    match().SelectHuntingRound(0);
    eng::GameObject* menu = bar("inGameMenu");
    eng::GameObject* tip = child(menu, "HuntingTipView");
    EXPECT_FALSE(tip->activeSelf());
    press(kHuntingTip);
    EXPECT_TRUE(tip->activeSelf());
    release(kHuntingTip);
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(QuickViewsTest, TheFriendPeekShowsTheChosenTarget) {
    match().gameMode = game::VelaGameMode::friend_;
    eng::GameObject* menu = bar("inGameMenuFriend");
    menu->SetActive(true);  // authored hidden: the friend game opens it
    eng::GameObject* board = child(menu, "NormalView");
    eng::GameObject* animals = child(menu, "AnimalView");
    for (int targetType : {0, 1}) {
        data->userData()->friendGameData.targetType = targetType;
        press(kFriendPeek);
        EXPECT_EQ(board->activeSelf(), targetType == 0);
        EXPECT_EQ(animals->activeSelf(), targetType == 1);
        release(kFriendPeek);
        EXPECT_FALSE(board->activeSelf());
        EXPECT_FALSE(animals->activeSelf());
    }
    // A bar closed mid-peek opens with nothing shown.
    press(kFriendPeek);
    menu->SetActive(false);
    menu->SetActive(true);
    EXPECT_FALSE(board->activeSelf());
}

}  // namespace
}  // namespace menu_test
