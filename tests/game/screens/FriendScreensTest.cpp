// The friend game's board and result from the real template: the players' slots, the shooter
// lowered and marked as the turn passes, the winners of a tie, and each player's labels standing
// over that player's podium column whatever the number of players.

#include <string>

#include "ScreenFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using screens_test::ScreenTest;

// The friend game's data is set by hand and no shots are played, so these tests cover only how the
// board and the result show it. The board follows two actions, one for the turn and one for the
// scores, while the result is laid out when it is shown. Positions are therefore read after an
// action has run or after the panel has been shown again.
class Friend : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        g().gameMode = game::VelaGameMode::friend_;
        g().friendVsType = 1;  // three players
        // Seats 1 and 2 tie for the best score, and -1 marks a seat that nobody took.
        g().friendGameScore = {40, 55, 55, -1};
        g().currentFriendTurn = 0;
    }
    // The labels of seat i ride on its podium column.
    static std::string seat(int i, const std::string& part) {
        // The seat number appears twice in the path: seat 2 with "Score" gives
        // "Podium/Players/Player2/Score2".
        return "Podium/Players/Player" + std::to_string(i) + "/" + part + std::to_string(i);
    }
    glm::vec4 onScreen(const std::string& path) {
        return named("resultFriend").transform().Find(path)->gameObject().GetComponent<eng::RectTransform>()->screenRect();
    }
    float slotY(int i) {
        // A waiting player's slot rests at 0 and the shooter's hangs at -10.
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

    // The data is changed first and the action run after it, because the action is what makes the
    // board read the data again. The score is changed only after the turn action, so the new text
    // must come from the score action.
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
        EXPECT_EQ(shown("resultFriend", seat(i, "Winner")), winners[i]) << i;
    EXPECT_EQ(text("resultFriend", seat(0, "Score")), "40<size=12>pts</size>");
    EXPECT_TRUE(shown("resultFriend", seat(2, "Score")));
    EXPECT_FALSE(shown("resultFriend", seat(3, "Score"))) << "a seat nobody took";
    EXPECT_FALSE(shown("resultFriend", seat(3, "Name")));
}

TEST_F(Friend, EachPlayersNameScoreAndMarkStandOverThatPlayersPodiumColumn) {
    for (int players = 2; players <= 4; ++players) {
        SCOPED_TRACE(std::to_string(players) + " players");
        // The stored type is the player count less two, so 2, 3 and 4 players give 0, 1 and 2.
        g().friendVsType = players - 2;
        g().friendGameScore = {30, 30, 30, 30};  // all winners, so every mark shows
        // Seats past the player count are marked as not taken: two players give 30, 30, -1, -1.
        for (int i = players; i < 4; ++i) g().friendGameScore[static_cast<std::size_t>(i)] = -1;
        // The panel is still on from the round before, so it is hidden first to make showing it
        // lay out the podium for the new count.
        named("resultFriend").SetActive(false);
        show("resultFriend");
        // This starts left of the screen, so the first column passes and each later one is
        // compared with its neighbour.
        float lastCentre = -1;
        for (int i = 0; i < 4; ++i) {
            const std::string column = "Podium/Players/Player" + std::to_string(i);
            EXPECT_EQ(shown("resultFriend", column), i < players) << i;
            if (i >= players) continue;
            const glm::vec4 col = onScreen(column);
            // The rectangle is x, y, width and height, so x plus half the width is the column's
            // centre.
            const float centre = col.x + col.z / 2;
            EXPECT_GT(centre, lastCentre) << "columns run left to right, seat " << i;
            lastCentre = centre;
            for (const char* part : {"Name", "Score", "Winner"}) {
                ASSERT_TRUE(shown("resultFriend", seat(i, part))) << part << i;
                const glm::vec4 label = onScreen(seat(i, part));
                // Half a pixel is allowed for rounding in the layout.
                EXPECT_NEAR(label.x + label.z / 2, centre, 0.5f) << part << i;
                EXPECT_LE(label.z, col.z) << part << i << " fits its column";
                // With y growing upwards, the label's lower edge must be above the column's top
                // edge, y + height.
                EXPECT_GT(label.y, col.y + col.w) << part << i << " stands above its column";
            }
        }
    }
}

}  // namespace
