// A duel played in the match scene by a finger on the screen: each set opens with its banner,
// the player's and the rival's arrows alternate and both boards score them, the set's points go
// to the winner on the set result and the boards, and the match ends on the duel's screen. A won
// duel's next button starts the next round; a lost one offers none and its exit leaves.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/match/AchievementLog.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"

namespace play_test {
namespace {

class DuelRound : public Match {
protected:
    // Set points shown on a board: its active "Point" children.
    int pointsShown(const std::string& board) const {
        int shown = 0;
        for (eng::Transform* t : named(board).GetComponentsInChildren<eng::Transform>(true))
            if (t->gameObject().name().rfind("Point", 0) == 0 && t->gameObject().activeSelf()) ++shown;
        return shown;
    }

    // One set of three arrows each, the player aiming at `mark`, checked on every screen it
    // passes. Ends once the match judge has spoken: the next set's start or the match's result.
    void playSet(int set, glm::vec2 mark) {
        SCOPED_TRACE("set " + std::to_string(set + 1));
        ASSERT_TRUE(untilStory("setStart")) << story();
        EXPECT_TRUE(named("setInfo").activeSelf()) << "the set's banner shows";
        EXPECT_EQ(labelOf("setInfo", "Set"), "Set " + std::to_string(set + 1));
        const int playerBefore = match().playerData.setScore;
        const int rivalBefore = match().rivalData.setScore;

        for (int shot = 0; shot < 3; ++shot) {
            SCOPED_TRACE("shot " + std::to_string(shot + 1));
            ASSERT_TRUE(untilStory("waitForAim")) << story();
            EXPECT_FALSE(named("setInfo").activeSelf());
            EXPECT_EQ(labelOf("scoreboardDualPlayer", "Shot" + std::to_string(shot)), "-");
            EXPECT_EQ(labelOf("scoreboardDualRival", "Shot" + std::to_string(shot)), "-");
            const std::size_t arrows = control->arrowList.size();
            shoot(mark);
            ASSERT_EQ(control->arrowList.size(), arrows + 1);

            // The player's arrow is scored before the rival takes aim.
            ASSERT_TRUE(untilStory("rivalAim")) << story();
            EXPECT_EQ(labelOf("scoreboardDualPlayer", "Shot" + std::to_string(shot)),
                      std::to_string(match().playerData.GetScore(shot, 12)));
            EXPECT_TRUE(named("rivalShot").activeSelf()) << "the rival's aim gauge shows";
            const double aimFrom = engine.time().time();
            ASSERT_TRUE(untilStory("shot-rival", 3)) << story();
            const double aimed = engine.time().time() - aimFrom;
            EXPECT_GE(aimed, 0.7) << "the rival aims for its drawn delay";
            EXPECT_LE(aimed, 1.45);
            EXPECT_FALSE(named("rivalShot").activeSelf());
            ASSERT_EQ(control->arrowList.size(), arrows + 2) << "the rival's arrow is in the field";

            ASSERT_TRUE(until([&] { return story() == "waitForAim" || story() == "setEnd"; })) << story();
            EXPECT_EQ(labelOf("scoreboardDualRival", "Shot" + std::to_string(shot)),
                      std::to_string(match().rivalData.GetScore(shot, 12)));
        }

        // The set is scored: two points to the higher total, one each on a tie.
        ASSERT_EQ(story(), "setEnd");
        const int player = match().playerData.GetTotalScore(12);
        const int rival = match().rivalData.GetTotalScore(12);
        EXPECT_EQ(labelOf("scoreboardDualPlayer", "Total"), std::to_string(player));
        EXPECT_EQ(labelOf("scoreboardDualRival", "Total"), std::to_string(rival));
        EXPECT_EQ(match().playerData.setScore - playerBefore, player > rival ? 2 : player == rival ? 1 : 0);
        EXPECT_EQ(match().rivalData.setScore - rivalBefore, rival > player ? 2 : player == rival ? 1 : 0);
        ASSERT_TRUE(named("setResult").activeSelf());
        EXPECT_EQ(labelOf("setResult", "Score"),
                  std::to_string(playerBefore) + " : " + std::to_string(rivalBefore));
        ASSERT_TRUE(untilStory("setPoints")) << story();
        EXPECT_EQ(labelOf("setResult", "Score"), std::to_string(match().playerData.setScore) + " : " +
                                                     std::to_string(match().rivalData.setScore));
        EXPECT_EQ(pointsShown("scoreboardDualPlayer"), match().playerData.setScore);
        EXPECT_EQ(pointsShown("scoreboardDualRival"), match().rivalData.setScore);
        ASSERT_TRUE(until([&] { return story() == "setStart" || story() == "duelResult"; })) << story();
        EXPECT_FALSE(named("setResult").activeSelf());
    }

    bool childActive(const std::string& screen, const std::string& child) const {
        for (eng::Transform* t : named(screen).GetComponentsInChildren<eng::Transform>(true))
            if (t->gameObject().name() == child) return t->gameObject().activeInHierarchy();
        return false;
    }

    // Plays sets until the match ends; the number of sets played.
    int playMatch(glm::vec2 mark) {
        int set = 0;
        for (; set < 5 && story() != "duelResult"; ++set) {
            playSet(set, mark);
            if (HasFatalFailure()) return set;
        }
        return set;
    }
};

TEST_F(DuelRound, SetsScoreBothSidesAndAWonDuelEndsOnItsResultWhoseNextStartsTheNextRound) {
    playDuel(0, 0);
    ASSERT_EQ(flow(), "dualGame");
    ASSERT_TRUE(untilStory("setStart")) << story();
    EXPECT_TRUE(named("scoreboardDualPlayer").activeSelf());
    EXPECT_TRUE(named("scoreboardDualRival").activeSelf());
    EXPECT_FALSE(named("scoreboardSingle").activeSelf());
    // The range warning, shown all round long when the target lies too far, keeps clear of both
    // boards.
    const eng::Transform* warning = named("inGameMenu").transform().Find("RangeOver");
    ASSERT_NE(warning, nullptr);
    for (const char* board : {"scoreboardDualPlayer", "scoreboardDualRival"})
        EXPECT_FALSE(overlap(drawnAt(warning->gameObject()), drawnAt(named(board)))) << board;
    match_test::AchievementLog achievements;
    const int coinsBefore = game::DataClass::Instance()->userData()->CoinNum();

    const int sets = playMatch({0, 0});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(story(), "duelResult");
    EXPECT_LE(sets, 4);
    ASSERT_GE(match().playerData.setScore, 4) << "centred arrows beat the first rival";
    EXPECT_LE(match().rivalData.setScore, 3);

    // Won: the screen with the trophy, the round paid, and its one win enough to rise a level.
    EXPECT_FALSE(named("scoreboardDualPlayer").activeSelf());
    EXPECT_FALSE(named("scoreboardDualRival").activeSelf());
    ASSERT_TRUE(named("resultDual").activeSelf());
    EXPECT_FALSE(named("gameOverDuel").activeSelf());
    auto& season = game::DataClass::Instance()->userData()->recordData.dualSeasonInfo[0];
    EXPECT_EQ(season.roundInfo[0].currentLevel, 1);
    EXPECT_EQ(season.roundInfo[0].winNumber, 0) << "the level-up spent the win";
    const int finalScore = match().GetRoundStanding().finalScore;
    EXPECT_EQ(season.roundInfo[0].bestScore, finalScore);
    EXPECT_GT(game::DataClass::Instance()->userData()->CoinNum(), coinsBefore);
    seconds(2);  // the counts run on
    EXPECT_EQ(labelOf("resultDual", "Score"), std::to_string(finalScore));
    EXPECT_TRUE(childActive("resultDual", "Trophy"));
    EXPECT_TRUE(childActive("resultDual", "LevelUp"));
    EXPECT_TRUE(season.roundInfo[1].isUnlocked) << "a won duel opens the next round";
    // The match judge counted the win; the screen asking for its next button counts nothing.
    EXPECT_EQ(achievements.count("first_win"), 1);

    tapButton("resultDual", "Next");
    ASSERT_TRUE(untilStory("setStart")) << story();
    EXPECT_EQ(match().currentRoundNum(), 1);
    EXPECT_FALSE(named("resultDual").activeSelf());
    EXPECT_TRUE(named("scoreboardDualPlayer").activeSelf());
    EXPECT_EQ(match().playerData.setScore, 0);
    EXPECT_EQ(match().rivalData.setScore, 0);
    EXPECT_EQ(pointsShown("scoreboardDualPlayer"), 0);
    EXPECT_EQ(labelOf("setInfo", "Set"), "Set 1");
    ASSERT_TRUE(untilStory("waitForAim")) << story();
}

TEST_F(DuelRound, ALostDuelEndsOnTheGameOverWithoutANextRoundAndItsExitLeavesForTheTitle) {
    playDuel(0, 0);
    const int sets = playMatch({1.5f, 0});  // wide of the face
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(story(), "duelResult");
    EXPECT_LE(sets, 4);
    EXPECT_EQ(match().playerData.allSetTotalScore, 0) << "every arrow missed";
    ASSERT_GE(match().rivalData.setScore, 4);

    ASSERT_TRUE(named("gameOverDuel").activeSelf());
    EXPECT_FALSE(named("resultDual").activeSelf());
    auto& season = game::DataClass::Instance()->userData()->recordData.dualSeasonInfo[0];
    EXPECT_EQ(season.roundInfo[0].winNumber, 0);
    EXPECT_FALSE(season.roundInfo[1].isUnlocked) << "a lost first duel opens nothing";
    EXPECT_THROW(tapButton("gameOverDuel", "Next"), std::logic_error) << "no next round is offered";

    tapButton("gameOverDuel", "Exit");
    EXPECT_EQ(story(), "leave");
    EXPECT_EQ(flow(), "title") << "the application flow heard the exit";
}

// A rival's arrow that cannot be made, or one that never lands (a template without an arrow's
// flight), is a miss with a warning, and the duel goes on to the player's next shot.
TEST_F(DuelRound, ARivalArrowThatIsNotMadeOrNeverLandsIsAMissAndTheDuelGoesOn) {
    std::vector<std::string> warnings;
    struct Sink {
        eng::log::Sink previous;
        ~Sink() { eng::log::setSink(previous); }
    } sink{eng::log::setSink([&](eng::log::Level level, std::string_view text) {
        if (level == eng::log::Level::Warning) warnings.emplace_back(text);
    })};
    playDuel(0, 0);
    // First a rival's arrow that lands: it stays in the field whatever comes after.
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    shoot();
    ASSERT_TRUE(untilStory("rivalAim")) << story();
    ASSERT_TRUE(until([&] { return story() == "waitForAim"; }, 20)) << story();
    eng::Ref<eng::GameObject> landed = control->arrowList.back();
    ASSERT_NE(landed.get(), nullptr);

    const char* arrows[] = {"templates/shooting/noSuchArrow.json", "templates/shooting/hitPtc2.json"};
    for (int shot = 1; shot < 3; ++shot) {
        SCOPED_TRACE(arrows[shot - 1]);
        control->rivalArrowTemplate = arrows[shot - 1];
        warnings.clear();
        ASSERT_TRUE(untilStory("waitForAim")) << story();
        shoot();
        ASSERT_TRUE(untilStory("rivalAim")) << story();
        ASSERT_TRUE(until([&] { return story() == "waitForAim" || story() == "setEnd"; }, 20)) << story();
        EXPECT_EQ(match().rivalData.GetScore(shot, 12), 0);
        EXPECT_EQ(labelOf("scoreboardDualRival", "Shot" + std::to_string(shot)), "0");
        EXPECT_GT(match().playerData.GetScore(shot, 12), 0) << "the player's arrow keeps its score";
        bool told = false;
        for (const auto& w : warnings)
            told = told || w.find("counts as a miss") != std::string::npos;
        EXPECT_TRUE(told);
    }
    for (const auto& arrow : control->arrowList)
        EXPECT_NE(arrow.get(), nullptr) << "the arrow that never landed is taken away, and off the list";
    EXPECT_EQ(control->arrowList.size(), 4u) << "the player's three and the rival's one that landed";
    EXPECT_NE(landed.get(), nullptr) << "the one that landed stays";
}

// Back while aiming in a duel opens the duel's own pause panel and takes the aim back.
TEST_F(DuelRound, TheBackKeyMidAimOpensTheDuelPausePanel) {
    playDuel(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    backMidAim();
    EXPECT_TRUE(named("pauseDuel").activeSelf());
    EXPECT_EQ(story(), "waitForAim");
    EXPECT_EQ(engine.time().timeScale(), 0);
    EXPECT_TRUE(control->arrowList.empty());
}

}  // namespace
}  // namespace play_test
