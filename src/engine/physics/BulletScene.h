#pragma once
// Inside the physics module only: the Bullet world and one entry per collider in it. It builds
// and rebuilds the Bullet objects from the components, carries Transforms, velocities and
// forces into Bullet before a fixed step and back after it, and reports touching pairs to the
// contact tracker after every substep.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderEntry.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"

namespace eng::detail {

class ContactTracker;

// What a query sees.
struct QueryFilter {
    LayerBits mask = LayerMask::kEverything;
    bool triggers = true;
    bool accepts(const ColliderEntry& e) const {
        return LayerMask::contains(mask, e.layer) && (triggers || !e.trigger);
    }
};

class BulletScene {
public:
    BulletScene(const PhysicsSettings& settings, const CollisionMatrix& matrix, ContactTracker& contacts);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    void applySettings();
    // After a change of the collision matrix: every pair is filtered again.
    void refilterAll();

    void add(Collider& collider);
    void remove(Collider& collider);
    void bodyEnabled(Rigidbody& body);
    void bodyDisabled(Rigidbody& body);
    // Takes every collider out, leaving the components as if no world existed.
    void clear();

    // One fixed step of dt seconds.
    void step(float dt);
    // Brings every collider to where its Transform is now (for queries between steps).
    void syncForQuery();

    // How far from `from` the farthest collider can be: the length of a ray with no limit.
    float reach(glm::vec3 from) const;
    std::optional<RaycastHit> raycast(glm::vec3 from, glm::vec3 to, float length,
                                      const QueryFilter& filter) const;
    std::vector<RaycastHit> raycastAll(glm::vec3 from, glm::vec3 to, float length,
                                       const QueryFilter& filter) const;
    std::optional<RaycastHit> sphereCast(glm::vec3 from, glm::vec3 to, float length, float radius,
                                         const QueryFilter& filter) const;

    std::size_t entryCount() const { return entries_.size(); }
    std::size_t bulletObjectCount() const;

private:
    struct PairFilter : btOverlapFilterCallback {
        const CollisionMatrix* matrix = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void build(ColliderEntry& e, Rigidbody* body);
    void takeOut(ColliderEntry& e);
    void wakeTouching(const btCollisionObject& o);
    void putIn(ColliderEntry& e);
    void sync(ColliderEntry& e, bool forStep);
    void setPose(ColliderEntry& e, const btTransform& t);
    void pushBody(ColliderEntry& e, float dt);
    void beforeSubstep(ColliderEntry& e, float h, int i);
    void pullBody(ColliderEntry& e);
    void reportContacts();
    void sweep(ColliderEntry& e);
    btTransform bulletPose(const ColliderEntry& e, glm::vec3 position, glm::quat rotation) const;
    btVector3 gravityFor(const Rigidbody& body) const;

    const PhysicsSettings& settings_;
    const CollisionMatrix& matrix_;
    ContactTracker& contacts_;
    std::uint32_t nextId_ = 1;
    std::vector<std::unique_ptr<ColliderEntry>> entries_;

    PairFilter filter_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace eng::detail
