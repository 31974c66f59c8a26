#pragma once
// The collider shapes: box, sphere and capsule.

#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    // Edge lengths, each finite and >= 0.
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 size);
    ColliderShape shape() const override;

private:
    glm::vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    // Scaled by the largest of the object's scale axes.
    float radius() const { return radius_; }
    void setRadius(float radius);
    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    // End to end, caps included; a height below twice the radius makes a sphere.
    float height() const { return height_; }
    void setHeight(float height);
    // The long axis: 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void setDirection(int axis);
    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

void describe(TypeBuilder<BoxCollider>& t);
void describe(TypeBuilder<SphereCollider>& t);
void describe(TypeBuilder<CapsuleCollider>& t);

}  // namespace eng
