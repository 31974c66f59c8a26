#pragma once
// An animal target: measured like a face, but scored by the body part on the line through the
// hit along the animal's heading. Each part is a zone collider on one of the `mask` layers with
// a TargetParyProperty; the zone of the highest priority wins, and a body hit outside every
// part scores `defaultScore`.

#include <string>
#include <vector>

#include "game/shooting/TargetControl.h"

namespace game {

class TargetParyProperty : public eng::Component {
public:
    int score = 0;
    // The zone with the highest priority wins; 0 never wins.
    int priority = 0;
};

class TargetAnimalControl : public TargetControl {
public:
    int defaultScore = 5;
    // The layers of the body-part zones, by name.
    std::vector<std::string> mask{"TargetPart"};
    // A part kept on the ground (feet, shadow).
    eng::Ref<eng::Transform> groundAttachObj;

    void DoOnEnable() override;
    // 0 when the line along the shooting axis through the hit meets no body.
    int GetScore(glm::vec2 hit) override;
};

void describe(eng::TypeBuilder<TargetParyProperty>& t);
void describe(eng::TypeBuilder<TargetAnimalControl>& t);

}  // namespace game
