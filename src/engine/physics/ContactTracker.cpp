/*
 * Turns the pairs reported in each substep into contacts that are announced once, when they begin.
 * beginSubstep() empties current_, touching() fills it, and endSubstep() makes it the touching_
 * list that the next substep compares against. New pairs also queue a Pending, which waits across
 * substeps until dispatch() shows it to both sides.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/ColliderEntry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng::detail {

std::uint64_t ContactTracker::key(std::uint32_t a, std::uint32_t b) {
    // Ordering the ids makes the key symmetric: (7, 3) and (3, 7) both give 3 in the high half and
    // 7 in the low.
    if (a > b) std::swap(a, b);
    return (std::uint64_t{a} << 32) | b;
}

void ContactTracker::beginSubstep() {
    current_.clear();
}

void ContactTracker::touching(const ColliderEntry& a, const ColliderEntry& b, bool begins,
                              std::span<const ContactPoint> points) {
    const std::uint64_t k = key(a.id, b.id);
    if (std::binary_search(touching_.begin(), touching_.end(), k)) {
        current_.push_back(k);
        return;
    }
    // Not recorded in current_, so the pair can still begin in a later substep.
    if (!begins) return;
    // Seen already in this substep (a manifold and a sweep may both report a pair).
    if (std::find(current_.begin(), current_.end(), k) != current_.end()) return;
    current_.push_back(k);
    Pending p;
    p.a = a.ref;
    p.b = b.ref;
    p.idA = a.id;
    p.idB = b.id;
    p.trigger = a.trigger || b.trigger;
    p.velocityA = a.stepVelocity;
    p.velocityB = b.stepVelocity;
    p.pointCount = std::min(points.size(), p.points.size());
    std::copy_n(points.begin(), p.pointCount, p.points.begin());
    pending_.push_back(std::move(p));
}

void ContactTracker::endSubstep() {
    // binary_search in touching() needs sorted keys. Pairs not reported this substep drop out with
    // the swap and may begin anew.
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    touching_.swap(current_);
}

void ContactTracker::forget(std::uint32_t id) {
    std::erase_if(touching_, [id](std::uint64_t k) {
        return static_cast<std::uint32_t>(k >> 32) == id || static_cast<std::uint32_t>(k) == id;
    });
    // Entries are marked, not erased, so dispatch() can keep indexing while a hook removes a
    // collider. The other side may still be told.
    for (Pending& p : pending_) {
        if (p.idA == id) p.idA = 0;
        if (p.idB == id) p.idB = 0;
    }
}

Contact ContactTracker::view(const Pending& p, bool fromA) {
    Contact c;
    Collider* self = fromA ? p.a.get() : p.b.get();
    Collider* other = fromA ? p.b.get() : p.a.get();
    c.thisCollider = self;
    c.collider = other;
    c.gameObject = &other->gameObject();
    c.rigidbody = other->attachedRigidbody();
    c.isTrigger = p.trigger;
    // If only A moves, at 5 along x, A is told -5 and B +5.
    c.relativeVelocity = fromA ? p.velocityB - p.velocityA : p.velocityA - p.velocityB;
    c.pointCount = p.pointCount;
    for (std::size_t i = 0; i < p.pointCount; ++i) {
        c.points[i] = p.points[i];
        if (!fromA) c.points[i].normal = -c.points[i].normal;
    }
    return c;
}

void ContactTracker::dispatch(World& world) {
    // Each side is checked just before it is told: a hook may disable a collider, and one
    // that has left the world hears of no more contacts.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        for (bool fromA : {true, false}) {
            const Pending& p = pending_[i];
            if (!(fromA ? p.idA : p.idB) || !p.a || !p.b) continue;
            const Contact c = view(p, fromA);
            GameObject& receiver = c.thisCollider->gameObject();
            if (p.trigger)
                world.sendTriggerEnter(receiver, c);
            else
                world.sendCollisionEnter(receiver, c);
        }
    }
    pending_.clear();
}

}  // namespace eng::detail
