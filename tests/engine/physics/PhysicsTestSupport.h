#pragma once
// Shared by the physics tests: an engine with a physics world, builders for the usual bodies
// and a component that keeps every contact its object hears of.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/store/LogCapture.h"

namespace physics_test {

class ContactLog : public eng::Component {
public:
    std::vector<eng::Contact> triggers, collisions;
    std::function<void(const eng::Contact&)> atTrigger, atCollision;

protected:
    void onTriggerEnter(const eng::Contact& c) override {
        triggers.push_back(c);
        if (atTrigger) atTrigger(c);
    }
    void onCollisionEnter(const eng::Contact& c) override {
        collisions.push_back(c);
        if (atCollision) atCollision(c);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Frames of 1/60 s of real time, so about `seconds` of game time.
    void simulate(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i)
            engine.tick(1.0f / 60);
    }

    eng::GameObject& box(const std::string& name, glm::vec3 position, glm::vec3 size = {1, 1, 1}) {
        auto& o = eng::GameObject::Create(name);
        o.transform().setPosition(position);
        o.AddComponent<eng::BoxCollider>().setSize(size);
        return o;
    }
    eng::GameObject& sphere(const std::string& name, glm::vec3 position, float radius = 0.5f) {
        auto& o = eng::GameObject::Create(name);
        o.transform().setPosition(position);
        o.AddComponent<eng::SphereCollider>().setRadius(radius);
        return o;
    }
    // A static slab whose top is at y = 0.
    eng::GameObject& ground() { return box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }
    static eng::Rigidbody& body(eng::GameObject& o) { return o.AddComponent<eng::Rigidbody>(); }
    static ContactLog& contacts(eng::GameObject& o) { return o.AddComponent<ContactLog>(); }

    void TearDown() override {
        // A hook that throws is logged and the frame goes on; here that is a failure.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    }

    testing_store::LogCapture log;
    eng::Engine engine;
    eng::PhysicsWorld physics{engine};
};

}  // namespace physics_test
