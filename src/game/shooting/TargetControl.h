#pragma once
// The face of a target: its own position is the centre, `endPoint` marks the rim (the circle of
// normalised distance 1). Hits are measured in the x-y plane, as seen straight down the
// shooting axis, in face radii.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

namespace game {

class TargetControl : public eng::Component {
public:
    // The target control enabled last; null when none lives.
    static TargetControl* Instance();

    eng::Ref<eng::Transform> endPoint;

    // Runs each time the control is enabled, after it became the instance.
    virtual void DoOnEnable() {}
    // 0 at the centre, 1 on the rim, more outside; z never enters. A face without a usable rim
    // (no marker, or one on the centre) measures every hit as a miss (2) and logs why.
    virtual float GetDistance(glm::vec2 hit) const;
    // The ring score of the hit, a bullseye worth 10.
    virtual int GetScore(glm::vec2 hit);
    // A point of the face at normalised distance dist in a random direction.
    glm::vec3 GetRandScorePos(float dist) const;

    // The rim's radius in world units; 0 without a usable rim.
    float RimRadius() const;

protected:
    void onEnable() override;
};

void describe(eng::TypeBuilder<TargetControl>& t);

}  // namespace game
