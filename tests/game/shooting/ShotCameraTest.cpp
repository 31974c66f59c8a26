// The cameras of one shot, frame by frame with the real arrow: the rig chasing the arrow, the
// cut to the target, the shake of the hit, the full shot and the way back to the bow.

#include <cmath>
#include <vector>

#include "CameraFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/profile/SettingData.h"
#include "game/shooting/ArrowFlyRigs.h"
#include "game/shooting/AttachTargetAndArrow.h"
#include "game/shooting/CamPosRotBind.h"
#include "game/shooting/ObjToTarget.h"

namespace {

using game::AttachTargetAndArrow;
using game::ChaseAnimState;

// Steps single shots through the scene and compares the camera rigs with the arrow's real flight.
// A test releases an arrow, turns on a rig and then runs frames of this length, noting where the
// arrow was before each one, since that is the position a riding rig takes. The camera in turn
// sits on the active rig's camera point, so rig and eye are checked separately. The last test
// covers the choice of rig by the player's setting.
constexpr float kStep = 0.02f;

void expectAt(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-3f) << what;
}

class ShotCameras : public shooting_test::CameraTest {};

TEST_F(ShotCameras, TheChaseRigRidesTheArrowCutsWideAtTenUnitsShakesOnTheHitAndShowsTheFullShotAfterOneAndAHalf) {
    eng::GameObject& chaseRig = rig("Chase Rig");
    auto& chase = *chaseRig.GetComponent<AttachTargetAndArrow>();
    const eng::Transform& camPoint = *chaseRig.transform().Find("Cam Point");
    // With one rig in the stock, the random choice can only fall on the chase rig.
    rigs.animStock = {&chaseRig};
    eng::GameObject& arrow = release();
    rigs.TurnOnFlyAnim();
    ASSERT_TRUE(chaseRig.activeSelf());
    EXPECT_EQ(chase.animState, ChaseAnimState::flyAnim);
    const float targetZ = centre().position().z;

    int wideCuts = 0, shakes = 0;
    // NAN stands for "not happened yet"; the loop ends at the full shot or after 250 frames, which
    // is 5 s.
    float cutAtZ = NAN, hitAt = NAN, fullShotAt = NAN;
    std::vector<glm::vec3> shakeEyes;
    float fov = camera.fieldOfView();
    for (int frame = 0; frame < 250 && std::isnan(fullShotAt); ++frame) {
        // The state before the frame is kept, so a change of state can be pinned to the frame that
        // made it.
        const ChaseAnimState before = chase.animState;
        // The rig follows in the fixed step, before the physics world moves the arrow on.
        const glm::vec3 arrowWas = arrow.transform().position();
        run(kStep);
        const float now = static_cast<float>(engine.time().time());
        // Counts only the frame where the view becomes 90, not the later ones where it stays
        // there.
        if (camera.fieldOfView() == 90 && fov != 90) ++wideCuts;
        fov = camera.fieldOfView();
        if (chase.animState == ChaseAnimState::flyAnim) {
            expectAt(chaseRig.transform().position(), arrowWas, "riding the arrow");
            // A rig still riding after this step must have found the arrow at least 10 units
            // short.
            EXPECT_GE(targetZ - arrowWas.z, 10);
        }
        // The position before the step is recorded, since that is the one the rig decided on.
        if (before == ChaseAnimState::flyAnim && chase.animState == ChaseAnimState::atTarget) cutAtZ = arrowWas.z;
        if (chase.animState == ChaseAnimState::atTarget || chase.animState == ChaseAnimState::shake)
            expectAt(chaseRig.transform().position(), centre().position(), "watching the target");
        if (before != ChaseAnimState::shake && chase.animState == ChaseAnimState::shake) {
            ++shakes;
            hitAt = chase.hitTime;
        }
        if (chase.animState == ChaseAnimState::shake) shakeEyes.push_back(eye());
        if (before == ChaseAnimState::shake && chase.animState == ChaseAnimState::fullShot) fullShotAt = now;
        // The camera sits on the rig's point every frame.
        expectAt(eye(), camPoint.position(), "the camera on the active rig");
    }

    // The cut: in the first physics step that found the arrow within 10 units of the centre.
    ASSERT_FALSE(std::isnan(cutAtZ));
    EXPECT_GT(cutAtZ, targetZ - 10);
    // At 70 units a second the arrow covers 1.4 in a step, so the cut comes less than 1.4 past the
    // 10 unit line.
    EXPECT_LT(cutAtZ, targetZ - 10 + 70 * kStep);
    EXPECT_EQ(wideCuts, 1) << "one wide shot per shot";
    // The hit shook the rig, on the animation's jolts, and the wide shot stayed.
    ASSERT_EQ(shakes, 1);
    // The flight is counted from depth 0.5 at 70 units a second; for a centre at depth 30 that is
    // 29.5 / 70, about 0.42 s after the release.
    EXPECT_NEAR(hitAt, g->shotEndTime + (targetZ - 0.5f) / 70, 0.1f);
    // The 1.5 s of shake last some 75 frames, so ten is a low bound that keeps the jolt check from
    // passing on too few samples.
    ASSERT_GT(shakeEyes.size(), 10u);
    // Each view is compared with the last one of the shake; a rig that stood still would give no
    // difference.
    bool jolted = false;
    for (const glm::vec3& e : shakeEyes)
        jolted = jolted || glm::distance(e, shakeEyes.back()) > 0.03f;
    EXPECT_TRUE(jolted);
    // 1.5 s after the hit: the full shot at 60, the arrow flashing again, the rig on the arrow.
    ASSERT_FALSE(std::isnan(fullShotAt));
    EXPECT_GT(fullShotAt, hitAt + 1.5f);
    // The change falls on the first frame past 1.5 s, so it may be one step late, plus rounding.
    EXPECT_LE(fullShotAt, hitAt + 1.5f + kStep + 1e-4f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60);
    // The full shot stamps the arrow's hit time anew, and this is what makes it flash again.
    EXPECT_NEAR(arrow.GetComponent<game::ArrowMove>()->hitTime, fullShotAt, 1e-4f);
    run(0.1f);
    EXPECT_EQ(chase.animState, ChaseAnimState::fullShot);
    expectAt(chaseRig.transform().position(), arrow.transform().position(), "on the stuck arrow");
    expectAt(eye(), camPoint.position(), "the full shot seen from the rig");

    // The shot is over: rigs off, back to the bow for the next shot.
    const glm::vec2 lastStart = bow.randStart;
    rigs.TurnOffFlyAnim();
    cams.EndMovie();
    run(kStep);
    EXPECT_FALSE(chaseRig.activeSelf());
    expectAt(camera.transform().localPosition(), {0, 0, 0}, "the camera home on the bow");
    // A quaternion and its negative are the same turn, so the sign of the product is dropped.
    EXPECT_NEAR(std::fabs(glm::dot(camera.transform().localRotation(), glm::quat(1, 0, 0, 0))), 1, 1e-5f);
    expectAt(eye(), eng::GameObject::Find("Aim Camera")->transform().position(), "looking from the aim point");
    EXPECT_NE(bow.randStart, lastStart) << "the bow set up the next shot";
}

TEST_F(ShotCameras, AMissLeavesTheChaseRigOnTheTargetWithoutShakeOrFullShot) {
    eng::GameObject& chaseRig = rig("Chase Rig");
    auto& chase = *chaseRig.GetComponent<AttachTargetAndArrow>();
    rigs.animStock = {&chaseRig};
    option(game::ItemOptionType::BullsShot, 0);
    eng::StateMachineComponent::sendEvent("storyboard", "AIMSTART");
    const glm::vec3 c = centre().position();
    // The shot is fired by hand here, so that the aim point can first be moved 6 units to the
    // side.
    bow.pointObj->setPosition({c.x + 6, c.y, c.z});  // wide of the stand
    bow.Fire();
    rigs.TurnOnFlyAnim();
    // Long enough for the flight and the 1.5 s after a hit, so a wrong shake or full shot would
    // have shown by now.
    run(3);
    EXPECT_EQ(chase.animState, ChaseAnimState::atTarget);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 90);
    // A miss stays on the wide view until the rigs are turned off, which sets both the camera and
    // its target view back to 60.
    rigs.TurnOffFlyAnim();
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60) << "the next aim is not taken wide";
    EXPECT_FLOAT_EQ(cams.targetFOV, 60);
}

TEST_F(ShotCameras, TheFollowRigLeavesTheArrowTenUnitsShortAndWatchesItArrive) {
    eng::GameObject& followRig = rig("Follow Rig");
    const float targetZ = g->currentTarget->position().z;
    eng::GameObject& arrow = release();
    // The rig is switched on directly, so neither the stock nor the setting plays a part.
    followRig.SetActive(true);
    glm::vec3 stayed{NAN};
    for (int frame = 0; frame < 100; ++frame) {
        const glm::vec3 arrowWas = arrow.transform().position();
        run(kStep);
        const glm::vec3 at = followRig.transform().position();
        // Three phases: riding up to the 10 unit line, then the first frame past it, whose place
        // is stored, then no movement at all.
        if (arrowWas.z <= targetZ - 10) {
            expectAt(at, arrowWas, "riding the arrow");
        } else if (std::isnan(stayed.x)) {
            stayed = at;
            // The rig stops where it last rode, at most one step of 1.4 before the line.
            EXPECT_GT(at.z, targetZ - 10 - 70 * kStep);
        } else {
            expectAt(at, stayed, "staying where it left the arrow");
        }
    }
    // Without this, a flight that never reached the line within the 100 frames would pass.
    EXPECT_FALSE(std::isnan(stayed.x));
}

TEST_F(ShotCameras, TheBonusRigLeavesTheArrowAfterThreeTenthsOfAGameSecond) {
    eng::GameObject& bonusRig = rig("Bonus Rig");
    auto& bonus = *bonusRig.GetComponent<game::ArrowFlyBonusAnim>();
    eng::GameObject& arrow = release();
    engine.time().setTimeScale(2);  // game seconds, not real ones
    bonusRig.SetActive(true);
    const double on = engine.time().time();
    // The small margin stops the loop before the limit even when the summed steps round slightly
    // low.
    while (engine.time().time() < on + 0.3 - 1e-4) {
        EXPECT_TRUE(bonus.isFollowArrow);
        const glm::vec3 arrowWas = arrow.transform().position();
        // Half a step at double speed is 0.02 game seconds, so the rig is still checked at the
        // usual step.
        engine.tick(kStep / 2);
        if (bonus.isFollowArrow) expectAt(bonusRig.transform().position(), arrowWas, "riding");
    }
    run(kStep);
    EXPECT_FALSE(bonus.isFollowArrow);
    expectAt(bonusRig.transform().position(), g->currentTarget->position(), "at the target");
    run(0.2f);
    expectAt(bonusRig.transform().position(), g->currentTarget->position(), "staying there");
    // The vector is the camera point's place while riding; a distance of more than 1 shows that
    // the animation has moved it.
    EXPECT_GT(glm::distance(bonusRig.transform().Find("Cam Point")->localPosition(), glm::vec3(0.25f, 0.12f, -1.2f)),
              1)
        << "the hit view played";
}

class FlyAnimChoice : public shooting_test::CameraTest {
protected:
    FlyAnimChoice() {
        // The memory store goes in before the component is made, so the settings never touch
        // stored data on the machine.
        game::SettingData::UseStore(std::make_unique<eng::MemoryKeyValueStore>());
        settings = &eng::GameObject::Create("settings", eng::GameObject::Find("start")->transform()).AddComponent<game::SettingData>();
    }
    // The store is set on the class, not the object, so it has to be taken away again for the
    // tests that follow.
    ~FlyAnimChoice() override { game::SettingData::UseStore(nullptr); }
    game::SettingData* settings = nullptr;
};

TEST_F(FlyAnimChoice, TheArrowCameraSwitchedOffShowsOnlyThePlainViewOtherwiseAStockRigAtRandom) {
    ASSERT_EQ(game::SettingData::Instance(), settings);
    const std::vector<std::string> all{"Chase Rig", "Follow Rig", "Bonus Rig", "Rival Rig", "Plain View"};
    auto shown = [&] {
        std::vector<std::string> on;
        // Names are collected in the order of the list above, and the exact comparison at the end
        // relies on that.
        for (const std::string& name : all)
            if (rig(name).activeSelf()) on.push_back(name);
        return on;
    };
    int chase = 0, follow = 0;
    for (int shot = 0; shot < 40; ++shot) {
        release();
        // Even shots switch the arrow camera off and odd ones on, which gives 20 random choices.
        settings->flyAnimDisplay = shot % 2;
        rigs.TurnOnFlyAnim();
        run(kStep);
        const std::vector<std::string> on = shown();
        ASSERT_EQ(on.size(), 1u);
        if (shot % 2 == 0) {
            EXPECT_EQ(on[0], "Plain View");
            expectAt(eye(), centre().position() + rig("Plain View").GetComponent<game::ObjToTarget>()->offset,
                     "the plain view watches the target");
        } else {
            // An odd shot that did not show the chase rig is counted as the follow rig.
            EXPECT_NE(on[0], "Plain View");
            (on[0] == "Chase Rig" ? chase : follow)++;
        }
        rigs.TurnOffFlyAnim();
        EXPECT_TRUE(shown().empty());
    }
    // Over 20 choices each rig should come up about ten times; more than three proves that both
    // are in use without asking for an even split.
    EXPECT_GT(chase, 3);
    EXPECT_GT(follow, 3);
    // These two calls each show their own rig, and the second does not hide the first.
    rigs.TurnOnBonusAnim();
    rigs.TurnOnRivalShotAnim();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Bonus Rig", "Rival Rig"}));
    // The rival's rig stands on the target.
    expectAt(rig("Rival Rig").transform().Find("Anchor")->position(), centre().position(), "on the target");
}

}  // namespace
