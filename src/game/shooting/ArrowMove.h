#pragma once
// One arrow in flight, from its creation (the bow's release, or the match controller for the
// rival) to its outcome. The component integrates the flight itself every physics step:
// straight for `range` units, then falling; drawn sideways towards the wind's heading. The
// physics world only moves the body (a swept trigger, so thin faces are not jumped over) and
// reports contacts. The first target, ground or wall contact seats and stops the arrow, writes
// the hit into the match state and reports the shot to the scene machine; can contacts knock
// on through the pile.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/base/Curve.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace eng {
class Collider;
class GameObject;
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace eng

namespace game {

class ArrowMove : public eng::Component {
public:
    // Tuning (speeds in units per second, angles in degrees).
    float speed = 70;
    float rotateSpeed = 720;
    eng::Ref<eng::Transform> arrowObj;  // the visible model, spun about its own up axis
    eng::Ref<eng::Transform> pinPoint;  // the tip; its up axis points along the shaft
    bool isRivalArrow = false;
    glm::vec4 hitMat{1, 0.95f, 0.4f, 1};  // the model's colour while the hit flash is on
    eng::Ref<eng::GameObject> trailRenderer;
    eng::Curve matAnimCurve;  // flash pattern over the seconds since the hit: on while above 0

    // Flight state.
    eng::Material originalMat;
    float range = 0;
    glm::vec3 startPos{0, 0, 0};
    eng::Ref<eng::Rigidbody> rigid;
    float windStrength = 0;
    bool isDeadArrow = false;
    eng::Ref<eng::Transform> myTrans;
    glm::vec3 oldPos{0, 0, 0};
    glm::vec3 windEffectedDir{0, 0, 0};
    float hitTime = 0;
    eng::Ref<eng::MeshRenderer> arrowRenderer;
    bool isBullsEyeOptArrow = false;
    glm::vec3 vecSpeed{0, 0, 0};

    // The effective wind of an arrow: the sign of the wind, its size less the reduction, at
    // most 20.
    static float EffectiveWind(float wind, int windDecrease);
    // Where a ray from origin along dir meets the plane (signed, negative when the plane lies
    // behind the ray's start); 0 when the ray runs along the plane.
    static float PlaneRayDistance(glm::vec3 normal, glm::vec3 planePoint, glm::vec3 origin, glm::vec3 dir);

    virtual void HitOnTarget(eng::Collider* collider);
    virtual void HitOnWall();
    virtual void HitOnGround();
    virtual void HitOnCan();

    // Restarts the hit flash (the shot camera asks for it by name).
    void MatAnimRestart();
    void DisableTrail();
    // The face point the tip points at (a ray along the shaft from 2 units behind the tip, on
    // the target bodies); (0, 0, 0) when there is none.
    glm::vec3 GetTargetHitPoint() const;
    // The tip's world position.
    glm::vec3 TipPosition() const;

protected:
    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;
    void onUpdate() override;
    void onTriggerEnter(const eng::Contact& contact) override;
    void onCollisionEnter(const eng::Contact& contact) override;

private:
    void launch();
    // Velocity 0 (unless kinematic already) and kinematic; with dropGravity the fall ends too.
    void stop(bool dropGravity);
    void disableTrailLater();
    // Moves the arrow along its own forward axis.
    void advance(float distance);
    // Seats the tip on the plane through planePoint, measured against the flight direction.
    void seatOnPlane(glm::vec3 normal, glm::vec3 planePoint, float share);
    void spawnHitParticle(glm::vec3 at);
    void measure(eng::Collider* collider);
    // Sets isDeadArrow and reports; false when it was set already.
    bool reportOnce();
    eng::Routine trailOff();
};

void describe(eng::TypeBuilder<ArrowMove>& t);

}  // namespace game
