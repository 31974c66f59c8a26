// What the shot cycle shows at a shot's and a round's end: arrows given back by a good shot or
// bought with one more arrow pop up with their number, and a round that levels up shows its
// stars rising from the old level to the new one over the result screen.

#include <gtest/gtest.h>

#include <string>

#include "MatchFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/DataClass.h"
#include "game/profile/MissionData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/profile/UserData.h"

namespace play_test {
namespace {

using ShotEndPopups = Match;

bool childShown(eng::GameObject& object, const std::string& child) {
    eng::Transform* t = object.transform().Find(child);
    return t && t->gameObject().activeSelf();
}

TEST_F(ShotEndPopups, ArrowsGivenBackAndTheBoughtArrowPopUpWithTheirNumber) {
    playSingle(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    eng::GameObject& pop = named("addArrowPop");
    const int shots = game::SingleSeasonOrigianlData::Find(0)->shotCount;
    int given = 0;
    for (int shot = 0; shot + 1 < shots && !given; ++shot) {
        shoot();
        std::string popState;
        ASSERT_TRUE(until([&] {
            if (story().rfind("arrowBack", 0) == 0) popState = story();
            return story() == "waitForAim";
        })) << story();
        given = match().shotArrowsBack;
        EXPECT_EQ(popState, given ? "arrowBack" + std::to_string(given) : "") << shot;
    }
    ASSERT_GT(given, 0) << "no shot near enough the centre to give an arrow back";
    EXPECT_TRUE(pop.activeSelf());
    EXPECT_EQ(childShown(pop, "Add1"), given == 1);
    EXPECT_EQ(childShown(pop, "Add2"), given == 2);
    seconds(2);
    EXPECT_FALSE(pop.activeSelf()) << "it goes by itself";

    // Out of arrows, one more arrow bought pops up as one.
    game::DataClass::Instance()->userData()->CoinNum(5000);
    match().PlayerRemainArrow(1);
    shoot({1.5f, 0});
    ASSERT_TRUE(untilStory("oneMoreArrow")) << story();
    EXPECT_FALSE(pop.activeSelf()) << "a miss gives nothing back";
    seconds(0.5f);
    tapButton("oneMoreArrow", "Pay");
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_TRUE(pop.activeSelf());
    EXPECT_TRUE(childShown(pop, "Add1"));
    EXPECT_FALSE(childShown(pop, "Add2"));
}

TEST_F(ShotEndPopups, ARoundThatLevelsUpShowsItsStarsRiseOverTheResult) {
    playSingle(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    game::SingleRoundData& round = *match().currentSingleRound();
    round.currentLevel = 1;
    for (game::MissionData& mission : round.missonInfo)
        mission.isClear = true;
    eng::GameObject& stars = named("levelUp");
    EXPECT_FALSE(stars.activeSelf());

    match().PlayerRemainArrow(1);
    shoot({1.5f, 0});
    ASSERT_TRUE(untilStory("oneMoreArrow")) << story();
    seconds(0.5f);
    tapButton("oneMoreArrow", "Decline");
    ASSERT_TRUE(untilStory("roundResult")) << story();
    EXPECT_EQ(round.currentLevel, 2);
    ASSERT_TRUE(stars.activeSelf());
    EXPECT_TRUE(named("gameOverSingle").activeSelf()) << "over the round's own screen";
    seconds(1);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(childShown(stars, "Stars/Star" + std::to_string(i)), i <= 2) << i;
}

}  // namespace
}  // namespace play_test
