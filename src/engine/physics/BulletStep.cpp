// Stepping the Bullet world: Transforms, velocities and forces in before a fixed step, its
// substeps with the touching pairs reported after each, poses and velocities out after it.

#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace eng::detail {

namespace {

// A pair begins to touch once its surfaces are this close. It stays touching for as long as
// Bullet keeps points for it (up to a little farther apart), so resting contacts that jitter
// do not begin again and again.
constexpr float kTouchSlop = 0.001f;

bool finite(const btTransform& t) {
    const btVector3& o = t.getOrigin();
    const btQuaternion q = t.getRotation();
    return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.x()) &&
           std::isfinite(q.y()) && std::isfinite(q.z()) && std::isfinite(q.w());
}

bool finite(const btVector3& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

// Every collider a moving shape meets between two poses, not only the first.
struct SweepHits : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        const ColliderEntry* other;
        ContactPoint point;
    };
    SweepHits(const ColliderEntry& self, const CollisionMatrix& matrix, std::vector<Hit>& hits)
        : self_(self), matrix_(matrix), hits_(hits) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderEntry* o = entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return o && o != &self_ && mayTouch(self_, *o, matrix_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The hit fraction is left alone, so later hits along the path still come in.
        hits_.push_back({entryOf(r.m_hitCollisionObject), {toGlm(r.m_hitPointLocal), toGlm(n), 0}});
        return m_closestHitFraction;
    }

private:
    const ColliderEntry& self_;
    const CollisionMatrix& matrix_;
    std::vector<Hit>& hits_;
};

std::vector<SweepHits::Hit>& sweepHits() {
    static std::vector<SweepHits::Hit> hits;
    return hits;
}

}  // namespace

void BulletScene::setPose(ColliderEntry& e, const btTransform& t) {
    if (btRigidBody* r = e.rigid()) {
        r->setCenterOfMassTransform(t);
        r->setInterpolationWorldTransform(t);
        if (e.dynamic()) r->activate(true);
    } else {
        e.object->setWorldTransform(t);
        wakeTouching(*e.object);
    }
    world_->updateSingleAabb(e.object.get());
}

void BulletScene::sync(ColliderEntry& e, bool forStep) {
    Collider& c = *e.collider;
    const Transform& t = c.transform();
    if (c.version_ != e.colliderVersion || t.lossyScale() != e.scale ||
        (e.body && e.body->version_ != e.bodyVersion)) {
        build(e, e.body);
        return;
    }
    if (c.gameObject().layer() != e.layer) {
        e.layer = c.gameObject().layer();
        world_->refreshBroadphaseProxy(e.object.get());
    }
    const glm::vec3 p = t.position();
    const glm::quat q = t.rotation();
    if (e.kinematic) {
        // Within a step a kinematic body travels from where it was to where its Transform
        // is (pushBody); a query between steps sees it where the Transform is already.
        if (!forStep) setPose(e, bulletPose(e, p, q));
        return;
    }
    if (p == e.position && q == e.rotation) return;
    // Moved by the game: a static collider or a dynamic body is put there at once.
    e.position = p;
    e.rotation = q;
    setPose(e, bulletPose(e, p, q));
}

void BulletScene::pushBody(ColliderEntry& e, float dt) {
    Rigidbody& b = *e.body;
    btRigidBody& r = *e.rigid();
    if (e.kinematic) {
        const Transform& t = e.collider->transform();
        e.position = t.position();
        e.rotation = t.rotation();
        btTransformUtil::calculateVelocity(e.kinematicFrom, bulletPose(e, e.position, e.rotation), dt,
                                           e.kinematicLinear, e.kinematicAngular);
        b.queued_ = {};  // forces do not move a kinematic body
        b.velocitySet_ = b.wakeUp_ = b.sleepRequest_ = false;
        return;
    }
    Rigidbody::Queued& q = b.queued_;
    const bool nudged = b.velocitySet_ || b.wakeUp_ || q.force != glm::vec3(0) || q.impulse != glm::vec3(0) ||
                        q.torque != glm::vec3(0) || q.torqueImpulse != glm::vec3(0) ||
                        q.angularAcceleration != glm::vec3(0) || q.angularVelocityChange != glm::vec3(0);
    r.setLinearVelocity(toBt(b.velocity_));
    r.setAngularVelocity(toBt(b.angularVelocity_ + q.angularVelocityChange));
    r.applyCentralImpulse(toBt(q.impulse));
    r.applyTorqueImpulse(toBt(q.torqueImpulse));
    q.impulse = q.torqueImpulse = q.angularVelocityChange = glm::vec3(0);
    if (b.sleepRequest_) {
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
        r.setActivationState(ISLAND_SLEEPING);
    } else if (nudged) {
        r.activate(true);
    }
    b.velocitySet_ = b.wakeUp_ = b.sleepRequest_ = false;
}

void BulletScene::beforeSubstep(ColliderEntry& e, float h, int i) {
    if (e.continuous) e.sweepFrom = e.object->getWorldTransform();
    if (!e.body) {
        e.stepVelocity = glm::vec3(0);
        return;
    }
    btRigidBody& r = *e.rigid();
    if (e.kinematic) {
        btTransform t;
        btTransformUtil::integrateTransform(e.kinematicFrom, e.kinematicLinear, e.kinematicAngular, h * i, t);
        r.setWorldTransform(t);
        r.setInterpolationWorldTransform(t);
        r.setLinearVelocity(e.kinematicLinear);
        r.setAngularVelocity(e.kinematicAngular);
        e.stepVelocity = toGlm(e.kinematicLinear);
        return;
    }
    e.stepVelocity = toGlm(r.getLinearVelocity());
    const Rigidbody::Queued& q = e.body->queued_;
    // Bullet clears forces after every substep, so they are given again for each.
    r.applyCentralForce(toBt(q.force));
    r.applyTorque(toBt(q.torque));
    if (q.angularAcceleration != glm::vec3(0))
        r.setAngularVelocity(r.getAngularVelocity() + toBt(q.angularAcceleration * h));
}

void BulletScene::pullBody(ColliderEntry& e) {
    Rigidbody& b = *e.body;
    btRigidBody& r = *e.rigid();
    if (e.kinematic) {
        const btTransform to = bulletPose(e, e.position, e.rotation);
        setPose(e, to);
        e.kinematicFrom = to;
        b.sleeping_ = false;
        return;
    }
    b.queued_ = {};
    const btTransform& w = r.getWorldTransform();
    if (!finite(w) || !finite(r.getLinearVelocity()) || !finite(r.getAngularVelocity())) {
        log::warning("physics: the body of '" + e.collider->gameObject().name() +
                     "' ran out of range; it is put back where it was, at rest");
        setPose(e, bulletPose(e, e.position, e.rotation));
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
        b.velocity_ = b.angularVelocity_ = glm::vec3(0);
        return;
    }
    const glm::quat q = toGlm(w.getRotation());
    Transform& t = e.collider->transform();
    t.setRotation(q);
    t.setPosition(toGlm(w.getOrigin()) - q * e.offset);
    // What the Transform reads back, so the next step can tell whether the game moved it.
    e.position = t.position();
    e.rotation = t.rotation();
    b.velocity_ = toGlm(r.getLinearVelocity());
    b.angularVelocity_ = toGlm(r.getAngularVelocity());
    b.sleeping_ = !r.isActive();
}

void BulletScene::reportContacts() {
    std::array<ContactPoint, 4> points;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int n = std::min(m->getNumContacts(), static_cast<int>(points.size()));
        if (n == 0) continue;
        const ColliderEntry* a = entryOf(m->getBody0());
        const ColliderEntry* b = entryOf(m->getBody1());
        if (!a || !b) continue;
        float nearest = m->getContactPoint(0).getDistance();
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            nearest = std::min(nearest, pt.getDistance());
            points[static_cast<std::size_t>(j)] = {
                toGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                toGlm(pt.m_normalWorldOnB), pt.getDistance()};
        }
        contacts_.touching(*a, *b, nearest <= kTouchSlop, {points.data(), static_cast<std::size_t>(n)});
    }
}

void BulletScene::sweep(ColliderEntry& e) {
    const btTransform& to = e.object->getWorldTransform();
    // A body that moved less than its own thickness cannot have jumped over anything.
    if ((to.getOrigin() - e.sweepFrom.getOrigin()).length() <= e.innerRadius) return;
    auto& hits = sweepHits();
    hits.clear();
    SweepHits callback(e, matrix_, hits);
    world_->convexSweepTest(e.shape.get(), e.sweepFrom, to, callback);
    for (const SweepHits::Hit& h : hits)
        if (h.other) contacts_.touching(e, *h.other, true, {&h.point, 1});
}

void BulletScene::step(float dt) {
    if (!std::isfinite(dt) || dt <= 0) return;
    const int n =
        std::clamp(static_cast<int>(std::ceil(dt / settings_.substep - 1e-4f)), 1, settings_.maxSubsteps);
    const float h = dt / static_cast<float>(n);
    for (auto& e : entries_)
        sync(*e, true);
    for (auto& e : entries_)
        if (e->body) pushBody(*e, dt);
    for (int i = 1; i <= n; ++i) {
        for (auto& e : entries_)
            beforeSubstep(*e, h, i);
        world_->stepSimulation(h, 0, h);
        contacts_.beginSubstep();
        reportContacts();
        for (auto& e : entries_)
            if (e->continuous) sweep(*e);
        contacts_.endSubstep();
    }
    for (auto& e : entries_)
        if (e->body) pullBody(*e);
}

void BulletScene::syncForQuery() {
    for (auto& e : entries_)
        sync(*e, false);
}

}  // namespace eng::detail
