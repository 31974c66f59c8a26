/*
 * Checks the table of layer names, the refusal of bad settings and component values, and how a
 * physics world takes in and lets go of scene objects. Tests on the fixture share its engine and
 * world and move time on with simulate. The lifetime test builds its own engine and world instead,
 * because it has to choose which of world and objects comes first and which goes first. Layer
 * names are static state that outlives a test, so the layer test resets them at both ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

#include "PhysicsTestSupport.h"
#include "engine/physics/Layers.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

using eng::GameObject;
using eng::LayerMask;

TEST(LayerNames, AreATableOfThirtyTwoNamesWithMasks) {
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    LayerMask::SetLayerName(8, "TargetBody");
    LayerMask::SetLayerName(9, "Ground");
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 9);
    EXPECT_EQ(LayerMask::LayerToName(8), "TargetBody");
    // A mask has one bit per layer, so layers 8 and 9 give 256 + 512 = 768.
    EXPECT_EQ(LayerMask::GetMask({"TargetBody", "Ground"}), (1u << 8) | (1u << 9));
    // An unknown name gives -1, which is no layer index and must not be used as a shift count.
    EXPECT_EQ(LayerMask::NameToLayer("Water"), -1);
    // Renaming a layer frees its old name; one name cannot be on two layers.
    LayerMask::SetLayerName(9, "Floor");
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
    EXPECT_THROW(LayerMask::SetLayerName(10, "Floor"), std::invalid_argument);
    // Indices run from 0 to 31, so 32 is the first one past the end. Setting a name reports it as
    // a bad argument, while looking one up by a bad index throws out_of_range.
    EXPECT_THROW(LayerMask::SetLayerName(32, "Sky"), std::invalid_argument);
    EXPECT_THROW(LayerMask::SetLayerName(3, ""), std::invalid_argument);
    EXPECT_THROW(LayerMask::LayerToName(-1), std::out_of_range);
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("TargetBody"), -1);
}

class World : public physics_test::PhysicsTest {};

// A box made by name from the registry, its fields set by name as a scene file would, lands
// like any other.
TEST_F(World, CollidersAndBodiesAreConfiguredByName) {
    ground();
    auto& registry = eng::TypeRegistry::shared();
    auto& o = GameObject::Create("Crate");
    o.transform().setPosition({0, 3, 0});
    // The ASSERT macros return only from this lambda, not from the test, so after a failed lookup
    // the test runs on until its own check of the Rigidbody.
    auto add = [&](const char* type, std::initializer_list<std::pair<const char*, eng::Value>> fields) {
        const eng::TypeInfo* info = registry.find(type);
        ASSERT_NE(info, nullptr) << type;
        std::unique_ptr<eng::Object> made = info->create();
        for (const auto& [name, value] : fields) {
            const eng::FieldInfo* f = info->findField(name);
            ASSERT_NE(f, nullptr) << name;
            EXPECT_TRUE(f->set(*made, value)) << name;
        }
        // Ownership passes from the Object pointer to a Component pointer. The cast is unchecked,
        // so add may only be given names of component types.
        std::unique_ptr<eng::Component> c(static_cast<eng::Component*>(made.release()));
        o.AddComponent(std::move(c), eng::Component::registeredHooks(info->cppType()));
    };
    add("BoxCollider", {{"size", eng::Value(glm::vec3(1, 2, 1))}, {"friction", eng::Value(0.8f)}});
    add("Rigidbody", {{"mass", eng::Value(3.0f)}, {"collisionDetectionMode", eng::Value(1)}});
    // Long enough for the box to fall from y 3 and come to rest.
    simulate(2);
    auto* rb = o.GetComponent<eng::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->mass(), 3);
    // The collider was added before the body, so the link must also form when the body comes
    // second.
    EXPECT_EQ(o.GetComponent<eng::Collider>()->attachedRigidbody(), rb);
    // The box is 2 high, so its centre rests 1 above the ground; the tolerance leaves room for the
    // contact to settle.
    EXPECT_NEAR(o.transform().position().y, 1, 0.02f);
    // A bad value is refused, not stored.
    EXPECT_FALSE(registry.find("Rigidbody")->findField("mass")->set(*rb, eng::Value(-1.0f)));
    EXPECT_EQ(rb->mass(), 3);
}

TEST_F(World, BadSettingsAndSecondWorldsAreRefused) {
    eng::PhysicsSettings s;
    s.substep = 0;
    EXPECT_THROW(physics.setSettings(s), std::invalid_argument);
    // Going back to the defaults leaves one bad field in each case, so a throw can only come from
    // that field.
    s = {};
    s.maxSubsteps = 0;
    EXPECT_THROW(physics.setSettings(s), std::invalid_argument);
    s = {};
    s.gravity.y = INFINITY;
    EXPECT_THROW(physics.setSettings(s), std::invalid_argument);
    // A refused call must leave the earlier settings whole, not half applied.
    EXPECT_EQ(physics.settings().substep, eng::PhysicsSettings{}.substep);
    EXPECT_THROW(eng::PhysicsWorld second(engine), std::logic_error);
    EXPECT_EQ(&eng::PhysicsWorld::current(), &physics);
}

TEST_F(World, ComponentsRefuseBadValuesAndKeepTheirOwn) {
    auto& o = GameObject::Create("Thing");
    auto& box = o.AddComponent<eng::BoxCollider>();
    auto& capsule = o.AddComponent<eng::CapsuleCollider>();
    auto& rb = o.AddComponent<eng::Rigidbody>();
    // The calls are wrapped so that each throws inside the loop's EXPECT_THROW, and the index
    // printed there tells which one failed.
    const std::vector<std::function<void()>> bad = {
        [&] { rb.setMass(0); },
        [&] { rb.setDrag(-1); },
        [&] {
            // NaN compares false with every number, so a plain range check such as x < 0 would let
            // it through.
            rb.setVelocity({NAN, 0, 0});
        },
        [&] {
            rb.AddForce({0, INFINITY, 0});
        },
        [&] {
            rb.AddForce({1, 0, 0}, static_cast<eng::ForceMode>(9));
        },
        [&] {
            rb.AddTorque({1, 0, 0}, static_cast<eng::ForceMode>(-1));
        },
        [&] {
            rb.AddExplosionForce(10, {0, 0, 0}, -1);
        },
        [&] { rb.setCollisionDetectionMode(static_cast<eng::CollisionDetectionMode>(7)); },
        [&] {
            box.setSize({1, -1, 1});
        },
        [&] { box.setBounciness(1.5f); },
        [&] { box.setFriction(NAN); },
        [&] { capsule.setDirection(3); },
    };
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_THROW(bad[i](), std::invalid_argument) << "case " << i;
    // These are the defaults; a setter that stored the value before checking it would show here.
    EXPECT_EQ(rb.mass(), 1);
    EXPECT_EQ(rb.velocity(), glm::vec3(0));
    EXPECT_EQ(box.size(), glm::vec3(1));
    EXPECT_EQ(capsule.direction(), 1);
    // A refused force or torque must not stay queued either: once stepped, a NaN or infinity would
    // spread into the position.
    simulate(0.1f);
    EXPECT_TRUE(std::isfinite(o.transform().position().y));
}

// A world made after the objects takes them in; one that goes before them lets them go, and
// they live on without physics.
TEST(WorldLifetime, AWorldAdoptsLivingCollidersAndReleasesThemWhenItGoes) {
    testing_store::LogCapture log;
    eng::Engine engine;
    auto& crate = GameObject::Create("Crate");
    crate.transform().setPosition({0, 2, 0});
    crate.AddComponent<eng::BoxCollider>();
    auto& rb = crate.AddComponent<eng::Rigidbody>();
    auto& other = GameObject::Create("Hidden");
    other.AddComponent<eng::BoxCollider>();
    other.SetActive(false);
    {
        eng::PhysicsWorld physics(engine);
        // Only the active crate counts; the box on the inactive object stays out until it is
        // activated.
        EXPECT_EQ(physics.colliderCount(), 1u);
        // Thirty ticks of 1/60 make half a second of falling from y 2.
        for (int i = 0; i < 30; ++i)
            engine.tick(1.0f / 60);
        EXPECT_LT(crate.transform().position().y, 1.5f);
        other.SetActive(true);
        // The collider joins on activation itself, with no tick in between.
        EXPECT_EQ(physics.colliderCount(), 2u);
    }
    EXPECT_FALSE(eng::PhysicsWorld::exists());
    EXPECT_FALSE(crate.GetComponent<eng::Collider>()->inWorld());
    const float y = crate.transform().position().y;
    // With no world left the force has nothing to act on, so y must stay exactly equal, without a
    // tolerance.
    rb.AddForce({0, 100, 0});
    for (int i = 0; i < 10; ++i)
        engine.tick(1.0f / 60);
    EXPECT_EQ(crate.transform().position().y, y);
    eng::Destroy(crate);
    engine.tick(1.0f / 60);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
