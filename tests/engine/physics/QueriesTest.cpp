/*
 * Casts rays and spheres through a small fixed scene and checks which collider is hit, where, and
 * how masks, triggers and distance limits change the answer. SetUp() places the scene anew for
 * each test, and expected distances follow from the box positions and sizes. No test here steps
 * the engine, so queries must answer from the scene as it stands, including changes made just
 * before the call. Layer names are shared by all tests and are therefore reset before and after
 * each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "PhysicsTestSupport.h"
#include "engine/physics/Layers.h"

namespace {

using eng::GameObject;
using eng::LayerMask;
using eng::QueryTriggers;

// A target face (trigger) in front of its solid body, with the ground under both, as a
// target stands on the field. Rays go along +z at y = 1.
class Queries : public physics_test::PhysicsTest {
protected:
    void SetUp() override {
        LayerMask::ResetNames();
        LayerMask::SetLayerName(8, "Ground");
        LayerMask::SetLayerName(9, "TargetBody");
        floor = &ground();
        floor->setLayer(8);
        // Sizes are full extents, so along z the face spans 9.95 to 10.05, the body 10.05 to 10.55
        // and the wall 19.5 to 20.5. Face and wall stay on the default layer.
        face = &box("Face", {0, 1, 10}, {2, 2, 0.1f});
        face->GetComponent<eng::Collider>()->setIsTrigger(true);
        targetBody = &box("TargetBody", {0, 1, 10.3f}, {2, 2, 0.5f});
        targetBody->setLayer(9);
        wall = &box("Wall", {0, 1, 20}, {10, 10, 1});
    }
    // Overriding hides the base version, which checks that nothing was logged, so it has to be
    // called here.
    void TearDown() override {
        LayerMask::ResetNames();
        PhysicsTest::TearDown();
    }

    GameObject *floor = nullptr, *face = nullptr, *targetBody = nullptr, *wall = nullptr;
};

TEST_F(Queries, RaycastFindsTheNearestColliderAndTellsAllAboutIt) {
    auto hit = physics.Raycast({0.5f, 1, 0}, {0, 0, 2});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, face);
    EXPECT_EQ(hit->collider, face->GetComponent<eng::Collider>());
    EXPECT_EQ(hit->rigidbody, nullptr);
    // The near side of the face is at 10 - 0.05 = 9.95. The direction given has length 2, so this
    // also shows that distance is in metres and not in multiples of that vector.
    EXPECT_NEAR(hit->distance, 9.95f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 9.95f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 0.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);

    // Not far enough.
    EXPECT_FALSE(physics.Raycast({0.5f, 1, 0}, {0, 0, 1}, 9.9f));
    // Looking down from above, the ground.
    auto down = physics.Raycast({15, 5, 0}, {0, -1, 0});
    // At x = 15 the ray is still over the ground, which reaches to x = 20, but clear of the wall,
    // which ends at x = 5.
    ASSERT_TRUE(down);
    EXPECT_EQ(down->gameObject, floor);
    EXPECT_NEAR(down->distance, 5, 1e-3f);
    EXPECT_NEAR(down->normal.y, 1, 1e-4f);
}

TEST_F(Queries, MasksAndTheTriggerChoiceSayWhatARaySees) {
    struct Case {
        eng::LayerBits mask;
        QueryTriggers triggers;
        GameObject* expected;
    };
    // Each row takes away what the ray would have met first: ignoring triggers removes the face,
    // and the Default mask also removes the body, leaving the wall. The ground is never hit,
    // because the ray runs level 1 m above it.
    const Case cases[] = {
        {LayerMask::kEverything, QueryTriggers::UseGlobal, face},
        {LayerMask::kEverything, QueryTriggers::Ignore, targetBody},
        {LayerMask::GetMask({"TargetBody"}), QueryTriggers::Collide, targetBody},
        {LayerMask::GetMask({"Default"}), QueryTriggers::Ignore, wall},
        {LayerMask::GetMask({"Ground"}), QueryTriggers::Collide, nullptr},
    };
    for (const Case& c : cases) {
        auto hit = physics.Raycast({0, 1, 0}, {0, 0, 1}, eng::PhysicsWorld::kInfinity, c.mask, c.triggers);
        EXPECT_EQ(hit ? hit->gameObject : nullptr, c.expected) << "mask " << c.mask;
    }
    // The world's setting decides when the query does not.
    auto settings = physics.settings();
    // This changes a copy, which takes effect only through setSettings(). The query below names no
    // trigger choice and so follows the new setting past the face.
    settings.queriesHitTriggers = false;
    physics.setSettings(settings);
    EXPECT_EQ(physics.Raycast({0, 1, 0}, {0, 0, 1})->gameObject, targetBody);
}

TEST_F(Queries, RaycastAllFindsEveryColliderOnTheRayOnce) {
    auto names = [](const std::vector<eng::RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits)
            out.push_back(h.gameObject->name());
        // Sorted by name, so the checks do not depend on the order of the hits.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(physics.RaycastAll({0, 1, 0}, {0, 0, 1})),
              (std::vector<std::string>{"Face", "TargetBody", "Wall"}));
    // A reach of 15 covers the face and the body but ends short of the wall at 19.5.
    EXPECT_EQ(names(physics.RaycastAll({0, 1, 0}, {0, 0, 1}, 15)),
              (std::vector<std::string>{"Face", "TargetBody"}));
    EXPECT_EQ(names(physics.RaycastAll({0, 1, 0}, {0, 0, 1}, eng::PhysicsWorld::kInfinity,
                                       ~LayerMask::GetMask({"TargetBody"}), QueryTriggers::Ignore)),
              (std::vector<std::string>{"Wall"}));
    // Distances are along the ray.
    for (const auto& h : physics.RaycastAll({0, 1, 0}, {0, 0, 1}))
        EXPECT_NEAR(h.distance, h.point.z, 1e-3f) << h.gameObject->name();
}

// A ray that starts inside a collider does not see that collider, only what lies beyond; nor
// does a sphere cast see what it overlaps where it starts.
TEST_F(Queries, ACastFromInsideAColliderLooksOutOfIt) {
    // The start is the centre of the body, with the face already behind it.
    auto hit = physics.Raycast({0, 1, 10.3f}, {0, 0, 1}, eng::PhysicsWorld::kInfinity, LayerMask::kEverything,
                               QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, wall);
    // Triggers count in this query, yet the face is missing because it lies behind the start.
    auto all = physics.RaycastAll({0, 1, 10.3f}, {0, 0, 1});
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].gameObject, wall);

    // Round shapes get the same check as the box. Both stand at z = 15 and within 5 m of the
    // middle, so the wall is what lies beyond them.
    sphere("Ball", {3, 1, 15}, 0.5f);
    GameObject::Create("Pill").transform().setPosition({-3, 1, 15});
    GameObject::Find("Pill")->AddComponent<eng::CapsuleCollider>().setDirection(2);
    for (float x : {3.0f, -3.0f}) {
        auto out = physics.Raycast({x, 1, 15}, {0, 0, 1});
        ASSERT_TRUE(out) << x;
        EXPECT_EQ(out->gameObject, wall) << x;
        auto cast = physics.SphereCast({x, 1, 15}, 0.1f, {0, 0, 1});
        ASSERT_TRUE(cast) << x;
        EXPECT_EQ(cast->gameObject, wall) << x;
    }
}

TEST_F(Queries, SphereCastFindsWhatAThickRayTouches) {
    // Passes beside the face and body at x = 1.3 (they end at x = 1), but a 0.5 m sphere grazes them.
    EXPECT_EQ(physics.Raycast({1.3f, 1, 0}, {0, 0, 1})->gameObject, wall);
    // The sphere reaches from x = 0.8 to 1.8. Its centre passes 0.3 m beside the face's edge, so
    // it touches when still sqrt(0.25 - 0.09) = 0.4 m short of it, near z = 9.55, hence a distance
    // below 9.95.
    auto hit = physics.SphereCast({1.3f, 1, 0}, 0.5f, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, face);
    EXPECT_NEAR(hit->point.x, 1, 0.01f);
    EXPECT_LT(hit->distance, 9.95f);
}

// Queries see colliders where their Transforms are now, also between steps.
TEST_F(Queries, AMovedColliderIsFoundWhereItIsNow) {
    targetBody->transform().setPosition({4, 1, 10.3f});
    auto hit = physics.Raycast({4, 1, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, targetBody);
    // A depth of 4 around z = 10.3 brings the near side to 8.3.
    targetBody->GetComponent<eng::BoxCollider>()->setSize({2, 2, 4});
    EXPECT_NEAR(physics.Raycast({4, 1, 0}, {0, 0, 1})->distance, 8.3f, 1e-3f);
    // An inactive object drops out of queries at once, and the wall behind it is hit instead.
    targetBody->SetActive(false);
    EXPECT_EQ(physics.Raycast({4, 1, 0}, {0, 0, 1})->gameObject, wall);
}

TEST_F(Queries, BadArgumentsAreRefusedByName) {
    EXPECT_THROW(physics.Raycast({0, 0, 0}, {0, 0, 0}), std::invalid_argument);
    EXPECT_THROW(physics.Raycast({0, 0, 0}, {0, 0, 1}, -1), std::invalid_argument);
    EXPECT_THROW(physics.RaycastAll({0, NAN, 0}, {0, 0, 1}), std::invalid_argument);
    EXPECT_THROW(physics.SphereCast({0, 0, 0}, 0, {0, 0, 1}), std::invalid_argument);
    // One unknown name refuses the whole mask, even beside a known one.
    EXPECT_THROW(LayerMask::GetMask({"Ground", "Nowhere"}), std::invalid_argument);
    // Zero distance, unlike a negative one, is accepted and simply finds nothing.
    EXPECT_FALSE(physics.Raycast({0, 1, 0}, {0, 0, 1}, 0));
}

}  // namespace
