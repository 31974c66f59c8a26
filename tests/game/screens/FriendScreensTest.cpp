// The friend game's board and result from the real template: the players' slots, the shooter
// lowered and marked as the turn passes, and the winners of a tie.

#include "ScreenFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using screens_test::ScreenTest;

class Friend : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        g().gameMode = game::VelaGameMode::friend_;
        g().friendVsType = 1;  // three players
        g().friendGameScore = {40, 55, 55, -1};
        g().currentFriendTurn = 0;
    }
    float slotY(int i) {
        return named("scoreboardFriend")
            .transform()
            .Find("Player" + std::to_string(i))
            ->gameObject()
            .GetComponent<eng::RectTransform>()
            ->anchoredPosition.y;
    }
};

TEST_F(Friend, TheBoardShowsEachPlayerAndFollowsTheTurn) {
    show("scoreboardFriend");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shown("scoreboardFriend", "Player" + std::to_string(i)), i < 3) << i;
    EXPECT_EQ(text("scoreboardFriend", "Player1/Score"), "55");
    EXPECT_TRUE(shown("scoreboardFriend", "Player0/Turn"));
    EXPECT_FLOAT_EQ(slotY(0), -10);
    EXPECT_FLOAT_EQ(slotY(1), 0);

    g().currentFriendTurn = 2;
    g().OnFriendTurnUpdate.doAction();
    g().friendGameScore[2] = 63;
    g().OnFriendScoreUpdate.doAction();
    EXPECT_FALSE(shown("scoreboardFriend", "Player0/Turn"));
    EXPECT_TRUE(shown("scoreboardFriend", "Player2/Turn"));
    EXPECT_FLOAT_EQ(slotY(0), 0);
    EXPECT_FLOAT_EQ(slotY(2), -10);
    EXPECT_EQ(text("scoreboardFriend", "Player2/Score"), "63");
}

TEST_F(Friend, TiedBestPlayersAreBothWinners) {
    show("resultFriend");
    const bool winners[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shown("resultFriend", "Winner" + std::to_string(i)), winners[i]) << i;
    EXPECT_EQ(text("resultFriend", "Score0"), "40<size=12>pts</size>");
    EXPECT_TRUE(shown("resultFriend", "Score2"));
    EXPECT_FALSE(shown("resultFriend", "Score3")) << "a seat nobody took";
}

}  // namespace
