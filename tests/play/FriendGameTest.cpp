// Friend games played in the match scene by fingers passing one device: each turn opens on the
// hand-over panel naming the seat, the seats shoot in order for five ends, the board adds each
// arrow to its shooter's points and marks whose turn it is, and the result ranks the players.
// The field's settings decide the target's size and movement and the wind of every turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "MatchFixture.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"
#include "game/match/DataClass.h"
#include "game/match/ScoreData.h"
#include "game/profile/UserData.h"
#include "game/shooting/CamControl.h"
#include "game/shooting/TargetMover.h"
#include "game/ui/VelaTab.h"

namespace play_test {
namespace {

constexpr int kEnds = 5;
const std::array<std::string, 4> kSeatLetters{"<color=red>A</color>", "<color=green>B</color>",
                                              "<color=blue>C</color>", "<color=purple>D</color>"};

class FriendGame : public Match {
protected:
    game::FriendGameData& field() const { return game::DataClass::Instance()->userData()->friendGameData; }

    // The player count chosen on the title and the match entered, as its field chooser starts it.
    void playFriends(int players) {
        match().friendVsType = players - 2;
        enterMatch(game::VelaGameMode::friend_);
        ASSERT_EQ(flow(), "friendGame");
        // The game opens on the camera's sweep down the lane, then hands the camera to the bow.
        ASSERT_TRUE(untilStory("intro-friend")) << story();
        EXPECT_EQ(movie(), 3);
        seconds(1);
        EXPECT_NE(eng::Camera::main()->transform().localPosition(), glm::vec3(0)) << "the movie has the camera";
        ASSERT_TRUE(untilStory("turn-friend")) << story();
        EXPECT_EQ(movie(), game::VelaTab::kNone);
        EXPECT_EQ(eng::Camera::main()->transform().localPosition(), glm::vec3(0)) << "back on the bow";
    }

    // The camera movie playing (-1: none).
    static int movie() { return game::CamControl::Instance()->animTab->GetCurrentTab(); }

    // A seat's part of the board: "Score" and the turn's mark "Turn" under "Player<seat>".
    eng::GameObject* seatPart(int seat, const std::string& part) const {
        eng::Transform* t = named("scoreboardFriend").transform().Find("Player" + std::to_string(seat) + "/" + part);
        return t ? &t->gameObject() : nullptr;
    }
    std::string seatScore(int seat) const {
        eng::GameObject* o = seatPart(seat, "Score");
        eng::Text* label = o ? o->GetComponent<eng::Text>() : nullptr;
        return label ? label->text : "<no score label>";
    }

    bool shown(const std::string& screen, const std::string& child) const {
        for (eng::Transform* t : named(screen).GetComponentsInChildren<eng::Transform>(true))
            if (t->gameObject().name() == child) return t->gameObject().activeInHierarchy();
        return false;
    }

    // A moving target does not wait for the swaying aim to line up: the aim starts and the
    // finger lifts at once.
    void quickShot() {
        startAim();
        up(pixel({0, -2.8f}));
    }

    // One turn: the hand-over panel names the seat until its player takes the device and taps
    // it, then the arrow `release` lets go is scored for that seat alone. Returns its points.
    int takeTurn(int end, int seat, int players, const std::function<void()>& release) {
        SCOPED_TRACE("end " + std::to_string(end + 1) + ", seat " + std::to_string(seat));
        EXPECT_EQ(story(), "turn-friend");
        EXPECT_EQ(match().currentFriendTurn, seat);
        EXPECT_EQ(match().currentShotCount, end);
        EXPECT_TRUE(named("phaseInfo").activeSelf()) << "the device is handed over";
        EXPECT_EQ(labelOf("phaseInfo", "Message"),
                  game::Localization::shared().format("turnMsg", {kSeatLetters[static_cast<std::size_t>(seat)]}));
        EXPECT_EQ(shown("phaseInfo", "LastShot"), end == kEnds - 1);
        const glm::vec4 screen = drawnAt(named("inGameMenuFriend"));
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(shown("scoreboardFriend", "Player" + std::to_string(s)), s < players) << s;
            // Every slot, the shooter's lowered one too, is whole on the screen.
            const eng::Transform* slot = named("scoreboardFriend").transform().Find("Player" + std::to_string(s));
            EXPECT_TRUE(slot && within(drawnAt(slot->gameObject()), screen)) << s;
            eng::GameObject* mark = seatPart(s, "Turn");
            EXPECT_TRUE(mark && mark->activeInHierarchy() == (s == seat)) << s;
        }
        seconds(1);
        EXPECT_EQ(story(), "turn-friend") << "the panel waits for the next player";

        tapButton("phaseInfo", "Ready");
        if (!untilStory("waitForAim")) {
            ADD_FAILURE() << story();
            return 0;
        }
        EXPECT_FALSE(named("phaseInfo").activeSelf());
        const std::array<int, 4> before = match().friendGameScore;
        const std::size_t arrows = control->arrowList.size();
        release();
        EXPECT_EQ(control->arrowList.size(), arrows + 1) << "an arrow left the bow";
        if (!until([&] { return story() == "turn-friend" || story() == "gameEnd-friend"; })) {
            ADD_FAILURE() << story();
            return 0;
        }
        const int earned = game::ScoreData::GetScoreByDist(match().currenHitDistance, 12);
        std::array<int, 4> expected = before;
        expected[static_cast<std::size_t>(seat)] += earned;
        EXPECT_EQ(match().friendGameScore, expected) << "only the shooter scores";
        for (int s = 0; s < players; ++s) {
            EXPECT_EQ(seatScore(s), std::to_string(match().friendGameScore[static_cast<std::size_t>(s)]));
            // Drawn too: a line taller than its rect would be truncated away.
            eng::Text& label = *seatPart(s, "Score")->GetComponent<eng::Text>();
            EXPECT_TRUE(label.layout().fits && !label.layout().glyphs.empty()) << s;
        }
        return earned;
    }

    // The result: each player's points, and the winner's mark on every player with the best.
    void expectRanking(int players) {
        ASSERT_EQ(story(), "gameEnd-friend");
        ASSERT_TRUE(named("resultFriend").activeSelf());
        EXPECT_EQ(movie(), 4) << "the result plays over the camera's swing round the target";
        EXPECT_FALSE(named("scoreboardFriend").activeSelf());
        int best = 0;
        for (int s = 0; s < players; ++s) best = std::max(best, match().friendGameScore[static_cast<std::size_t>(s)]);
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE("seat " + std::to_string(s));
            const int score = match().friendGameScore[static_cast<std::size_t>(s)];
            EXPECT_EQ(shown("resultFriend", "Score" + std::to_string(s)), s < players);
            if (s < players)
                EXPECT_EQ(labelOf("resultFriend", "Score" + std::to_string(s)),
                          std::to_string(score) + "<size=12>pts</size>");
            else
                EXPECT_EQ(score, -1) << "an empty seat never scores";
            EXPECT_EQ(shown("resultFriend", "Winner" + std::to_string(s)), s < players && score == best);
            // The podium: a column per player, the best ones the tallest.
            eng::Transform* column = named("resultFriend").transform().Find("Podium/Players/Player" + std::to_string(s));
            ASSERT_NE(column, nullptr);
            EXPECT_EQ(column->gameObject().activeSelf(), s < players);
            auto* rect = column->gameObject().GetComponent<eng::RectTransform>();
            if (s < players && score == best) {
                EXPECT_FLOAT_EQ(rect->sizeDelta.y, 150);
            } else if (s < players) {
                EXPECT_LT(rect->sizeDelta.y, 150);
            }
        }
    }
};

TEST_F(FriendGame, ThreePlayersShootInTurnForFiveEndsAndTheResultRanksThem) {
    field().targetType = 0;
    field().movementFlag = false;
    field().targetSize = 1;
    field().windStrength = 0;
    const int coinsBefore = game::DataClass::Instance()->userData()->CoinNum();
    playFriends(3);

    // The friend bar stands in for the round's, and the board has a slot per player.
    EXPECT_FALSE(named("inGameMenu").activeSelf());
    EXPECT_TRUE(named("inGameMenuFriend").activeSelf());
    EXPECT_TRUE(named("scoreboardFriend").activeSelf());
    EXPECT_FALSE(named("scoreboardSingle").activeSelf());
    // The friend bar's buttons stand clear of the wind and distance panels they share the
    // right edge with.
    for (const char* button : {"Pause", "TargetPeek"}) {
        const eng::Transform* b = named("inGameMenuFriend").transform().Find(button);
        ASSERT_NE(b, nullptr) << button;
        for (const char* panel : {"windGauge", "distHUD"})
            EXPECT_FALSE(overlap(drawnAt(b->gameObject()), drawnAt(named(panel)))) << button << " over " << panel;
    }
    eng::Transform* target = match().currentTarget.get();
    ASSERT_NE(target, nullptr);
    EXPECT_FLOAT_EQ(target->localPosition().z, 50);
    EXPECT_FLOAT_EQ(target->localScale().x, 1.0f) << "the middle size, not the distance's";
    EXPECT_EQ(target->gameObject().GetComponent<game::TargetMover>(), nullptr);

    // The first seat aims at the centre, the second at the middle rings, the third wide.
    const std::array<glm::vec2, 3> marks{glm::vec2{0, 0}, glm::vec2{0.2f, 0}, glm::vec2{1.5f, 0}};
    std::array<int, 3> totals{};
    for (int end = 0; end < kEnds; ++end)
        for (int seat = 0; seat < 3; ++seat) {
            const glm::vec2 mark = marks[static_cast<std::size_t>(seat)];
            totals[static_cast<std::size_t>(seat)] += takeTurn(end, seat, 3, [&] { shoot(mark); });
            if (HasFatalFailure() || HasFailure()) return;
            EXPECT_EQ(match().currentWindStrength, 0);
        }
    EXPECT_EQ(match().friendGameScore, (std::array<int, 4>{totals[0], totals[1], totals[2], -1}));
    EXPECT_GT(totals[0], totals[1]);
    EXPECT_GT(totals[1], 0);
    EXPECT_EQ(totals[2], 0) << "every wide arrow missed";

    expectRanking(3);
    EXPECT_EQ(game::DataClass::Instance()->userData()->CoinNum(), coinsBefore) << "friend games pay nothing";
    tapButton("resultFriend", "Exit");
    EXPECT_EQ(story(), "leave");
    EXPECT_EQ(flow(), "title");
}

TEST_F(FriendGame, TwoPlayersOnASmallMovingTargetInTheWindAndTheBackKeyPausesTheFriendGame) {
    field().targetType = 0;
    field().movementFlag = true;
    field().targetSize = 2;
    field().windStrength = 2;
    playFriends(2);

    eng::Transform* target = match().currentTarget.get();
    ASSERT_NE(target, nullptr);
    auto* mover = target->gameObject().GetComponent<game::TargetMover>();
    ASSERT_NE(mover, nullptr) << "the field's movement asks for the moving target";
    EXPECT_FLOAT_EQ(target->localPosition().z, 50);
    EXPECT_FLOAT_EQ(target->localScale().x, 0.75f) << "the small size";

    EXPECT_GE(std::abs(match().currentWindStrength), 2.0f);
    EXPECT_LE(std::abs(match().currentWindStrength), 4.0f);

    // The back key mid-aim reaches the friend bar, whose pause panel takes the aim back; the
    // key again closes the panel.
    tapButton("phaseInfo", "Ready");
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    backMidAim();
    EXPECT_TRUE(named("pauseFriend").activeSelf());
    EXPECT_FALSE(named("pauseSingle").activeSelf());
    EXPECT_EQ(story(), "waitForAim");
    EXPECT_TRUE(control->arrowList.empty()) << "the cancelled aim shot nothing";
    pressBack();
    EXPECT_TRUE(until([&] { return !named("pauseFriend").activeSelf(); }, 2)) << "the panel closes";

    // The target moves while the player aims and stands still once the arrow is off.
    const glm::vec3 from = mover->moveAnchor->localPosition();
    seconds(0.5f);
    EXPECT_NE(mover->moveAnchor->localPosition(), from) << "moving before the shot";
    quickShot();
    EXPECT_FALSE(mover->isStart) << "frozen at the release";
    const glm::vec3 released = mover->moveAnchor->localPosition();
    frames(10);
    EXPECT_EQ(mover->moveAnchor->localPosition(), released);
    ASSERT_TRUE(untilStory("turn-friend")) << story();
    EXPECT_EQ(match().friendGameScore[0], game::ScoreData::GetScoreByDist(match().currenHitDistance, 12));

    std::array<int, 2> totals{match().friendGameScore[0], 0};
    for (int end = 0; end < kEnds; ++end)
        for (int seat = end == 0 ? 1 : 0; seat < 2; ++seat) {
            const float wind = match().currentWindStrength;
            EXPECT_GE(std::abs(wind), 2.0f);
            EXPECT_LE(std::abs(wind), 4.0f);
            EXPECT_TRUE(mover->isStart) << "each turn sets the target going";
            EXPECT_FLOAT_EQ(target->localScale().x, 0.75f);
            totals[static_cast<std::size_t>(seat)] += takeTurn(end, seat, 2, [&] { quickShot(); });
            if (HasFatalFailure() || HasFailure()) return;
        }
    EXPECT_EQ(match().friendGameScore, (std::array<int, 4>{totals[0], totals[1], -1, -1}));
    expectRanking(2);
    expectBackKeyLeavesTheMatch();
}

}  // namespace
}  // namespace play_test
