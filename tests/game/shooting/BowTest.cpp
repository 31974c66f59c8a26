// The bow: the drag turns the aim, the bow sways, the view pans at the edges, and lifting the
// finger fires an arrow along the aim or cancels the shot.

#include <cmath>

#include "FieldFixture.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/Transform.h"
#include "game/shooting/BowMoveControl.h"
#include "game/shooting/TargetControl.h"
#include "game/shooting/TargetProvider.h"

namespace {

using game::BowMoveControl;

// Folds an angle given from 0 to 360 into the range around zero: 350 becomes -10, while 180 stays
// 180.
float signedDegrees(float d) {
    return d > 180 ? d - 360 : d;
}

TEST(BowSettings, SensitivityFollowsThePlayersSettingAndTheCanvasDecidesThePan) {
    // The rise is uneven: the lower half of the setting adds 17.5, from 17.5 to 35, and the upper
    // half adds 35, up to 70.
    const std::pair<float, float> settings[] = {{0, 17.5f}, {0.25f, 26.25f}, {0.5f, 35}, {1, 70}};
    for (auto [setting, sensitivity] : settings)
        EXPECT_FLOAT_EQ(BowMoveControl::SensitivityFor(setting), sensitivity) << setting;
    BowMoveControl bow;
    bow.SetCanvasWidth(5.0f, 1280);
    EXPECT_FLOAT_EQ(bow.scrollActivePos, 5) << "no pan on a canvas this narrow";
    bow.SetCanvasWidth(5.1f, 1280);
    EXPECT_FLOAT_EQ(bow.scrollActivePos, 2);
    // The ratio is pixels per canvas unit, here 1280 / 5.1, about 251.
    EXPECT_FLOAT_EQ(bow.widthRatio, 1280 / 5.1f);
    bow.SetCanvasWidth(0, 1280);  // not measurable: the last measurement stays
    EXPECT_FLOAT_EQ(bow.touchPosFullWidth, 5.1f);
}

class Bow : public shooting_test::FieldTest {
protected:
    // The bow comes from the scene the base fixture has built, so the base must be set up first;
    // the reference is bound for the whole test.
    Bow() : bow(*eng::GameObject::Find("Bow")->GetComponent<BowMoveControl>()) {
        game::TargetProvider::Instance()->TargetReset();
        run(0.04f);
    }
    // Puts the game into aiming through its state machine. Touch moves sent before this leave the
    // aim alone.
    void aimStart() { eng::StateMachineComponent::sendEvent("storyboard", "AIMSTART"); }
    // These three raise the touch events directly, with positions in canvas units.
    void begin(glm::vec2 p) { touches.OnTouchBegin.doAction(p); }
    void move(glm::vec2 p) { touches.OnTouchMove.doAction(p); }
    void end(glm::vec2 p) { touches.OnTouchEnd.doAction(p); }
    glm::vec3 pose() const {
        const glm::vec3 e = bow.transform().localEulerAngles();
        return {signedDegrees(e.x), signedDegrees(e.y), signedDegrees(e.z)};
    }

    BowMoveControl& bow;
};

TEST_F(Bow, EachShotStartsFromARandomAimWithinTheDistancesSpread) {
    const float k = bow.shakePerDist;
    EXPECT_FLOAT_EQ(k, data->appData.camFOVPerTargetDist.evaluate(30));
    // Beyond a scale of 1 the elevation range also shifts down: k = 1 gives -2 to 0, k = 2 gives
    // -5.5 to -1.5.
    const float b = (k - 1) * 1.5f;
    // The extremes start the wrong way round, so the first shot sets both of them.
    glm::vec2 low(1e9f), high(-1e9f);
    for (int shot = 0; shot < 40; ++shot) {
        bow.Init();
        const glm::vec2 s = bow.randStart;
        EXPECT_GE(s.x, -3 * k);
        EXPECT_LE(s.x, 3 * k);
        EXPECT_GE(s.y, -2 * k - b);
        EXPECT_LE(s.y, -b);
        EXPECT_NEAR(pose().x, -s.y, 1e-3f) << "a positive elevation tilts the bow up";
        EXPECT_NEAR(pose().y, s.x, 1e-3f);
        low = glm::min(low, s);
        high = glm::max(high, s);
    }
    // Over 40 shots the starts must cover more than half of what is allowed, 3k of 6k sideways and
    // k of 2k in height, so a fixed or bunched start fails.
    EXPECT_GT(high.x - low.x, 3 * k);
    EXPECT_GT(high.y - low.y, k);
}

TEST_F(Bow, ADragTurnsTheAimOnlyWhileAimingAndTwoThirdsAsMuchZoomed) {
    // With no sway, what moves the bow is the drag alone.
    bow.shakeCurve = eng::Curve::constant(0);
    begin({0, 0});
    move({0.1f, 0});
    EXPECT_EQ(bow.objectPos, bow.currentRot) << "outside the aim a move does nothing";

    aimStart();
    begin({0, 0});
    const glm::vec2 before = bow.objectPos;
    move({0.1f, 0.05f});
    const glm::vec2 step = bow.objectPos - before;
    EXPECT_GT(step.x, 0);
    EXPECT_NEAR(step.y, step.x / 2, 1e-4f);
    // Degrees of turn per canvas unit: the drag is made into pixels by the width ratio, then
    // scaled by the sensitivity, the distance and the speed, over a tenth of the dpi.
    const float perUnit = bow.sensitive * bow.widthRatio * bow.shakePerDist * bow.speed / (bow.dpi * 0.1f);
    EXPECT_NEAR(step.x, 0.1f * perUnit * 0.2f, 1e-4f) << "a fifth of the first event's turn";

    bow.isZoomInMode = true;
    // A fresh touch makes the next move a first event again, so it compares with the unzoomed step
    // above on equal terms.
    begin({0, 0});
    const glm::vec2 zoomBefore = bow.objectPos;
    move({0.1f, 0.05f});
    EXPECT_NEAR((bow.objectPos - zoomBefore).x, step.x * 2 / 3, 1e-4f);

    // Dragged far right (four times the way to the limit, whatever the speed): held at the limit,
    // half of it zoomed.
    const float far = 4 * bow.maxAngle.x * bow.shakePerDist / perUnit;
    // Carries on from the last touch point at the same height, so the drag is purely sideways, in
    // 99 moves.
    for (int i = 1; i < 100; ++i)
        move({0.1f + far * static_cast<float>(i) / 99, 0.05f});
    EXPECT_FLOAT_EQ(bow.objectPos.x, 0.5f * bow.maxAngle.x * bow.shakePerDist);
    // The bow trails the aim it is given, so it needs time to arrive before its pose is compared.
    run(5);
    EXPECT_NEAR(pose().y, 0.5f * bow.maxAngle.x * bow.shakePerDist, 0.05f) << "the bow follows the finger";
}

TEST_F(Bow, TheSwayGrowsInOverASecondAndTheGearCanTakeItAway) {
    bow.shakeCurve = eng::Curve::constant(0.01f);
    aimStart();
    begin({0, 0});
    // The pose's tilt is the sway less the elevation, so adding the elevation back leaves the
    // sway: an elevation of 3 and a tilt of -2.5 mean a sway of 0.5.
    auto swayNow = [&] { return pose().x + bow.currentRot.y; };
    // Half a second is midway through the growth; the further second below takes it past the end.
    run(0.5f);
    const float half = swayNow();
    run(1);
    const float full = swayNow();
    EXPECT_NEAR(full, bow.shakePerDist * 0.01f * 100, 1e-3f);
    EXPECT_NEAR(half, full / 2, 0.03f * full);
    option(game::ItemOptionType::ShakeDecrease, 10);
    begin({0, 0});  // a touch re-reads the gear
    run(1.5f);
    EXPECT_NEAR(swayNow(), 0, 1e-4f);
}

TEST_F(Bow, LiftingTheFingerFiresAnArrowAlongTheAimThatHitsWhereItPoints) {
    bool fired = false;
    g->OnArrowFire.OnAction(game::VelaCallback<>::closure([&fired] { fired = true; }));
    aimStart();
    // Aimed straight at the face: the aim point put on the line to its centre.
    const glm::vec3 centre = game::TargetControl::Instance()->transform().position();
    eng::Transform& point = *bow.pointObj;
    // The point goes 10 units from the camera, on the line to the centre, so that the arrow's aim
    // passes through the middle of the face.
    point.setPosition(bow.camObj->position() + glm::normalize(centre - bow.camObj->position()) * 10.0f);
    bow.bowIsMove = false;  // the pose stays as set
    // A leftover from an earlier shot, which firing must replace with 2.
    g->currenHitDistance = 0.7f;
    // Lifting at -3.4 still fires, while the next test lifts at -3.6 and cancels.
    end({0, -3.4f});  // just above the cancel zone
    ASSERT_NE(bow.LastArrow(), nullptr);
    EXPECT_EQ(state(), "shot");
    EXPECT_TRUE(fired);
    EXPECT_FLOAT_EQ(g->currenHitDistance, 2) << "a miss until the arrow says otherwise";
    EXPECT_FLOAT_EQ(g->shotEndTime, static_cast<float>(engine.time().time()));
    EXPECT_EQ(g->currentFiredArrowModel.get(), bow.LastArrow());
    EXPECT_NEAR(glm::distance(bow.LastArrow()->transform().position(), bow.camObj->position()), 0.5f, 1e-4f);
    run(1);
    EXPECT_LT(g->currenHitDistance, 0.01f);
    EXPECT_EQ(g->currentHitScore, 10);
    EXPECT_EQ(state(), "hitView") << "hit while the flight is followed";
}

TEST_F(Bow, LiftingInTheCancelZoneCancelsAndTheAimDriftsBack) {
    aimStart();
    begin({0, 0});
    move({0.5f, -1});
    // The cancel flag is already set by this move, before the finger lifts.
    move({0.7f, -3.6f});
    EXPECT_TRUE(bow.isFireCancel);
    // Must survive the lift: a cancelled shot is not a miss, so the 2 that firing writes may not
    // appear.
    g->currenHitDistance = 0.4f;
    end({0.7f, -3.6f});
    EXPECT_EQ(state(), "waitForAim");
    EXPECT_EQ(bow.LastArrow(), nullptr);
    EXPECT_FLOAT_EQ(g->currenHitDistance, 0.4f);
    // The aim is set back to this shot's random start at once, while the bow, still moving, drifts
    // there over the following frames.
    EXPECT_EQ(bow.objectPos, bow.randStart);
    EXPECT_TRUE(bow.bowIsMove);
}

TEST_F(Bow, WithBullsShotTheArrowFacesTheNearestCentreWhateverTheAim) {
    option(game::ItemOptionType::BullsShot, 1);
    aimStart();
    // Fired without any touch, so the aim is still the random start and the heading has to come
    // from the centre.
    bow.Fire();
    ASSERT_NE(bow.LastArrow(), nullptr);
    const glm::vec3 centre = game::TargetControl::Instance()->transform().position();
    const glm::vec3 heading = bow.LastArrow()->transform().forward();
    EXPECT_GT(glm::dot(heading, glm::normalize(centre - bow.camObj->position())), 0.99999f);
}

TEST_F(Bow, TheViewPansNearTheEdgesAtMostFifteenDegreesAndStopsWhenTheFingerLifts) {
    aimStart();
    begin({0, 0});
    move({2.5f, 0});
    EXPECT_GT(bow.rootCamDelta, 0);
    // Long enough for the view to reach its limit and be held there while the finger stays at the
    // edge.
    run(5);
    eng::Transform& rig = *bow.rootCamObj;
    EXPECT_NEAR(rig.eulerAngles().y, 15, 1e-3f);
    move({-2.5f, 0});
    // Short enough to catch the view on its way back, before the opposite limit could stop it and
    // hide whether the lift does.
    run(0.2f);
    const float turning = signedDegrees(rig.eulerAngles().y);
    EXPECT_LT(turning, 15);
    end({-2.5f, 0});
    // The view keeps the angle it had when the finger lifted, and does not swing back to the
    // middle.
    run(0.5f);
    EXPECT_NEAR(signedDegrees(rig.eulerAngles().y), turning, 1e-3f);
    run(2);
    EXPECT_GE(signedDegrees(rig.eulerAngles().y), -15 - 1e-3f);
}

}  // namespace
