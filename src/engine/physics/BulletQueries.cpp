// Ray and sphere casts against the Bullet world.

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/scene/GameObject.h"

namespace eng::detail {

namespace {

// Decides for all three callbacks below whether an object takes part in the query. Objects without
// a ColliderEntry are refused, and makeHit relies on that.
bool accepted(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    const ColliderEntry* e = entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return e && filter.accepts(*e);
}

// Fills a RaycastHit from one Bullet result. The object must have passed accepted(), as its entry
// is used here without a null check.
RaycastHit makeHit(const btCollisionObject* object, const btVector3& point, btVector3 normal,
                   float distance) {
    const ColliderEntry* e = entryOf(object);
    // A zero normal is left as it is, since normalizing it would divide by zero.
    if (normal.length2() > 0) normal.normalize();
    RaycastHit hit;
    hit.point = toGlm(point);
    hit.normal = toGlm(normal);
    hit.distance = distance;
    hit.collider = e->collider;
    hit.gameObject = &e->collider->gameObject();
    hit.rigidbody = e->collider->attachedRigidbody();
    return hit;
}

// Bullet's rays already pass out of a shape they start in; sweeps need telling.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const QueryFilter& f, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accepted(proxy, filter); }
    QueryFilter filter;
};

// Keeps every accepted hit along the ray, where ClosestRay keeps just the nearest.
struct AllRays : btCollisionWorld::AllHitsRayResultCallback {
    AllRays(const QueryFilter& f, const btVector3& from, const btVector3& to)
        : AllHitsRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accepted(proxy, filter); }
    QueryFilter filter;
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    ClosestSweep(const QueryFilter& f, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accepted(proxy, filter); }
    // Returning the closest fraction unchanged ignores a hit and lets the sweep go on. It starts
    // at 1, so a collider at fraction 0 leaves it at 1 and one at 0.4 can still become the result.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Colliders the sphere overlaps where it starts are not in its way.
        if (r.m_hitFraction <= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    QueryFilter filter;
};

}  // namespace

// Gives a length that takes a ray from this point past everything in the broadphase, whatever its
// direction. On each axis it takes the farther side of the bounds, then the length to that corner
// plus 1: from the origin, with bounds of -10 to 20 on all axes, that is the length of (20, 20,
// 20), about 34.6, plus 1.
float BulletScene::reach(glm::vec3 from) const {
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    const glm::vec3 l = toGlm(lo), h = toGlm(hi);
    const glm::vec3 far = glm::max(glm::abs(l - from), glm::abs(h - from));
    return glm::length(far) + 1;
}

// Bullet reports a hit as a fraction of the way between the two points, so length must be the
// distance between them: a fraction of 0.25 with length 40 gives a distance of 10.
std::optional<RaycastHit> BulletScene::raycast(glm::vec3 from, glm::vec3 to, float length,
                                               const QueryFilter& filter) const {
    ClosestRay callback(filter, toBt(from), toBt(to));
    world_->rayTest(toBt(from), toBt(to), callback);
    if (!callback.hasHit()) return std::nullopt;
    return makeHit(callback.m_collisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
                   callback.m_closestHitFraction * length);
}

std::vector<RaycastHit> BulletScene::raycastAll(glm::vec3 from, glm::vec3 to, float length,
                                                const QueryFilter& filter) const {
    AllRays callback(filter, toBt(from), toBt(to));
    world_->rayTest(toBt(from), toBt(to), callback);
    std::vector<RaycastHit> hits;
    hits.reserve(static_cast<std::size_t>(callback.m_collisionObjects.size()));
    // The callback's arrays are filled in step, so index i is the same hit in each. The hits keep
    // the order in which Bullet reported them, which need not be by distance.
    for (int i = 0; i < callback.m_collisionObjects.size(); ++i)
        hits.push_back(makeHit(callback.m_collisionObjects[i], callback.m_hitPointWorld[i],
                               callback.m_hitNormalWorld[i], callback.m_hitFractions[i] * length));
    return hits;
}

// The distance is how far the sphere's centre travels, not how far away the touched point is: a
// sphere of radius 1 cast 20 units straight at a wall 10 away stops at a fraction of about 0.45, a
// distance of 9.
std::optional<RaycastHit> BulletScene::sphereCast(glm::vec3 from, glm::vec3 to, float length, float radius,
                                                  const QueryFilter& filter) const {
    btSphereShape sphere(radius);
    ClosestSweep callback(filter, toBt(from), toBt(to));
    const btTransform start(btQuaternion::getIdentity(), toBt(from));
    const btTransform end(btQuaternion::getIdentity(), toBt(to));
    world_->convexSweepTest(&sphere, start, end, callback);
    if (!callback.hasHit()) return std::nullopt;
    return makeHit(callback.m_hitCollisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
                   callback.m_closestHitFraction * length);
}

}  // namespace eng::detail
