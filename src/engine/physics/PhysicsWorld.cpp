/*
 * Runs the single physics world as an engine system, between the game's components and the Bullet
 * scene. It checks settings and query arguments, then passes the work to scene_, while contacts_
 * collects what began to touch. In a fixed step physicsStep() moves the simulation first and
 * dispatchContacts() tells the game afterwards. Colliders and bodies enter and leave through
 * add(), remove() and the body calls, and those already alive are picked up by the constructor.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/physics/BulletScene.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

bool finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void check(const PhysicsSettings& s) {
    if (!finite(s.gravity)) throw std::invalid_argument("physics settings: gravity must be finite");
    // The finiteness test is needed as well: NaN <= 0 is false, so NaN would pass the second test
    // alone.
    if (!std::isfinite(s.substep) || s.substep <= 0)
        throw std::invalid_argument("physics settings: substep must be a finite number of seconds > 0, got " +
                                    std::to_string(s.substep));
    if (s.maxSubsteps < 1)
        throw std::invalid_argument("physics settings: maxSubsteps must be at least 1, got " +
                                    std::to_string(s.maxSubsteps));
    if (s.solverIterations < 1)
        throw std::invalid_argument("physics settings: solverIterations must be at least 1, got " +
                                    std::to_string(s.solverIterations));
}

// The unit direction of a query, after checking its arguments.
glm::vec3 queryDirection(const char* query, glm::vec3 origin, glm::vec3 direction, float maxDistance) {
    if (!finite(origin)) throw std::invalid_argument(std::string(query) + ": the origin must be finite");
    // A vector this short has no dependable direction, and normalizing zero would give NaN.
    if (!finite(direction) || glm::length(direction) < 1e-12f)
        throw std::invalid_argument(std::string(query) + ": the direction must be finite and not zero");
    // Infinity passes on purpose, since kInfinity is the default; NaN needs its own test because
    // NaN < 0 is false.
    if (std::isnan(maxDistance) || maxDistance < 0)
        throw std::invalid_argument(std::string(query) + ": maxDistance must be >= 0, got " +
                                    std::to_string(maxDistance));
    return glm::normalize(direction);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine, const PhysicsSettings& settings) : engine_(&engine) {
    // Both checks come before current_ is set, so a constructor that throws here leaves a running
    // world in place.
    if (current_) throw std::logic_error("a PhysicsWorld exists already; there is one at a time");
    check(settings);
    settings_ = settings;
    registerPhysicsTypes();
    contacts_ = std::make_unique<detail::ContactTracker>();
    scene_ = std::make_unique<detail::BulletScene>(settings_, matrix_, *contacts_);
    current_ = this;
    engine.addSystem(*this);
    // Comes last because add() needs scene_ to exist.
    adoptLiving();
}

PhysicsWorld::~PhysicsWorld() {
    // The engine may be gone or replaced by now, so engine_ is used only if it is still the
    // current one.
    if (Engine::exists() && &Engine::current() == engine_) engine_->removeSystem(*this);
    scene_->clear();
    current_ = nullptr;
}

PhysicsWorld& PhysicsWorld::current() {
    if (!current_) throw std::logic_error("no PhysicsWorld is running");
    return *current_;
}

void PhysicsWorld::adoptLiving() {
    engine_->world().findObject([this](GameObject& o) {
        for (Collider* c : o.GetComponents<Collider>())
            if (c->isActiveAndEnabled()) add(*c);
        // Returning false accepts no object, so the search goes on through all of them.
        return false;
    });
}

void PhysicsWorld::setSettings(const PhysicsSettings& settings) {
    // Checked before the assignment, so bad settings leave the old ones in force.
    check(settings);
    settings_ = settings;
    scene_->applySettings();
}

void PhysicsWorld::setGravity(glm::vec3 gravity) {
    // Changes a copy, so that the new gravity passes the same check as whole settings do.
    PhysicsSettings s = settings_;
    s.gravity = gravity;
    setSettings(s);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The matrix stores which layers collide, hence the negation. A bad layer throws here, before
    // anything is refiltered.
    matrix_.set(a, b, !ignore);
    scene_->refilterAll();
}

bool PhysicsWorld::seesTriggers(QueryTriggers triggers) const {
    switch (triggers) {
        case QueryTriggers::Ignore:
            return false;
        case QueryTriggers::Collide:
            return true;
        // UseGlobal lands here and follows the world's setting.
        default:
            return settings_.queriesHitTriggers;
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                LayerBits mask, QueryTriggers triggers) {
    const glm::vec3 dir = queryDirection("Raycast", origin, direction, maxDistance);
    // Tested after the arguments, so a bad direction throws even in an empty world.
    if (maxDistance == 0 || scene_->entryCount() == 0) return std::nullopt;
    scene_->syncForQuery();
    // Cuts an endless ray to a usable length: with a reach of 50 it ends 50 units along dir.
    // Infinity times a zero component of dir would be NaN. The sync comes first so that the reach
    // is taken from current poses.
    const float length = std::min(maxDistance, scene_->reach(origin));
    return scene_->raycast(origin, origin + dir * length, length, {mask, seesTriggers(triggers)});
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 LayerBits mask, QueryTriggers triggers) {
    const glm::vec3 dir = queryDirection("RaycastAll", origin, direction, maxDistance);
    if (maxDistance == 0 || scene_->entryCount() == 0) return {};
    scene_->syncForQuery();
    const float length = std::min(maxDistance, scene_->reach(origin));
    return scene_->raycastAll(origin, origin + dir * length, length, {mask, seesTriggers(triggers)});
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                   float maxDistance, LayerBits mask,
                                                   QueryTriggers triggers) {
    const glm::vec3 dir = queryDirection("SphereCast", origin, direction, maxDistance);
    if (!std::isfinite(radius) || radius <= 0)
        throw std::invalid_argument("SphereCast: the radius must be a finite number > 0, got " +
                                    std::to_string(radius));
    if (maxDistance == 0 || scene_->entryCount() == 0) return std::nullopt;
    scene_->syncForQuery();
    // The limit grows by the radius: a reach of 50 and a radius of 2 cap an endless cast at 52.
    const float length = std::min(maxDistance, scene_->reach(origin) + radius);
    return scene_->sphereCast(origin, origin + dir * length, length, radius, {mask, seesTriggers(triggers)});
}

std::size_t PhysicsWorld::colliderCount() const {
    return scene_->entryCount();
}

std::size_t PhysicsWorld::simulationObjectCount() const {
    return scene_->bulletObjectCount();
}

void PhysicsWorld::physicsStep(float dt) {
    scene_->step(dt);
}

void PhysicsWorld::dispatchContacts() {
    // Hooks run from here, after the step, so they may disable colliders without disturbing Bullet
    // in mid-step.
    contacts_->dispatch(engine_->world());
}

// The world keeps no collider list of its own; joining and leaving go straight to the scene.
void PhysicsWorld::add(Collider& collider) {
    scene_->add(collider);
}

void PhysicsWorld::remove(Collider& collider) {
    scene_->remove(collider);
}

void PhysicsWorld::bodyEnabled(Rigidbody& body) {
    scene_->bodyEnabled(body);
}

void PhysicsWorld::bodyDisabled(Rigidbody& body) {
    scene_->bodyDisabled(body);
}

}  // namespace eng
