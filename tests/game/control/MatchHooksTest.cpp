// The hooks the shot cycle calls, in the real shooting field: the flight's time scale and its
// reset, the rival's arrow reaching the shot machine, and the arrows the controller clears.
#include <gtest/gtest.h>

#include <filesystem>

#include "ControlFixture.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/match/DataClass.h"
#include "game/match/MatchSeams.h"
#include "game/profile/SettingData.h"
#include "game/shooting/ArrowMove.h"
#include "game/shooting/CanPile.h"

namespace control_test {

using game::GameControl;

namespace {

// Puts the tests in the loaded field scene and adds a shot machine built from a stored graph. The
// base fixture supplies the engine and the controller, so both exist before this constructor runs.
// The game data pointer is taken after the scene has loaded and run three frames.
class FieldHooks : public ControlTest {
protected:
    FieldHooks() {
        engine.scenes().LoadScene(1);
        frames(3);
        g = &game::DataClass::Instance()->gameData;
        // The path is worked out from this source file: one parent_path gives the control
        // directory, the second its parent, where shooting/fixtures lies.
        const auto graph = std::filesystem::path(__FILE__).parent_path().parent_path() / "shooting" / "fixtures" /
                           "storyboard.json";
        eng::GameObject::Create("storyboard")
            .AddComponent<eng::StateMachineComponent>(eng::FsmGraph::loadFile(graph));
        frames(1);
    }
    // A target at depth z.
    void targetAt(float z) {
        eng::GameObject& t = eng::GameObject::Create("target at " + std::to_string(z));
        t.transform().setPosition({0, 0, z});
        // The controller reads the target through this pointer, so the depth set above has to be
        // in place before a flight begins.
        g->currentTarget = &t.transform();
    }
    // The lookup goes by object name, so it depends on the constructor having created
    // "storyboard"; the result is used without a null check.
    std::string shot() const { return eng::StateMachineComponent::find("storyboard")->activeStateName(); }
    float scale() { return engine.time().timeScale(); }

    game::GameData* g = nullptr;
};

}  // namespace

// The expected values lie on a line from 1 at depth 60 to 4 at depth 160 and stay flat outside it.
// Depth 110 is halfway, so it gives 1 + 3 * 0.5 = 2.5, and 5 without the camera.
TEST(FlightTimeScale, GrowsWithTheTargetsDepthAndDoublesWithoutTheArrowCamera) {
    struct Case {
        float depth;
        bool camera;
        float scale;
    };
    for (const Case& c : {Case{30, true, 1}, Case{60, true, 1}, Case{110, true, 2.5f}, Case{110, false, 5},
                          Case{160, true, 4}, Case{400, true, 4}, Case{400, false, 8}})
        EXPECT_FLOAT_EQ(GameControl::FlightTimeScale(c.depth, c.camera), c.scale) << c.depth << " " << c.camera;
}

TEST_F(FieldHooks, TheFlightSpeedsTimeUpAndItsEndSetsItBack) {
    targetAt(110);
    control->TurnOnArrowAnim();
    EXPECT_FLOAT_EQ(scale(), 2.5f);
    EXPECT_FLOAT_EQ(g->timeScaleArrowMovie, 2.5f);

    // A pause opened during the flight gives the flight's speed back.
    GameControl::PauseGame();
    // Resuming has to bring back 2.5, not the normal 1, or a pause would slow the rest of the
    // flight.
    GameControl::ResumeGame();
    EXPECT_FLOAT_EQ(scale(), 2.5f);

    control->TurnOffArrowAnim();
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(g->timeScaleArrowMovie, 1);

    // With the display setting at 0 the same target takes the doubled case, 5 instead of 2.5.
    game::SettingData::Instance()->flyAnimDisplay = 0;
    control->TurnOnArrowAnim();
    EXPECT_FLOAT_EQ(scale(), 5);
    control->TurnOffArrowAnim();
}

TEST_F(FieldHooks, TheBonusAndRivalViewsLeaveTheTimeScaleAlone) {
    // At this depth a player's flight would run at 4, so a scale of 1 shows that neither view
    // applies it.
    targetAt(160);
    control->TurnOnBonusArrowAnim();
    EXPECT_EQ(scale(), 1);
    control->TurnOffBonusArrowAnim();
    control->TurnOnRivalArrowAnim();
    EXPECT_EQ(scale(), 1);
    control->TurnOffRivalArrowAnim();
}

TEST_F(FieldHooks, SettingUpATargetSwitchesTheEffectsOffAndTheBonusStartsThePilesDetector) {
    eng::GameObject& fx = eng::GameObject::Create("hit effect");
    fx.setTag("Fx");
    control->SetupTarget();
    EXPECT_FALSE(fx.activeSelf());

    eng::GameObject& pile = eng::Template::load("templates/shooting/canPile.json")->Instantiate();
    auto* detector = pile.GetComponentInChildren<game::DetectStable>();
    ASSERT_NE(detector, nullptr);
    // A count other than zero is planted so that the zero checked below proves a reset.
    detector->stableCout = 3;
    // These frames move the clock on, so a start time stamped when the pile was made would not
    // match the current time.
    frames(5);
    control->DetectBonusTagetStable();
    EXPECT_TRUE(detector->isStart);
    EXPECT_EQ(detector->stableCout, 0);
    EXPECT_FLOAT_EQ(detector->startTime, static_cast<float>(engine.time().time()));
}

TEST_F(FieldHooks, TheRivalsArrowIsReleasedIntoTheFieldAndClearedWithTheOthers) {
    control->SetupTarget();
    frames(1);
    // A stale hit distance is left in place on purpose: firing must overwrite it, or the rival
    // would be credited with the player's shot.
    g->currenHitDistance = 0.1f;  // the player's last shot
    control->FireRivalShot();
    EXPECT_EQ(g->currenHitDistance, game::ScoreData::kNoShotDistance) << "a miss until the rival's arrow lands";
    ASSERT_EQ(control->arrowList.size(), 1u);
    eng::GameObject* arrow = control->arrowList[0].get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(g->currentFiredArrowModel.get(), arrow);
    EXPECT_TRUE(arrow->GetComponent<game::ArrowMove>()->isRivalArrow);
    EXPECT_EQ(shot(), "shot") << "the rival's release reaches the shot machine";

    // This Ref does not keep the arrow alive; it turns null once the object is destroyed, whereas
    // the raw pointer must not be used after the clearing.
    const eng::Ref<eng::GameObject> kept(arrow);
    game::ArrowField::current()->ClearArrow();
    frames(1);
    EXPECT_TRUE(control->arrowList.empty());
    EXPECT_EQ(kept.get(), nullptr) << "clearing destroys the arrows lying in the field";
}

}  // namespace control_test
