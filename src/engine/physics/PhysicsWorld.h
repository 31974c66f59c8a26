#pragma once
// The physics world (over Bullet): an engine system that steps every collider and body in each
// fixed step, then hands out the contacts that began in it. One at a time, like the Engine:
// colliders and bodies join the current one when they are enabled and leave it when they are
// disabled or destroyed; those alive when it is made join at once.
//
//   eng::Engine engine;
//   eng::PhysicsWorld physics(engine);
//   auto hit = physics.Raycast(origin, forward, 10, eng::LayerMask::GetMask({"TargetBody"}));

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/EngineSystem.h"

namespace eng {

class Collider;
class Engine;
class Rigidbody;

namespace detail {
class BulletScene;
class ContactTracker;
}  // namespace detail

class PhysicsWorld final : public EngineSystem {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Joins the engine's systems. Throws std::logic_error when another world exists and
    // std::invalid_argument for bad settings.
    explicit PhysicsWorld(Engine& engine, const PhysicsSettings& settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Throws std::logic_error when there is none.
    static PhysicsWorld& current();
    static bool exists() { return current_ != nullptr; }

    const PhysicsSettings& settings() const { return settings_; }
    // Checked whole (std::invalid_argument naming the bad value); applies from the next step.
    void setSettings(const PhysicsSettings& settings);
    glm::vec3 gravity() const { return settings_.gravity; }
    void setGravity(glm::vec3 gravity);

    // The layer collision matrix. Bad layers are a std::out_of_range.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const { return !matrix_.collides(a, b); }
    const CollisionMatrix& collisionMatrix() const { return matrix_; }

    // Queries see the colliders where their Transforms are now. A direction need not be of
    // length 1 but must not be zero; maxDistance is >= 0 (kInfinity: as far as the world
    // goes). Bad arguments are a std::invalid_argument. A collider that contains the origin
    // is not hit.
    //
    // The nearest hit, if any.
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                      LayerBits mask = LayerMask::kEverything,
                                      QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Every collider the ray meets, once each, in no particular order.
    std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                       LayerBits mask = LayerMask::kEverything,
                                       QueryTriggers triggers = QueryTriggers::UseGlobal);
    // The first collider a sphere of radius > 0 meets when it moves from origin along direction.
    std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                         float maxDistance = kInfinity,
                                         LayerBits mask = LayerMask::kEverything,
                                         QueryTriggers triggers = QueryTriggers::UseGlobal);

    // How many colliders are in the world, and how many objects Bullet holds for them.
    std::size_t colliderCount() const;
    std::size_t simulationObjectCount() const;

    // EngineSystem: one fixed step, then the contacts that began in it.
    void physicsStep(float dt) override;
    void dispatchContacts() override;

    // Colliders and bodies call these from their enable and disable hooks.
    void add(Collider& collider);
    void remove(Collider& collider);
    void bodyEnabled(Rigidbody& body);
    void bodyDisabled(Rigidbody& body);

private:
    void adoptLiving();
    bool seesTriggers(QueryTriggers triggers) const;

    static inline PhysicsWorld* current_ = nullptr;

    Engine* engine_;
    PhysicsSettings settings_;
    CollisionMatrix matrix_;
    std::unique_ptr<detail::ContactTracker> contacts_;
    std::unique_ptr<detail::BulletScene> scene_;
};

}  // namespace eng
