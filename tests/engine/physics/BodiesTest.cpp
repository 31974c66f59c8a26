#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "PhysicsTestSupport.h"

namespace {

using eng::ForceMode;
using eng::GameObject;
using eng::Rigidbody;

class Bodies : public physics_test::PhysicsTest {};

struct Landing {
    const char* what;
    std::function<void(GameObject&)> shape;
    glm::vec3 scale;
    float restingY;  // of the object's origin, on ground whose top is y = 0
};

std::ostream& operator<<(std::ostream& os, const Landing& c) {
    return os << c.what;
}

class Lands : public Bodies, public ::testing::WithParamInterface<Landing> {};

// Dropped from 4 m onto the ground, each shape comes to rest on its own lowest point, with the
// object's scale applied to its collider.
TEST_P(Lands, OnTheGroundAndRests) {
    const Landing& c = GetParam();
    ground();
    auto& o = GameObject::Create(c.what);
    o.transform().setPosition({0.3f, 4, -0.2f});
    o.transform().setLocalScale(c.scale);
    c.shape(o);
    auto& rb = body(o);
    simulate(4);
    EXPECT_NEAR(o.transform().position().y, c.restingY, 0.02f);
    EXPECT_NEAR(o.transform().position().x, 0.3f, 0.02f);
    EXPECT_LT(glm::length(rb.velocity()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Lands,
    ::testing::Values(
        Landing{"box", [](GameObject& o) { o.AddComponent<eng::BoxCollider>(); }, {1, 1, 1}, 0.5f},
        Landing{"scaled box",
                [](GameObject& o) {
                    o.AddComponent<eng::BoxCollider>().setSize({1, 0.5f, 1});
                },
                {2, 2, 2},
                0.5f},
        Landing{"off-centre box",
                [](GameObject& o) {
                    auto& b = o.AddComponent<eng::BoxCollider>();
                    b.setCenter({0, 1, 0});
                },
                {1, 1, 1},
                -0.5f},
        Landing{"scaled sphere",
                [](GameObject& o) { o.AddComponent<eng::SphereCollider>().setRadius(0.25f); },
                {3, 1, 1},
                0.75f},
        Landing{"lying capsule",
                [](GameObject& o) { o.AddComponent<eng::CapsuleCollider>().setDirection(0); },
                {1, 1, 1},
                0.5f}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ' || ch == '-') ch = '_';
        return name;
    });

TEST_F(Bodies, WithoutGravityABodyFloatsAndKeepsItsVelocity) {
    auto& floating = box("Floating", {0, 5, 0});
    auto& rb = body(floating);
    rb.setUseGravity(false);
    rb.setVelocity({1, 0, 0});
    auto& falling = box("Falling", {10, 5, 0});
    body(falling);
    simulate(1);
    EXPECT_NEAR(floating.transform().position().x, 1, 0.03f);
    EXPECT_NEAR(floating.transform().position().y, 5, 1e-4f);
    EXPECT_NEAR(rb.velocity().x, 1, 1e-4f);
    // About g t^2 / 2 for the other one.
    EXPECT_NEAR(falling.transform().position().y, 5 - 9.81f / 2, 0.2f);

    // Switched on later, the world's gravity takes hold.
    rb.setUseGravity(true);
    simulate(0.5f);
    EXPECT_LT(rb.velocity().y, -4);
}

TEST_F(Bodies, AKinematicBodyMovedByItsTransformPushesADynamicOne) {
    ground();
    auto& pusher = box("Pusher", {-3, 0.5f, 0});
    body(pusher).setIsKinematic(true);
    auto& crate = box("Crate", {0, 0.5f, 0});
    body(crate);
    simulate(3);
    ASSERT_TRUE(crate.GetComponent<Rigidbody>()->IsSleeping());
    for (int i = 0; i < 120; ++i) {
        pusher.transform().setPosition(pusher.transform().position() + glm::vec3(0.05f, 0, 0));
        engine.tick(1.0f / 60);
    }
    // The pusher went to x = 3 untouched by gravity or the crate; the crate was pushed ahead.
    EXPECT_NEAR(pusher.transform().position().x, 3, 1e-4f);
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-4f);
    EXPECT_GT(crate.transform().position().x, 3.8f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

// A body asleep on a platform falls once the platform goes or is moved from under it.
TEST_F(Bodies, ASleepingBodyFallsWhenWhatHeldItGoes) {
    for (bool destroy : {true, false}) {
        auto& platform = box("Platform", {0, 1, 0}, {2, 0.2f, 2});
        auto& crate = box("Crate", {0, 1.6f, 0});
        auto& rb = body(crate);
        simulate(3);
        ASSERT_TRUE(rb.IsSleeping());
        if (destroy)
            eng::Destroy(platform);
        else
            platform.transform().setPosition({5, 1, 0});
        simulate(0.5f);
        EXPECT_LT(crate.transform().position().y, 0.5f) << (destroy ? "destroyed" : "moved");
        eng::Destroy(crate);
        if (!destroy) eng::Destroy(platform);
        simulate(0.1f);
    }
}

// Put to sleep, a body stays where it is under gravity until something wakes it.
TEST_F(Bodies, SleepHoldsABodyUntilItIsWoken) {
    auto& crate = box("Crate", {0, 5, 0});
    auto& rb = body(crate);
    rb.Sleep();
    simulate(0.5f);
    EXPECT_TRUE(rb.IsSleeping());
    EXPECT_EQ(crate.transform().position().y, 5);
    rb.WakeUp();
    simulate(0.5f);
    EXPECT_FALSE(rb.IsSleeping());
    EXPECT_LT(crate.transform().position().y, 4);
}

struct Push {
    ForceMode mode;
    glm::vec3 amount;
    bool perFrame;            // given before every fixed step for a second, or once
    glm::vec3 velocityAfter;  // of a 2 kg body without gravity, after 1 s
};

std::ostream& operator<<(std::ostream& os, const Push& p) {
    return os << "mode " << static_cast<int>(p.mode);
}

class Forces : public Bodies, public ::testing::WithParamInterface<Push> {};

TEST_P(Forces, ChangeVelocityByTheirMode) {
    const Push& p = GetParam();
    auto& o = box("Body", {0, 0, 0});
    auto& rb = body(o);
    rb.setMass(2);
    rb.setUseGravity(false);
    rb.setAngularDrag(0);
    struct Pusher : eng::Component {
        Push push;
        Rigidbody* rb = nullptr;
        bool done = false;
        void onFixedUpdate() override {
            if (done) return;
            rb->AddForce(push.amount, push.mode);
            rb->AddTorque(push.amount, push.mode);
            done = !push.perFrame;
        }
    };
    auto& pusher = o.AddComponent<Pusher>();
    pusher.push = p;
    pusher.rb = &rb;
    simulate(1);
    pusher.setEnabled(false);
    EXPECT_NEAR(rb.velocity().x, p.velocityAfter.x, 0.02f * (1 + p.velocityAfter.x));
    EXPECT_NEAR(rb.velocity().y, 0, 1e-4f);
    // The torque turned it about the same axis.
    EXPECT_GT(rb.angularVelocity().x, 0.1f);
    EXPECT_NEAR(rb.angularVelocity().y, 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Modes, Forces,
                         ::testing::Values(Push{ForceMode::Force, {4, 0, 0}, true, {2, 0, 0}},
                                           Push{ForceMode::Acceleration, {4, 0, 0}, true, {4, 0, 0}},
                                           Push{ForceMode::Impulse, {4, 0, 0}, false, {2, 0, 0}},
                                           Push{ForceMode::VelocityChange, {4, 0, 0}, false, {4, 0, 0}}));

TEST_F(Bodies, AnExplosionPushesBodiesInItsRadiusAwayFromIt) {
    auto& near = box("Near", {2, 0, 0});
    auto& far = box("Far", {0, 0, 9});
    for (GameObject* o : {&near, &far})
        body(*o).setUseGravity(false);
    for (GameObject* o : {&near, &far})
        o->GetComponent<Rigidbody>()->AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    simulate(0.1f);
    // 10 N s at 2 of 5 m: 6 N s on 1 kg, straight away from the blast.
    EXPECT_NEAR(near.GetComponent<Rigidbody>()->velocity().x, 6, 0.05f);
    EXPECT_EQ(far.GetComponent<Rigidbody>()->velocity(), glm::vec3(0));
}

// Put back near the blast by the game just before it: pushed from there, not from the far
// place the last step left it.
TEST_F(Bodies, AnExplosionPushesABodyFromWhereItWasJustPut) {
    auto& crate = box("Crate", {20, 0, 0});
    auto& rb = body(crate);
    rb.setUseGravity(false);
    simulate(0.1f);
    crate.transform().setPosition({-2, 0, 0});
    rb.AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    simulate(0.1f);
    EXPECT_NEAR(rb.velocity().x, -6, 0.05f);
}

TEST_F(Bodies, MovingTheTransformOfADynamicBodyPutsItThere) {
    ground();
    auto& crate = box("Crate", {0, 0.5f, 0});
    auto& rb = body(crate);
    simulate(0.5f);
    crate.transform().setPosition({5, 3, 0});
    simulate(0.05f);
    EXPECT_NEAR(crate.transform().position().x, 5, 1e-3f);
    EXPECT_LT(crate.transform().position().y, 3);  // and it falls from there
    EXPECT_GT(crate.transform().position().y, 2.5f);
    EXPECT_FALSE(rb.IsSleeping());
}

// Ten boxes stacked four, three, two and one, each a little out of line, come to rest within a
// few seconds with the substeps and damping the cans use, and then stay put.
TEST_F(Bodies, APileOfTenBoxesSettles) {
    eng::PhysicsSettings s;
    s.substep = 1.0f / 240;
    physics.setSettings(s);
    ground();
    std::vector<GameObject*> pile;
    int n = 0;
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 4 - row; ++i) {
            const float x =
                (static_cast<float>(i) - (3 - row) * 0.5f) * 0.42f + 0.01f * static_cast<float>(n % 3);
            auto& o =
                box("Can" + std::to_string(n++), {x, 0.25f + row * 0.405f, 0.005f * row}, {0.4f, 0.4f, 0.4f});
            auto& c = *o.GetComponent<eng::BoxCollider>();
            c.setRollingFriction(0.03f);
            c.setFriction(0.6f);
            body(o).setAngularDrag(0.5f);
            pile.push_back(&o);
        }
    simulate(3);
    std::vector<glm::vec3> settled;
    for (GameObject* o : pile) {
        EXPECT_LT(glm::length(o->GetComponent<Rigidbody>()->velocity()), 0.01f) << o->name();
        settled.push_back(o->transform().position());
    }
    simulate(2);
    for (std::size_t i = 0; i < pile.size(); ++i)
        EXPECT_LT(glm::length(pile[i]->transform().position() - settled[i]), 1e-3f) << pile[i]->name();
    // Still a pile: the top box is up on the others.
    EXPECT_GT(pile.back()->transform().position().y, 1.3f);
}

}  // namespace
