#pragma once
// Legs that step and a body that rises and falls while a moving animal walks. Each foot is on
// the ground for `stanceShare` of the cycle, sweeping back at the pace of the ground the mover's
// anchor covers, so a planted foot holds its place on the lane at any distance; for the rest it
// swings forward, lifted. The body dips at each footfall. The gait eases to the standing pose
// while the mover stands, and holds whatever pose it has while the mover's clock stops (the
// shot's release), so the body parts a shot meets are where they were drawn.

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace eng {
class Transform;
template <typename T>
class TypeBuilder;
}  // namespace eng

namespace game {

class TargetMover;

class AnimalGait : public eng::Component {
public:
    // Pivots at the hips and shoulders, swung about their local z (positive is forward).
    std::vector<eng::Ref<eng::Transform>> legs;
    // When in the cycle each foot comes down, in cycles: one entry per leg.
    std::vector<float> legPhases;
    // The share of the cycle a foot is on the ground: 0.75 for a walk, 0.5 for a trot.
    float stanceShare = 0.5f;
    // From a pivot down to the sole of its foot; the pivot drops as the leg leans so a planted
    // foot stays on the ground.
    float legLength = 1;
    // The part that dips at each footfall.
    eng::Ref<eng::Transform> body;
    // Optional: a pivot at the neck's root that nods with the dips.
    eng::Ref<eng::Transform> head;
    float swingAngle = 25;    // degrees either way
    float liftHeight = 0.05f; // how high a swinging foot is carried
    float bobHeight = 0.02f;  // how far the body dips at a footfall
    float nodAngle = 0;       // degrees the head dips with it
    float blendTime = 0.25f;  // seconds from standing to the full gait and back

    float phase = 0;   // where in the cycle, 0..1
    float weight = 0;  // 0 standing, 1 in full gait

    // Ground covered in one cycle: what a planted foot sweeps back in its share of it.
    float strideLength() const;
    // A leg's place in its own step, 0..1 from its footfall.
    float legStep(std::size_t leg) const;
    // Puts the legs, the body and the head at the current phase and weight.
    void Pose();

protected:
    void onStart() override;
    void onEnable() override { seen_ = false; }
    // After the updates, so it sees where the mover put the anchor this frame.
    void onLateUpdate() override;

private:
    struct Rest {
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
    };
    // 1 at a footfall, 0 halfway to the next.
    float dip() const;

    TargetMover* mover_ = nullptr;
    std::vector<Rest> legRest_;
    Rest bodyRest_;
    Rest headRest_;
    std::vector<float> footfalls_;  // distinct, in order
    bool ready_ = false;
    bool seen_ = false;
    float lastTime_ = 0;
    glm::vec3 lastAt_{0};
};

void describe(eng::TypeBuilder<AnimalGait>& t);

}  // namespace game
