#pragma once
// Inside the physics module only: which pairs of colliders touch, and the contacts that began
// during a fixed step. After every substep the scene reports each touching pair; a pair that
// was not touching before becomes a pending contact, which dispatch() hands to both objects'
// components once the step is over, never while Bullet runs. A pair stays touching, and so is
// not reported again, for as long as it keeps reporting.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Contact.h"
#include "engine/reflect/Object.h"

namespace eng {
class World;
}

namespace eng::detail {

struct ColliderEntry;

class ContactTracker {
public:
    void beginSubstep();
    // a and b touch; `begins` says whether they are close enough for a new contact to begin
    // (a pair that touched before stays touching without it). Points and normals are from a's
    // side.
    void touching(const ColliderEntry& a, const ColliderEntry& b, bool begins,
                  std::span<const ContactPoint> points);
    void endSubstep();

    // The collider has left the world: its pairs are gone, its pending contacts are dropped.
    void forget(std::uint32_t id);
    // Hands out the pending contacts, a's side first, and clears them.
    void dispatch(World& world);

    std::size_t pairCount() const { return touching_.size(); }

private:
    struct Pending {
        Ref<Collider> a, b;
        std::uint32_t idA = 0, idB = 0;  // 0 once that side has left the world
        bool trigger = false;
        glm::vec3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
        std::array<ContactPoint, 4> points{};
        std::size_t pointCount = 0;
    };
    static std::uint64_t key(std::uint32_t a, std::uint32_t b);
    static Contact view(const Pending& p, bool fromA);

    std::vector<std::uint64_t> touching_;  // sorted
    std::vector<std::uint64_t> current_;
    std::vector<Pending> pending_;
};

}  // namespace eng::detail
