// The match is played on its season's field: the round's start fills the field's anchor with
// the background's scenery and lights the scene with its ambient colour and lightmap, while the
// field keeps the ground the arrows land on. Friend and elite games open on the profile's field.

#include <gtest/gtest.h>

#include <string>

#include <glm/vec4.hpp>

#include "MatchFixture.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/BGOriginalData.h"
#include "game/control/GameControl.h"
#include "game/core/VelaGameMode.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"

namespace play_test {
namespace {

// One case: the mode and season the match is entered with, and the id of the background expected
// there. A single case goes through playSingle and every other mode through playDuel, so a mode
// that is neither needs its own branch in the test.
struct Field {
    game::VelaGameMode mode;
    int season;
    const char* bgId;
};

class FieldBackground : public Match, public ::testing::WithParamInterface<Field> {
protected:
    // Looks the anchor up by its tag on each call and throws when there is none, so callers can
    // use the reference without a null check of their own.
    eng::GameObject& anchor() const {
        eng::GameObject* a = eng::GameObject::FindWithTag(game::BGOriginalData::kAnchorTag);
        if (!a) throw std::logic_error("no background anchor in the match scene");
        return *a;
    }
};

TEST_P(FieldBackground, TheRoundStartShowsTheSeasonsFieldOverTheGroundTheArrowsLandOn) {
    const Field f = GetParam();
    if (f.mode == game::VelaGameMode::single)
        playSingle(f.season, 0);
    else
        playDuel(f.season, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();

    // The expected colour and lightmap come from the content entry itself, so retuning a
    // background's data does not break the test; only the id is fixed by the case.
    const game::BGOriginalData& bg = *game::BGOriginalData::Find(f.bgId);
    const eng::Transform& held = anchor().transform();
    // Stops the test here if the count is wrong, because the lines below take child 0 without
    // asking again.
    ASSERT_EQ(held.childCount(), 1u);
    EXPECT_EQ(held.GetChild(0).gameObject().name(), std::string(f.bgId) + "(clone)");
    EXPECT_GT(held.GetChild(0).childCount(), 3u) << "ground, lane, hills, trees...";

    const eng::Scene& scene = engine.world().activeScene();
    glm::vec4 ambient(0);
    // Fatal on null, as the next line reads through the same pointer.
    ASSERT_NE(scene.setting("ambientLight"), nullptr);
    ASSERT_TRUE(scene.setting("ambientLight")->read(ambient));
    EXPECT_EQ(ambient, glm::vec4(bg.ambientColor[0], bg.ambientColor[1], bg.ambientColor[2], bg.ambientColor[3]));
    eng::Value::List lightmaps;
    ASSERT_TRUE(scene.setting("lightmaps")->read(lightmaps));
    ASSERT_EQ(lightmaps.size(), 1u);
    std::string lightmap;
    EXPECT_TRUE(lightmaps[0].read(lightmap));
    EXPECT_EQ(lightmap, bg.resLightmap);

    // The scenery is the look only: the ground the arrows strike is the field's own.
    eng::GameObject* ground = eng::GameObject::FindWithTag("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_NE(ground->GetComponent<eng::Collider>(), nullptr);
    EXPECT_TRUE(held.GetChild(0).gameObject().GetComponentsInChildren<eng::Collider>(true).empty());

    // Shown again (the next round), the field is replaced, not piled up.
    control->UpdateBG();
    // The children are counted a frame after the update, not straight after it. A second copy left
    // beside the first would make the count 2.
    frames(1);
    EXPECT_EQ(anchor().transform().childCount(), 1u);
    shoot();
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    // The other play tests turn this same distance into a ring score, so a small value means the
    // arrow came down close to the target's centre.
    EXPECT_LT(match().currenHitDistance, 0.5f) << "the scenery does not stop the arrow";
}

INSTANTIATE_TEST_SUITE_P(Seasons, FieldBackground,
                         ::testing::Values(Field{game::VelaGameMode::single, 0, "bg01"},
                                           Field{game::VelaGameMode::single, 1, "bg02"},
                                           Field{game::VelaGameMode::dual, 2, "bg05"}),
                         [](const ::testing::TestParamInfo<Field>& info) {
                             // Gives Single0, Single1 and Duel2. GoogleTest needs these names to
                             // be unique, so two cases may not share both mode and season.
                             return std::string(info.param.mode == game::VelaGameMode::single ? "Single" : "Duel") +
                                    std::to_string(info.param.season);
                         });

using FieldChoice = Match;

TEST_F(FieldChoice, FriendAndEliteMatchesUseTheProfilesFieldAndSeasonsTheirOwn) {
    game::UserData& profile = *game::DataClass::Instance()->userData();
    profile.friendGameData.bgId = "bg04";
    profile.eliteTargetGameData.bgId = "bg03";
    // The season stays at 0 through the loop below, so between the cases only the mode changes. No
    // match is entered: CurrentBgId is asked directly after each change of mode.
    match().SelectHuntingSeason(0);
    struct Case {
        game::VelaGameMode mode;
        std::string bgId;
    };
    for (const Case& c : {Case{game::VelaGameMode::friend_, "bg04"}, Case{game::VelaGameMode::elite, "bg03"},
                          Case{game::VelaGameMode::hunting, "bg03"}}) {
        match().gameMode = c.mode;
        EXPECT_EQ(game::GameControl::CurrentBgId(), c.bgId) << static_cast<int>(c.mode);
    }
}

// Friend and elite games open on the field the player chose.
struct Chosen {
    game::VelaGameMode mode;
    // The story state the game comes to rest in after entry: a friend game stops at its hand-over
    // panel, an elite game goes on to the first aim.
    const char* waitsIn;
};

// A fixture of its own, since WithParamInterface ties a fixture to one parameter type and
// FieldBackground already takes Field.
class ChosenField : public Match, public ::testing::WithParamInterface<Chosen> {};

// Both modes' settings get the same id, so one expected name, bg04(clone), serves either case.
TEST_P(ChosenField, TheGameOpensOnTheProfilesField) {
    game::UserData& profile = *game::DataClass::Instance()->userData();
    profile.friendGameData.bgId = "bg04";
    profile.eliteTargetGameData.bgId = "bg04";
    // A friend game's player count less two, so 0 seats two players. It is set before the match is
    // entered.
    match().friendVsType = 0;
    enterMatch(GetParam().mode);
    ASSERT_TRUE(untilStory(GetParam().waitsIn)) << story();
    const eng::GameObject* anchor = eng::GameObject::FindWithTag(game::BGOriginalData::kAnchorTag);
    ASSERT_NE(anchor, nullptr);
    ASSERT_EQ(anchor->transform().childCount(), 1u);
    EXPECT_EQ(anchor->transform().GetChild(0).gameObject().name(), "bg04(clone)");
}

INSTANTIATE_TEST_SUITE_P(Modes, ChosenField,
                         ::testing::Values(Chosen{game::VelaGameMode::friend_, "turn-friend"},
                                           Chosen{game::VelaGameMode::elite, "waitForAim"}),
                         [](const ::testing::TestParamInfo<Chosen>& info) {
                             // The name holds the mode alone, so a second case for the same mode
                             // would clash with the first.
                             return std::string(info.param.mode == game::VelaGameMode::elite ? "Elite" : "Friend");
                         });

}  // namespace
}  // namespace play_test
