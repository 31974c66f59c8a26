// Arrows meeting the field: seated and measured in a ring face, past it, in the ground and in
// a wall, and what the shot cycle hears of it.

#include <cmath>

#include "FieldFixture.h"
#include "engine/fsm/FsmHosts.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "game/match/ScoreData.h"
#include "game/shooting/ArrowHitAndAnim.h"
#include "game/shooting/MatchLink.h"
#include "game/shooting/TargetControl.h"
#include "game/shooting/TargetProvider.h"

namespace {

using game::ArrowMove;
using game::TargetControl;

class TargetHits : public shooting_test::FieldTest {
protected:
    // The elite face at 30 units, scaled for its distance.
    TargetControl& face() {
        game::TargetProvider::Instance()->TargetReset();
        run(0.04f);
        return *TargetControl::Instance();
    }
    // A level shot from the shooting line at the face point (dx, dy) in face radii.
    ArrowMove& shootAt(TargetControl& face, float dx, float dy) {
        const glm::vec3 c = face.transform().position();
        const float r = face.RimRadius();
        const glm::vec3 aim(c.x + dx * r, c.y + dy * r, c.z);
        return shoot({aim.x, aim.y, 0}, aim);
    }
    void release() { eng::StateMachineComponent::sendEvent("storyboard", "RELEASE"); }
};

struct RingShot {
    float dx, dy;
    float distance;
    int score;
};

TEST_F(TargetHits, ShotsAtTheFaceAreMeasuredInRadiiAndScoredByRings) {
    const RingShot shots[] = {
        {0, 0, 0, 10},         {0.03f, 0, 0.03f, 10}, {0, -0.15f, 0.15f, 9},       {0.36f, 0.27f, 0.45f, 6},
        {-0.72f, 0, 0.72f, 3}, {0, 0.95f, 0.95f, 1},  {0.85f, -0.85f, 1.2021f, 0},
    };
    for (const RingShot& s : shots) {
        TargetControl& target = face();
        g->currenHitDistance = game::ScoreData::kNoShotDistance;
        ArrowMove& arrow = shootAt(target, s.dx, s.dy);
        run(0.8f);
        SCOPED_TRACE(testing::Message() << "aimed at (" << s.dx << ", " << s.dy << ")");
        EXPECT_TRUE(arrow.isDeadArrow);
        EXPECT_NEAR(g->currenHitDistance, s.distance, 2e-3f);
        EXPECT_EQ(g->currentHitScore, s.score);
        // Seated: stopped in the face, the tip just through it, carried by the target.
        EXPECT_TRUE(arrow.rigid->isKinematic());
        EXPECT_NEAR(arrow.TipPosition().z, target.transform().position().z + 0.03f, 0.02f);
        EXPECT_TRUE(arrow.transform().IsChildOf(target.transform()));
    }
}

TEST_F(TargetHits, AFastArrowDoesNotPassThroughTheThinFace) {
    TargetControl& target = face();
    ArrowMove& arrow = shootAt(target, 0.2f, 0);
    arrow.speed = 400;  // 8 units a physics step, the face is 0.06 thick
    run(0.3f);
    EXPECT_TRUE(arrow.rigid->isKinematic());
    EXPECT_NEAR(g->currenHitDistance, 0.2f, 2e-3f);
    EXPECT_EQ(state(), "next");
}

TEST_F(TargetHits, AHitReportsOnceNextOutsideTheFlightViewAndSkipDuringIt) {
    TargetControl& target = face();
    ArrowMove& arrow = shootAt(target, 0.1f, 0.1f);
    run(1);
    EXPECT_EQ(state(), "next");
    const float distance = g->currenHitDistance;
    // The trigger met again: seated again, nothing reported or measured anew.
    g->currentHitScore = 77;
    arrow.HitOnTarget(target.gameObject().GetComponent<eng::Collider>());
    run(0.1f);
    EXPECT_EQ(state(), "next");
    EXPECT_EQ(g->currentHitScore, 77);
    EXPECT_FLOAT_EQ(g->currenHitDistance, distance);

    int hits = 0;
    game::MatchData().OnArrowHitTarget.OnAction(game::VelaCallback<>::closure([&hits] { ++hits; }));
    release();  // now in "shot"
    TargetControl& second = face();
    EXPECT_EQ(state(), "shot");
    shootAt(second, 0, 0.5f);
    run(1);
    EXPECT_EQ(state(), "hitView");
    EXPECT_EQ(hits, 1);
}

TEST_F(TargetHits, AnArrowPastTheFaceSaysNextOnceTwoUnitsBeyondIt) {
    TargetControl& target = face();
    const float targetZ = g->currentTarget->position().z;
    g->currenHitDistance = game::ScoreData::kNoShotDistance;  // as the release leaves it
    ArrowMove& arrow = shootAt(target, 4, 0);                 // well clear of the stand
    while (!arrow.isDeadArrow && arrow.arrowObj->position().z < targetZ + 10)
        run(0.02f);
    EXPECT_EQ(state(), "next");
    EXPECT_GT(arrow.arrowObj->position().z, targetZ + 2);
    EXPECT_LT(arrow.arrowObj->position().z, targetZ + 2 + 1.5f) << "reported within the frame it passed";
    EXPECT_FALSE(arrow.rigid->isKinematic()) << "it flies on";
    run(4);  // on to the ground, which reports nothing more
    EXPECT_EQ(state(), "next");
    EXPECT_FLOAT_EQ(g->currenHitDistance, game::ScoreData::kNoShotDistance);
}

TEST_F(TargetHits, AGroundHitStopsTheArrowInTheGroundAndLeavesTheMiss) {
    g->currenHitDistance = game::ScoreData::kNoShotDistance;  // as the release leaves them
    g->currentHitScore = 0;
    engine.time().setTimeScale(4);  // the flight view speeds time up; a contact ends it
    ArrowMove& arrow = shoot({0, 0, 0}, {0, -1.5f, 12});
    run(1);
    EXPECT_TRUE(arrow.rigid->isKinematic());
    EXPECT_NEAR(arrow.TipPosition().y, -1.5f, 0.08f);
    EXPECT_FLOAT_EQ(g->currenHitDistance, 2);
    EXPECT_EQ(g->currentHitScore, 0);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    EXPECT_EQ(state(), "next");
}

TEST_F(TargetHits, AWallStopsTheArrowWhereItStruck) {
    eng::GameObject& wall = eng::GameObject::Create("Wall");
    wall.setTag("Wall");
    wall.transform().setPosition({0, 0, 15});
    wall.AddComponent<eng::BoxCollider>().setSize({10, 10, 0.2f});
    ArrowMove& arrow = shoot({0, 0, 0}, {0, 0, 10});
    run(1);
    EXPECT_TRUE(arrow.rigid->isKinematic());
    EXPECT_NEAR(arrow.TipPosition().z, 15, 1.5f);
    EXPECT_EQ(state(), "next");
}

TEST_F(TargetHits, BullsShotRecordsTheModesBullseyeForEveryArrowThatHits) {
    g->gameMode = game::VelaGameMode::dual;
    option(game::ItemOptionType::BullsShot, 1);
    eng::GameObject& stand = make("target", {0, 0, 30});
    run(0.04f);
    auto& target = *stand.GetComponentInChildren<TargetControl>();
    ArrowMove& rival = shootAt(target, 0.7f, 0.1f);
    rival.isRivalArrow = true;
    run(1);
    EXPECT_FLOAT_EQ(g->currenHitDistance, 0.01f);
    EXPECT_EQ(g->currentHitScore, 12);
}

// Records the animation states played, standing in for the animation system.
struct PlayedStates : eng::AnimationHost {
    std::vector<std::string> played;
    bool play(eng::GameObject& object, const std::string& state) override {
        played.push_back(object.name() + ":" + state);
        return true;
    }
};

TEST_F(TargetHits, AHitFlashesTheArrowPlaysItsEndAndTheFieldsHitAnimations) {
    PlayedStates states;
    eng::AnimationHost::install(&states);
    eng::GameObject& banner = eng::GameObject::Create("Banner");
    banner.AddComponent<game::ArrowHitAndAnim>().animName = "wave";

    TargetControl& target = face();
    ArrowMove& arrow = shootAt(target, 0.3f, 0);
    const glm::vec4 own = arrow.arrowObj->gameObject().GetComponent<eng::MeshRenderer>()->material().color;
    while (!arrow.isDeadArrow)
        run(0.02f);
    run(0.04f);
    EXPECT_EQ(arrow.arrowRenderer->material().color, arrow.hitMat) << "the flash is on";
    run(0.5f);
    EXPECT_EQ(arrow.arrowRenderer->material().color, own) << "and over";
    // The shot camera asks for the flash again by name.
    arrow.gameObject().BroadcastMessage("MatAnimRestart");
    run(0.04f);
    EXPECT_EQ(arrow.arrowRenderer->material().color, arrow.hitMat);

    EXPECT_EQ(states.played, (std::vector<std::string>{"Arrow(clone):arrowEnd", "Banner:wave"}));
    EXPECT_TRUE(arrow.trailRenderer->activeSelf());
    run(2.1f);
    EXPECT_FALSE(arrow.trailRenderer->activeSelf()) << "the trail goes out 2 s after the hit";
    eng::AnimationHost::install(nullptr);
}

TEST(TargetFace, TheDistanceIsInRimRadiiAndIgnoresDepth) {
    eng::Engine engine;
    eng::GameObject& centre = eng::GameObject::Create("Face");
    centre.transform().setPosition({1, 2, 30});
    auto& face = centre.AddComponent<TargetControl>();
    eng::GameObject& rim = eng::GameObject::Create("Rim", centre.transform());
    rim.transform().setPosition({1.6f, 2.8f, 29.5f});  // 1 unit out, off the face's plane
    face.endPoint = &rim.transform();
    EXPECT_FLOAT_EQ(face.GetDistance({1, 2}), 0);
    EXPECT_FLOAT_EQ(face.GetDistance({1.6f, 2.8f}), 1);
    EXPECT_FLOAT_EQ(face.GetDistance({1, 1}), 1);
    EXPECT_FLOAT_EQ(face.GetDistance({1, 4.5f}), 2.5f);
    for (float d : {0.0f, 0.5f, 1.0f}) {
        const glm::vec3 p = face.GetRandScorePos(d);
        EXPECT_NEAR(face.GetDistance({p.x, p.y}), d, 1e-4f);
        EXPECT_FLOAT_EQ(p.z, 30);
    }
    // A rim marker on the centre cannot measure anything: every hit is a miss, not a bullseye.
    rim.transform().setPosition({1, 2, 31});
    EXPECT_FLOAT_EQ(face.GetDistance({1, 2}), game::ScoreData::kNoShotDistance);
    EXPECT_EQ(face.GetScore({1, 2}), 0);
}

}  // namespace
