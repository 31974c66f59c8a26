#pragma once
// Inside the physics module only: a collider's shape at a given scale, as a Bullet shape.

#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace eng::detail {

struct BuiltShape {
    std::unique_ptr<btConvexShape> shape;
    // The radius of the largest sphere inside it: how far the shape may move in one substep
    // before a sweep is needed to see what it passed.
    float innerRadius = 0;
};

// scale is the object's world scale, by its own axes (signs are ignored).
BuiltShape buildShape(const ColliderShape& shape, glm::vec3 scale);

}  // namespace eng::detail
