#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "PhysicsTestSupport.h"
#include "engine/physics/Layers.h"

namespace {

using eng::GameObject;
using eng::Rigidbody;
using physics_test::ContactLog;

class Contacts : public physics_test::PhysicsTest {};

// A ball falls through a trigger zone onto the ground: the zone and the ball hear of their
// overlap once, as a trigger; the ball and the ground hear of their collision once, as a
// collision, with the speed of the impact, and nothing more while the ball lies there.
TEST_F(Contacts, EnterComesOncePerPairAndOfTheRightKind) {
    auto& floor = ground();
    auto& zone = box("Zone", {0, 2, 0}, {3, 1, 3});
    zone.GetComponent<eng::Collider>()->setIsTrigger(true);
    auto& ball = sphere("Ball", {0, 5, 0}, 0.25f);
    body(ball);
    auto& floorLog = contacts(floor);
    auto& zoneLog = contacts(zone);
    auto& ballLog = contacts(ball);

    simulate(3);

    ASSERT_EQ(zoneLog.triggers.size(), 1u);
    EXPECT_TRUE(zoneLog.collisions.empty());
    EXPECT_EQ(zoneLog.triggers[0].gameObject, &ball);
    EXPECT_EQ(zoneLog.triggers[0].thisCollider, zone.GetComponent<eng::Collider>());
    EXPECT_TRUE(zoneLog.triggers[0].isTrigger);

    ASSERT_EQ(floorLog.collisions.size(), 1u);
    EXPECT_TRUE(floorLog.triggers.empty());
    ASSERT_EQ(ballLog.triggers.size(), 1u);
    ASSERT_EQ(ballLog.collisions.size(), 1u);
    const eng::Contact& hit = ballLog.collisions[0];
    EXPECT_EQ(hit.gameObject, &floor);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(floorLog.collisions[0].rigidbody, ball.GetComponent<Rigidbody>());
    EXPECT_FALSE(hit.isTrigger);

    // From 4.75 m up to the ball's lowest point: v = sqrt(2 g h), the same for both sides.
    const float impact = std::sqrt(2 * 9.81f * 4.75f);
    EXPECT_NEAR(hit.relativeSpeed(), impact, 0.03f * impact);
    EXPECT_NEAR(floorLog.collisions[0].relativeSpeed(), impact, 0.03f * impact);
    // The ground moves up towards the ball, as the ball sees it.
    EXPECT_GT(hit.relativeVelocity.y, 0);
    ASSERT_GE(hit.contacts().size(), 1u);
    EXPECT_NEAR(hit.contacts()[0].point.y, 0, 0.02f);
    EXPECT_NEAR(hit.contacts()[0].normal.y, 1, 1e-3f);
    EXPECT_NEAR(floorLog.collisions[0].contacts()[0].normal.y, -1, 1e-3f);
}

TEST_F(Contacts, NoContactsComeBetweenTwoStaticCollidersNorFromADisabledOne) {
    auto& a = box("A", {0, 0, 0});
    auto& b = box("B", {0.5f, 0, 0});
    b.GetComponent<eng::Collider>()->setIsTrigger(true);
    auto& aLog = contacts(a);
    auto& c = sphere("C", {0, 0, 0.2f}, 0.3f);
    body(c).setUseGravity(false);
    c.GetComponent<eng::Collider>()->setEnabled(false);
    simulate(0.5f);
    EXPECT_TRUE(aLog.triggers.empty());
    EXPECT_TRUE(aLog.collisions.empty());
}

// Switching a collider to a trigger at run time lets bodies fall through it from the next step.
TEST_F(Contacts, ATriggerSwitchedOnAtRunTimeStopsHoldingBodies) {
    auto& floor = ground();
    auto& crate = box("Crate", {0, 0.5f, 0});
    body(crate);
    simulate(0.5f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    floor.GetComponent<eng::Collider>()->setIsTrigger(true);
    simulate(0.5f);
    EXPECT_LT(crate.transform().position().y, -0.5f);
}

// Layers that do not collide neither hold each other up nor report contacts.
TEST_F(Contacts, TheCollisionMatrixKeepsLayersApart) {
    eng::LayerMask::ResetNames();
    eng::LayerMask::SetLayerName(8, "Ground");
    eng::LayerMask::SetLayerName(9, "Ghost");
    auto& floor = ground();
    floor.setLayer(eng::LayerMask::NameToLayer("Ground"));
    auto& solid = box("Solid", {-2, 0.5f, 0});
    body(solid);
    auto& ghost = box("Ghost", {2, 0.5f, 0});
    ghost.setLayer(9);
    body(ghost);
    auto& ghostLog = contacts(ghost);
    physics.IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 8));
    simulate(0.5f);
    EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(ghost.transform().position().y, 0);
    EXPECT_TRUE(ghostLog.collisions.empty());

    // Moved to a layer that collides, a body is held again.
    ghost.transform().setPosition({2, 0.5f, 0});
    ghost.GetComponent<Rigidbody>()->setVelocity({0, 0, 0});
    ghost.setLayer(0);
    simulate(0.5f);
    EXPECT_NEAR(ghost.transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(ghostLog.collisions.size(), 1u);
    eng::LayerMask::ResetNames();
}

struct FastShot {
    const char* what;
    eng::CollisionDetectionMode mode;
    bool arrowIsTrigger;
    bool targetIsTrigger;
    bool hits;
};

std::ostream& operator<<(std::ostream& os, const FastShot& s) {
    return os << s.what;
}

class FastArrow : public Contacts, public ::testing::WithParamInterface<FastShot> {};

// A 2 cm ball at 120 m/s covers 0.5 m per 1/240 s substep, ten times the target's thickness:
// only a sweep along its path sees the 5 cm target, whether either side is a trigger.
TEST_P(FastArrow, DoesNotPassThroughAThinTargetUnseen) {
    const FastShot& s = GetParam();
    auto& target = box("Target", {0, 0, 0.25f}, {2, 2, 0.05f});
    target.GetComponent<eng::Collider>()->setIsTrigger(s.targetIsTrigger);
    auto& targetLog = contacts(target);
    auto& arrow = sphere("Arrow", {0.1f, 0.2f, -60}, 0.01f);
    arrow.GetComponent<eng::Collider>()->setIsTrigger(s.arrowIsTrigger);
    auto& rb = body(arrow);
    rb.setUseGravity(false);
    rb.setCollisionDetectionMode(s.mode);
    rb.setVelocity({0, 0, 120});
    auto& arrowLog = contacts(arrow);
    simulate(1);
    const auto& heard = s.arrowIsTrigger || s.targetIsTrigger ? arrowLog.triggers : arrowLog.collisions;
    const auto& told = s.arrowIsTrigger || s.targetIsTrigger ? targetLog.triggers : targetLog.collisions;
    EXPECT_EQ(heard.size(), s.hits ? 1u : 0u);
    EXPECT_EQ(told.size(), heard.size());
    if (s.hits && !heard.empty()) {
        EXPECT_EQ(heard[0].gameObject, &target);
    }
    if (s.hits && !s.arrowIsTrigger && !s.targetIsTrigger) {
        EXPECT_LT(arrow.transform().position().z, 1) << "a solid target stops a solid arrow";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, FastArrow,
    ::testing::Values(FastShot{"solid", eng::CollisionDetectionMode::Continuous, false, false, true},
                      FastShot{"trigger_arrow", eng::CollisionDetectionMode::ContinuousDynamic, true, false,
                               true},
                      FastShot{"trigger_target", eng::CollisionDetectionMode::Continuous, false, true, true},
                      FastShot{"discrete_misses", eng::CollisionDetectionMode::Discrete, true, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

// As an arrow does: a trigger flying into a target face stops there, turns kinematic and
// rides along with the target; the overlap it stays in never begins again.
TEST_F(Contacts, AnArrowStoppedInAMovingTargetHearsOfItOnce) {
    auto& target = box("Target", {0, 1, 10}, {2, 2, 0.1f});
    target.GetComponent<eng::Collider>()->setIsTrigger(true);
    auto& arrow = sphere("Arrow", {0, 1, 0}, 0.02f);
    arrow.GetComponent<eng::Collider>()->setIsTrigger(true);
    auto& rb = body(arrow);
    rb.setUseGravity(false);
    rb.setCollisionDetectionMode(eng::CollisionDetectionMode::Continuous);
    rb.setVelocity({0, 0, 60});
    auto& log = contacts(arrow);
    log.atTrigger = [&](const eng::Contact&) {
        rb.setVelocity({0, 0, 0});
        rb.setIsKinematic(true);
        arrow.transform().SetParent(&target.transform());
    };
    simulate(0.5f);
    ASSERT_EQ(log.triggers.size(), 1u);
    const glm::vec3 seated = arrow.transform().localPosition();
    // Told after the step that found it, so at most one fixed step (1.2 m) beyond the face.
    EXPECT_GT(arrow.transform().position().z, 9.9f);
    EXPECT_LT(arrow.transform().position().z, 11.3f);
    for (int i = 0; i < 60; ++i) {
        target.transform().setPosition(target.transform().position() + glm::vec3(0.02f, 0.01f, 0));
        engine.tick(1.0f / 60);
    }
    EXPECT_EQ(log.triggers.size(), 1u);
    EXPECT_EQ(arrow.transform().localPosition(), seated);
    EXPECT_NEAR(arrow.transform().position().x, 1.2f, 1e-3f);
}

// Contact hooks run after the step, so they may disable, destroy and create colliders freely:
// what they take away leaves the world (and Bullet) at once and hears of nothing more.
TEST_F(Contacts, HooksMayChangeTheWorldAndDestroyedObjectsLeaveIt) {
    ground();
    std::vector<eng::Ref<GameObject>> balls;
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>(i) * 0.3f;
        auto& ball = sphere("Ball" + std::to_string(i), {x, 1 + 0.3f * static_cast<float>(i), 0}, 0.2f);
        body(ball);
        balls.emplace_back(&ball);
        auto& log = contacts(ball);
        log.atCollision = [&, self = &ball, i, x](const eng::Contact& c) {
            if (i % 3 == 0) eng::Destroy(self);
            if (i % 3 == 1) c.thisCollider->setEnabled(false);
            if (i % 3 == 2 && log.collisions.size() == 1) body(sphere("Extra", {x, 1, 3}, 0.2f));
        };
    }
    simulate(3);
    for (auto& b : balls)
        eng::Destroy(b.get());
    simulate(0.1f);
    // The ground and the two extra balls.
    EXPECT_EQ(physics.colliderCount(), 3u);
    EXPECT_EQ(physics.simulationObjectCount(), 3u);
    for (GameObject* o : GameObject::FindGameObjectsWithTag("Untagged"))
        eng::Destroy(o);
    simulate(0.1f);
    EXPECT_EQ(physics.colliderCount(), 0u);
    EXPECT_EQ(physics.simulationObjectCount(), 0u);
}

}  // namespace
