// A hunting round played in the match scene by a finger on the screen: a new animal stands for
// every shot, arrows in its vitals clear the bullseye mission and the round, which levels up and
// offers the next round on the hunting result; misses fail it; a moving animal walks until the
// arrow leaves and stands still from then on; the arrows that go with replaced animals leave the
// match's list; out of arrows, one more arrow is offered; the fifth round is a bonus round of
// cans whose next button leads on to the next hunting round. The result's board panel sends the
// hunting seasons' total to their leaderboard.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/DataClass.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/UserData.h"
#include "game/shooting/TargetAnimalControl.h"
#include "game/shooting/TargetMover.h"

namespace play_test {
namespace {

class HuntingRound : public Match {
protected:
    void playHunting(int season, int round) {
        records().roundInfo[static_cast<std::size_t>(round)].isUnlock = true;  // a season played that far
        match().SelectHuntingSeason(season);
        match().SelectHuntingRound(round);
        enterMatch(game::VelaGameMode::hunting);
    }
    game::HuntingSeasonData& records() const {
        return game::DataClass::Instance()->userData()->recordData.huntingSeasonInfo[0];
    }
    std::string animal() const { return match().currentTarget->gameObject().name(); }
    game::TargetMover* mover() const { return match().currentTarget->gameObject().GetComponent<game::TargetMover>(); }
};

bool shotDone(const std::string& state) {
    return state == "waitForAim" || state == "roundResult-hunting";
}

TEST_F(HuntingRound, ArrowsInTheVitalsOfEachNewAnimalClearTheMissionAndTheRoundAndItsNextButtonLeadsOn) {
    games.signedIn = true;  // the result's board panel submits for a signed-in player
    playHunting(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    const auto& season = *game::HuntingSeasonOriginalData::Find(0);
    EXPECT_TRUE(named("scoreboardHunting").activeSelf());
    EXPECT_FALSE(named("scoreboardSingle").activeSelf());
    EXPECT_EQ(labelOf("scoreboardHunting", "Target"), std::to_string(match().GetTargetScore()));
    EXPECT_TRUE(named("inGameMenu").transform().Find("InfoTab/Hunting")->gameObject().activeSelf());
    const int required = match().currentHuntingRound()->missionNumber;
    ASSERT_GE(required, 1);

    const char* standing[] = {"Stag(clone)", "Boar(clone)", "Bear(clone)"};
    for (int shot = 0; shot < season.shotCount; ++shot) {
        ASSERT_EQ(story(), "waitForAim") << shot;
        EXPECT_EQ(animal(), standing[shot % 3]) << shot << ": every shot meets the next animal";
        ASSERT_NE(match().currentTarget->gameObject().GetComponentInChildren<game::TargetAnimalControl>(), nullptr);
        shoot({0, 0}, 0);  // at the centre marker, on the heart and lungs
        ASSERT_TRUE(until([&] { return shotDone(story()); })) << shot << " " << story();
        const int points = match().playerAnimalData.GetScore(shot, 10);
        EXPECT_GE(points, 14) << shot << " " << standing[shot % 3] << ": aimed at the vitals";
        EXPECT_EQ(labelOf("scoreboardHunting", "Shot" + std::to_string(shot)), std::to_string(points));
        // The next animal has taken this one's place, and the arrows that went with the earlier
        // ones have left the match's list.
        for (const auto& arrow : control->arrowList)
            EXPECT_NE(arrow.get(), nullptr) << shot;
    }

    EXPECT_EQ(story(), "roundResult-hunting");
    ASSERT_TRUE(named("resultHunting").activeSelf());
    EXPECT_FALSE(named("scoreboardHunting").activeSelf());
    EXPECT_GE(match().playerAnimalData.bullsEyeCount, required);
    const auto& round0 = records().roundInfo[0];
    EXPECT_EQ(round0.clearCount, 1);
    EXPECT_EQ(round0.currentLevel, 1) << "the bullseye mission raised the level";
    EXPECT_TRUE(records().roundInfo[1].isUnlock);
    seconds(2);  // the counts run on
    EXPECT_EQ(labelOf("resultHunting", "Score"), std::to_string(round0.bestScore)) << "the score as played";
    // Beside the result, the board panel has sent the hunting seasons' total to their board.
    EXPECT_TRUE(named("rankDisplay").activeSelf());
    const int seasonsTotal = game::DataClass::Instance()->userData()->recordData.GetHuntingAllSasonScore();
    EXPECT_GE(seasonsTotal, round0.bestScore);
    EXPECT_EQ(submittedTo(2), std::vector<long long>{seasonsTotal});

    tapButton("resultHunting", "Next");
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_EQ(match().currentRoundNum(), 1);
    EXPECT_EQ(match().gameMode, game::VelaGameMode::hunting);
    EXPECT_FALSE(named("resultHunting").activeSelf());
    EXPECT_FALSE(named("rankDisplay").activeSelf());
    EXPECT_TRUE(named("scoreboardHunting").activeSelf());
    EXPECT_EQ(labelOf("scoreboardHunting", "Shot0"), "-");
    EXPECT_EQ(animal(), "Stag(clone)");
    EXPECT_EQ(match().currentHuntingRound()->lastBullseyeCount, 0) << "the new round's mission starts over";
}

TEST_F(HuntingRound, TheBackKeyMidAimOpensTheHuntingPauseAndARoundOfMissesFailsWithoutANextRound) {
    playHunting(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    backMidAim();
    EXPECT_TRUE(named("pauseHunting").activeSelf());
    EXPECT_EQ(story(), "waitForAim") << "the aim is taken back";
    EXPECT_EQ(engine.time().timeScale(), 0);
    tapButton("pauseHunting", "Resume");
    seconds(1);
    EXPECT_FALSE(named("pauseHunting").activeSelf());

    const int shots = game::HuntingSeasonOriginalData::Find(0)->shotCount;
    for (int shot = 0; shot < shots; ++shot) {
        ASSERT_TRUE(untilStory("waitForAim")) << shot << " " << story();
        shoot({3, 0}, 0);  // well wide of every animal
        ASSERT_TRUE(until([&] { return shotDone(story()); })) << shot << " " << story();
        EXPECT_EQ(labelOf("scoreboardHunting", "Shot" + std::to_string(shot)), "0") << shot;
    }
    EXPECT_EQ(story(), "roundResult-hunting");
    ASSERT_TRUE(named("resultHunting").activeSelf());
    EXPECT_EQ(records().roundInfo[0].clearCount, 0);
    EXPECT_EQ(records().roundInfo[0].currentLevel, 0);
    EXPECT_FALSE(records().roundInfo[1].isUnlock);
    EXPECT_THROW(tapButton("resultHunting", "Next"), std::logic_error) << "no next round is offered";
    expectBackKeyLeavesTheMatch();
}

TEST_F(HuntingRound, OutOfArrowsOneMoreArrowShootsOnAtTheNextAnimalAndDeclinedEndsTheGame) {
    playHunting(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    game::DataClass::Instance()->userData()->CoinNum(5000);
    match().PlayerRemainArrow(1);  // the last arrow, with the round's shots still to come

    shoot({3, 0}, 0);  // a miss gives no arrow back
    ASSERT_TRUE(untilStory("oneMoreArrow-hunting")) << story();
    seconds(0.5f);  // the offer's opening clip
    tapButton("oneMoreArrow", "Pay");
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_EQ(match().PlayerRemainArrow(), 1);
    EXPECT_EQ(animal(), "Boar(clone)") << "the bought arrow meets the next animal";
    seconds(1);  // the offer's closing clip
    EXPECT_FALSE(named("oneMoreArrow").activeSelf());

    shoot({3, 0}, 0);
    ASSERT_TRUE(untilStory("oneMoreArrow-hunting")) << story();
    seconds(0.5f);
    tapButton("oneMoreArrow", "Decline");
    ASSERT_TRUE(untilStory("roundResult-hunting")) << story();
    EXPECT_TRUE(named("gameOverSingle").activeSelf());
    EXPECT_FALSE(named("resultHunting").activeSelf());
    EXPECT_EQ(records().roundInfo[0].clearCount, 0);
}

TEST_F(HuntingRound, AMovingAnimalWalksWithItsHeadingAheadAndFreezesWhenTheArrowLeaves) {
    playHunting(0, 6);  // the season's first round of moving animals
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_EQ(animal(), "WalkingDoe(clone)");
    game::TargetMover* walker = mover();
    ASSERT_NE(walker, nullptr);
    auto& heading = *match().currentTarget->gameObject().GetComponentInChildren<game::TargetAnimalControl>();

    // It walks on while the player waits, facing the way it goes.
    bool faced = false;
    for (int i = 0; i < 40 && !faced; ++i) {
        const float before = walker->moveAnchor->position().x;
        seconds(0.25f);
        const float step = walker->moveAnchor->position().x - before;
        if (std::fabs(step) > 0.02f) {
            EXPECT_GT(step * heading.transform().forward().x, 0) << "it walks head first";
            faced = true;
        }
    }
    EXPECT_TRUE(faced) << "the animal never walked";

    // The scripted archer cannot lead a walking mark, so it shoots while the animal stands at
    // the end of its walk, as it does a while before turning round.
    glm::vec3 last = walker->moveAnchor->position();
    int still = 0;
    ASSERT_TRUE(until(
        [&] {
            const glm::vec3 now = walker->moveAnchor->position();
            still = now == last ? still + 1 : 0;
            last = now;
            return still > 5;
        },
        60));
    shoot({0, 0}, 0);
    EXPECT_FALSE(walker->isStart) << "stopped by the release";
    const float clock = walker->currentTime;
    const glm::vec3 released = walker->moveAnchor->position();
    const glm::vec3 facing = walker->moveAnchor->localEulerAngles();
    // The shot's end, before the next shot's animal takes this one's place.
    ASSERT_TRUE(until([&] { return story() != "shot" && story() != "hitView"; })) << story();
    EXPECT_EQ(walker->moveAnchor->position(), released) << "still from the release on";
    EXPECT_EQ(walker->moveAnchor->localEulerAngles(), facing);
    EXPECT_EQ(walker->currentTime, clock) << "its pattern's clock stopped too";
    ASSERT_TRUE(until([&] { return shotDone(story()); })) << story();
    EXPECT_GE(match().playerAnimalData.GetScore(0, 10), 14) << "the arrow found the vitals where it stopped";
    EXPECT_EQ(animal(), "TrottingFox(clone)") << "the next shot meets the next animal";
}

TEST_F(HuntingRound, TheFifthRoundIsABonusRoundOfCansWhoseNextLeadsToTheNextHuntingRound) {
    playHunting(0, 4);
    ASSERT_TRUE(untilStory("waitForAim-bonus")) << story();
    EXPECT_TRUE(named("scoreboardBonus").activeSelf());
    EXPECT_FALSE(named("scoreboardHunting").activeSelf());
    EXPECT_EQ(animal(), "CanPile(clone)");
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_EQ(story(), "waitForAim-bonus") << shot;
        shoot();
        ASSERT_TRUE(until([&] { return story() == "waitForAim-bonus" || story() == "roundResult"; }, 40))
            << shot << " " << story();
    }
    EXPECT_EQ(story(), "roundResult");
    ASSERT_TRUE(named("resultBonus").activeSelf());
    const int cans = match().totalBreakPilesNum;
    EXPECT_GT(cans, 0) << "arrows aimed at the pile knock cans down";
    EXPECT_EQ(records().roundInfo[4].clearCount, cans >= 10 ? 1 : 0);
    EXPECT_EQ(records().roundInfo[4].bestScore, cans);

    tapButton("resultBonus", "Next");
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_EQ(match().currentRoundNum(), 5);
    EXPECT_TRUE(named("scoreboardHunting").activeSelf());
    EXPECT_FALSE(named("resultBonus").activeSelf());
    EXPECT_NE(match().currentTarget->gameObject().GetComponentInChildren<game::TargetAnimalControl>(), nullptr);
}

}  // namespace
}  // namespace play_test
