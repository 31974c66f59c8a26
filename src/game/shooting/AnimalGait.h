#pragma once
// Legs that swing and a body that rises and falls while a moving animal walks. The gait steps
// with the ground the mover's anchor covers, so the feet keep pace with the lane at any
// distance; it eases to the standing pose while the mover stands, and holds whatever pose it
// has while the mover's clock stops (the shot's release), so the body parts a shot meets are
// where they were drawn.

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
    // Each leg's place in the cycle, in cycles: one entry per leg.
    std::vector<float> legPhases;
    // The part that rises and falls, twice a cycle, lowest with the legs spread.
    eng::Ref<eng::Transform> body;
    float swingAngle = 25;    // degrees either way
    float liftHeight = 0.05f; // how far a leg swinging forward is drawn up
    float bobHeight = 0.02f;
    float strideLength = 1;   // ground covered in one cycle
    float blendTime = 0.25f;  // seconds from standing to the full gait and back

    float phase = 0;   // where in the cycle, 0..1
    float weight = 0;  // 0 standing, 1 in full gait

    // Puts the legs and the body at the current phase and weight.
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
    TargetMover* mover_ = nullptr;
    std::vector<Rest> legRest_;
    Rest bodyRest_;
    bool ready_ = false;
    bool seen_ = false;
    float lastTime_ = 0;
    glm::vec3 lastAt_{0};
};

void describe(eng::TypeBuilder<AnimalGait>& t);

}  // namespace game
