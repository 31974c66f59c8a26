/*
 * Keeps one Bullet object per registered collider and replaces it whole when the collider or its
 * body changes. Adding a collider and switching a body on or off all lead to build, which makes
 * the shape, takes the old object out, refills the ColliderEntry and puts the new object in. One
 * collider at a time carries the Rigidbody of its object, marked by inWorld_; when that collider
 * is removed, the body passes to another. Collider and entry point at each other, so both links
 * must change together.
 */
#include "engine/physics/BulletScene.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace eng::detail {

namespace {

// Drag per second as Bullet's damping: the share of velocity lost per second.
float damping(float drag) {
    // Bullet scales velocity by (1 - damping)^dt, which makes this exp(-drag * dt) whatever the
    // substep. A drag of 0.5 gives about 0.39, so about 61% of the speed is left after one second.
    return 1 - std::exp(-drag);
}

// How two surfaces combine: friction as the geometric mean (two equal surfaces keep their
// value), rolling friction and bounciness as the larger of the two.
btScalar combinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Friction 0.4 against 0.9 gives sqrt(0.36) = 0.6; a surface with zero friction slides on
    // everything.
    return std::sqrt(a->getFriction() * b->getFriction());
}
btScalar combinedRolling(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRollingFriction(), b->getRollingFriction());
}
btScalar combinedSpinning(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getSpinningFriction(), b->getSpinningFriction());
}
btScalar combinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

}  // namespace

// Bullet asks this when two bounds begin to overlap. An object without an entry is never paired.
bool BulletScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const ColliderEntry* ea = entryOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const ColliderEntry* eb = entryOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    return ea && eb && mayTouch(*ea, *eb, *matrix);
}

BulletScene::BulletScene(const PhysicsSettings& settings, const CollisionMatrix& matrix,
                         ContactTracker& contacts)
    : settings_(settings), matrix_(matrix), contacts_(contacts) {
    // These callbacks are globals of Bullet, shared by every world in the process, not settings of
    // this one.
    gCalculateCombinedFrictionCallback = combinedFriction;
    gCalculateCombinedRollingFrictionCallback = combinedRolling;
    gCalculateCombinedSpinningFrictionCallback = combinedSpinning;
    gCalculateCombinedRestitutionCallback = combinedRestitution;
    filter_.matrix = &matrix_;
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    // Static colliders get their bounds updated when they are moved, not every step.
    world_->setForceUpdateAllAabbs(false);
    applySettings();
}

BulletScene::~BulletScene() {
    clear();
}

void BulletScene::applySettings() {
    // Bodies do not take this value from the world: build flags them to keep their own gravity,
    // hence the loop below.
    world_->setGravity(toBt(settings_.gravity));
    btContactSolverInfo& solver = world_->getSolverInfo();
    solver.m_numIterations = settings_.solverIterations;
    // Overlaps are always undone apart from the velocities, so pushing bodies out of each
    // other never makes them hop, however fast they came in.
    solver.m_splitImpulse = true;
    // Bullet compares the signed distance, negative in an overlap, with this threshold and uses
    // split impulses only below it. The huge value brings in shallow overlaps too.
    solver.m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    for (auto& e : entries_)
        if (e->dynamic()) {
            e->rigid()->setGravity(gravityFor(*e->body));
            // A sleeping body would otherwise hang where it is until something touched it.
            e->rigid()->activate();
        }
}

// Bullet consults the filter only when a pair is formed. Refreshing a proxy drops its pairs and
// finds them anew, so pairs allowed under the old matrix do not linger.
void BulletScene::refilterAll() {
    for (auto& e : entries_)
        world_->refreshBroadphaseProxy(e->object.get());
}

btVector3 BulletScene::gravityFor(const Rigidbody& body) const {
    return body.useGravity() ? toBt(settings_.gravity) : btVector3(0, 0, 0);
}

btTransform BulletScene::bulletPose(const ColliderEntry& e, glm::vec3 position, glm::quat rotation) const {
    // The Bullet object sits at the collider's centre, not at the Transform's origin. With
    // position (5, 0, 0), offset (1, 0, 0) and a quarter turn about z, it lands at (5, 1, 0).
    // pullBody subtracts the same offset on the way back.
    return btTransform(toBt(rotation), toBt(position + rotation * e.offset));
}

// ---- entries

void BulletScene::add(Collider& c) {
    if (c.entry_) return;
    auto owned = std::make_unique<ColliderEntry>();
    ColliderEntry& e = *owned;
    e.collider = &c;
    e.ref = Ref<Collider>(&c);
    e.id = nextId_++;
    e.slot = entries_.size();
    entries_.push_back(std::move(owned));
    c.entry_ = &e;
    Rigidbody* rb = c.gameObject().GetComponent<Rigidbody>();
    try {
        // A body already carried by another collider is not taken over; this one is then built
        // without a body.
        build(e, rb && rb->isActiveAndEnabled() && !rb->inWorld_ ? rb : nullptr);
    } catch (...) {
        // The shape was refused before the body was touched, so undoing the link and the last
        // entry restores the earlier state.
        c.entry_ = nullptr;
        entries_.pop_back();
        throw;
    }
}

void BulletScene::remove(Collider& c) {
    ColliderEntry* e = c.entry_;
    if (!e) return;
    // Read now, because the entry is destroyed before the body is handed on.
    Rigidbody* body = e->body;
    contacts_.forget(e->id);
    takeOut(*e);
    c.entry_ = nullptr;
    c.attached_ = nullptr;
    // Without this, bodyEnabled below would return at once and the body would stay out of the
    // world.
    if (body) body->inWorld_ = false;
    const std::size_t slot = e->slot;
    std::unique_ptr<ColliderEntry> dead = std::move(entries_[slot]);
    // The last entry fills the gap, so removal need not shift the rest. Removing slot 1 of 4 moves
    // slot 3 to 1 and rewrites its slot. Order in entries_ is therefore not kept.
    if (slot + 1 != entries_.size()) {
        entries_[slot] = std::move(entries_.back());
        entries_[slot]->slot = slot;
    }
    entries_.pop_back();
    dead.reset();
    // The body moves on to the next collider of its object, if it has another.
    if (body && body->isActiveAndEnabled()) bodyEnabled(*body);
}

void BulletScene::bodyEnabled(Rigidbody& body) {
    if (body.inWorld_) return;
    // The first collider with an entry gets the body; its static object is replaced by a rigid
    // one.
    for (Collider* c : body.gameObject().GetComponents<Collider>())
        if (c->entry_) {
            build(*c->entry_, &body);
            return;
        }
}

void BulletScene::bodyDisabled(Rigidbody& body) {
    // The collider stays in the world as a static object where its Transform is.
    for (Collider* c : body.gameObject().GetComponents<Collider>())
        if (c->entry_ && c->entry_->body == &body) build(*c->entry_, nullptr);
    body.inWorld_ = false;
}

void BulletScene::clear() {
    // Each remove drops exactly one entry. Handing a body on rebuilds an entry but adds none, so
    // the loop ends.
    while (!entries_.empty())
        remove(*entries_.back()->collider);
}

void BulletScene::wakeTouching(const btCollisionObject& o) {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        // The object may be on either side of a manifold; pairs it has no part in give null.
        const btCollisionObject* other = m->getBody0() == &o   ? m->getBody1()
                                         : m->getBody1() == &o ? m->getBody0()
                                                               : nullptr;
        if (const ColliderEntry* e = entryOf(other); e && e->dynamic()) e->rigid()->activate(true);
    }
}

void BulletScene::takeOut(ColliderEntry& e) {
    // No broadphase handle means the object is not in the world, as for an entry being built for
    // the first time. Waking must precede removal, which discards the manifolds it searches.
    if (!e.object || !e.object->getBroadphaseHandle()) return;
    // What rested on it falls.
    wakeTouching(*e.object);
    if (btRigidBody* r = e.rigid())
        world_->removeRigidBody(r);
    else
        world_->removeCollisionObject(e.object.get());
}

void BulletScene::putIn(ColliderEntry& e) {
    // Every pair goes through PairFilter, so the group and mask let everything through.
    if (btRigidBody* r = e.rigid())
        world_->addRigidBody(r, -1, -1);
    else
        world_->addCollisionObject(e.object.get(), -1, -1);
}

// Used for the first build and every rebuild. If buildShape throws, the old object is still in the
// world and the entry unchanged.
void BulletScene::build(ColliderEntry& e, Rigidbody* body) {
    Collider& c = *e.collider;
    const Transform& t = c.transform();
    const glm::vec3 scale = t.lossyScale();
    BuiltShape built = buildShape(c.shape(), scale);  // the only step that may refuse

    takeOut(e);
    if (e.body && e.body != body) e.body->inWorld_ = false;
    e.object.reset();  // before the shape it points to
    e.shape = std::move(built.shape);
    e.innerRadius = built.innerRadius;
    e.scale = scale;
    e.offset = c.center() * scale;
    // sync compares these versions and the scale with the components and rebuilds on a difference.
    e.colliderVersion = c.version_;
    e.body = body;
    e.bodyVersion = body ? body->version_ : 0;
    e.trigger = c.isTrigger();
    e.kinematic = body && body->isKinematic();
    e.continuous = body && !e.kinematic && body->collisionDetectionMode() != CollisionDetectionMode::Discrete;
    e.layer = c.gameObject().layer();
    e.position = t.position();
    e.rotation = t.rotation();
    const btTransform pose = bulletPose(e, e.position, e.rotation);
    // Starting at the current pose keeps a fresh kinematic body from sweeping in from elsewhere in
    // its first step.
    e.kinematicFrom = pose;
    e.kinematicLinear = e.kinematicAngular = btVector3(0, 0, 0);

    if (body) {
        // Bullet takes zero mass as immovable, so a kinematic body pushes others but is not
        // pushed.
        const float mass = e.kinematic ? 0.0f : body->mass();
        btVector3 inertia(0, 0, 0);
        if (mass > 0) e.shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, e.shape.get(), inertia);
        info.m_startWorldTransform = pose;
        info.m_linearDamping = damping(body->drag());
        info.m_angularDamping = damping(body->angularDrag());
        auto rigid = std::make_unique<btRigidBody>(info);
        // Without the flag, adding the body to the world would overwrite the gravity set next.
        rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid->setGravity(gravityFor(*body));
        if (body->freezeRotation()) rigid->setAngularFactor(0);
        if (e.kinematic) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid->setActivationState(DISABLE_DEACTIVATION);
        } else {
            // Velocities come from the component, so a rebuild does not stop a moving body.
            rigid->setLinearVelocity(toBt(body->velocity_));
            rigid->setAngularVelocity(toBt(body->angularVelocity_));
        }
        if (e.continuous) {
            // An inner radius of 0.5 starts Bullet's sweep at 0.25 of motion per substep, with a
            // sphere of 0.4 that stays inside the shape.
            rigid->setCcdMotionThreshold(e.innerRadius * 0.5f);
            rigid->setCcdSweptSphereRadius(e.innerRadius * 0.8f);
        }
        body->inWorld_ = true;
        body->sleeping_ = false;
        body->centerOffset_ = e.offset;
        e.object = std::move(rigid);
    } else {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.shape.get());
        e.object->setWorldTransform(pose);
        e.object->setCollisionFlags(e.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    }
    btCollisionObject& o = *e.object;
    // Pairs still get contact points, which reportContacts needs, but no push.
    if (e.trigger) o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    o.setFriction(c.friction());
    o.setRollingFriction(c.rollingFriction());
    o.setSpinningFriction(c.rollingFriction());
    o.setRestitution(c.bounciness());
    // Each entry has its own allocation, so this pointer survives growth and swaps in entries_.
    o.setUserPointer(&e);
    c.attached_ = body;
    // Adding can form pairs at once and call PairFilter, so the entry must be complete by now.
    putIn(e);
}

std::size_t BulletScene::bulletObjectCount() const {
    return static_cast<std::size_t>(world_->getNumCollisionObjects());
}

}  // namespace eng::detail
