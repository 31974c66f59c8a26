#pragma once
// A body that physics moves: it takes the first collider of its own object as its shape. A
// dynamic body falls, collides and writes its pose back to its Transform after every fixed
// step; a kinematic one is moved by its Transform and pushes dynamic bodies out of its way.
// Velocity and forces are read and queued here and reach the simulation at the next step.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace eng {

namespace detail {
class BulletScene;
}

enum class ForceMode {
    Force,           // newtons, spread over the next fixed step
    Acceleration,    // metres per second squared, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

enum class CollisionDetectionMode {
    Discrete,
    // Any of the others sweeps the body along its path each substep, so a fast body cannot
    // pass through a thin collider unnoticed.
    Continuous,
    ContinuousDynamic,
    ContinuousSpeculative,
};

class Rigidbody : public Component {
public:
    // Kilograms, finite and > 0.
    float mass() const { return mass_; }
    void setMass(float mass);
    // Slowing of the motion per second (0 none), finite and >= 0.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    // Whether the world's gravity pulls this body.
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);
    // No turning at all, whatever the torques and contacts.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void setCollisionDetectionMode(CollisionDetectionMode mode);

    // World metres per second; as of the last step, or as last set.
    glm::vec3 velocity() const { return velocity_; }
    void setVelocity(glm::vec3 v);
    // World radians per second.
    glm::vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(glm::vec3 w);
    // The centre of its collider in the world where its Transform is now, so a body the game
    // has just put somewhere is pushed from there (its position while not in the world).
    glm::vec3 worldCenterOfMass() const;

    // Forces in world axes; the Relative forms take them in the body's own axes.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force, and the torque it makes about the centre of mass.
    void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
    // A blast at position: pushes away from it (from a point upwardsModifier below it, which
    // lifts the body), at full force at the centre down to none at radius; a radius of 0
    // means no fall-off. A body whose centre is farther than radius is not touched.
    void AddExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // Sleeping bodies are at rest and cost nothing until something touches or moves them.
    bool IsSleeping() const { return sleeping_; }
    void WakeUp();
    void Sleep();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::BulletScene;
    void changed() { ++version_; }
    static void checkFinite(glm::vec3 v, const char* what);

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    glm::vec3 velocity_{0, 0, 0};
    glm::vec3 angularVelocity_{0, 0, 0};

    // Queued for the next step: forces and torques act over the whole step, the rest at once.
    struct Queued {
        glm::vec3 force{0, 0, 0};
        glm::vec3 impulse{0, 0, 0};
        glm::vec3 torque{0, 0, 0};
        glm::vec3 torqueImpulse{0, 0, 0};
        glm::vec3 angularAcceleration{0, 0, 0};
        glm::vec3 angularVelocityChange{0, 0, 0};
    } queued_;

    unsigned version_ = 0;      // settings that rebuild the body
    bool velocitySet_ = false;  // set since the last step: wakes the body
    bool wakeUp_ = false;
    bool sleepRequest_ = false;
    bool sleeping_ = false;
    bool inWorld_ = false;  // driving a collider in the physics world
    glm::vec3 centerOffset_{0, 0, 0};  // the collider's centre from the position, own axes
};

void describe(TypeBuilder<Rigidbody>& t);

}  // namespace eng
