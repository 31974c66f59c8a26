/*
 * Turns a collider's shape and world scale into a convex Bullet shape and the radius of the sphere
 * that fits inside it. Sizes are kept above a minimum, and an unknown kind throws.
 */
#include "engine/physics/BulletShapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>

namespace eng::detail {

namespace {

// Bullet cannot handle shapes of no thickness; anything thinner is this thick.
constexpr float kThinnest = 0.0005f;
// Bullet's usual collision margin, made smaller for thin shapes so they keep their size.
constexpr float kMargin = 0.04f;

}  // namespace

BuiltShape buildShape(const ColliderShape& s, glm::vec3 scale) {
    // A mirrored object has negative scale, but sizes must be positive.
    const glm::vec3 k = glm::abs(scale);
    BuiltShape out;
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // The minimum applies to half extents: a size of 0 becomes 0.0005 each way from the
            // centre.
            const glm::vec3 half = glm::max(s.size * k * 0.5f, glm::vec3(kThinnest));
            auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
            const float inner = std::min({half.x, half.y, half.z});
            // A half extent of 0.02 gets a margin of 0.01, while 0.1 gets the full 0.04.
            box->setMargin(std::min(kMargin, inner * 0.5f));
            out.innerRadius = inner;
            out.shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1,
            // 2, 1) becomes 1.
            const float r = std::max(s.radius * std::max({k.x, k.y, k.z}), kThinnest);
            out.shape = std::make_unique<btSphereShape>(r);
            out.innerRadius = r;
            break;
        }
        case ColliderShape::Kind::Capsule: {
            // Out-of-range directions go to the nearest axis, so k[axis] stays within the vector.
            const int axis = std::clamp(s.direction, 0, 2);
            const float across = axis == 0   ? std::max(k.y, k.z)
                                 : axis == 1 ? std::max(k.x, k.z)
                                             : std::max(k.x, k.y);
            // The larger of the two scales across the axis sets the radius. At unit scale, height
            // 2 and radius 0.5 leave a straight part of 1; height 0.5 would give -0.5, so it
            // becomes 0 and the capsule a ball.
            const float r = std::max(s.radius * across, kThinnest);
            // Bullet's capsule height is the straight part between the caps.
            const float straight = std::max(s.height * k[axis] - 2 * r, 0.0f);
            if (axis == 0)
                out.shape = std::make_unique<btCapsuleShapeX>(r, straight);
            else if (axis == 1)
                out.shape = std::make_unique<btCapsuleShape>(r, straight);
            else
                out.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
            out.innerRadius = r;
            break;
        }
        default:
            throw std::invalid_argument("collider shape kind " + std::to_string(static_cast<int>(s.kind)) +
                                        " is not known to physics");
    }
    return out;
}

}  // namespace eng::detail
