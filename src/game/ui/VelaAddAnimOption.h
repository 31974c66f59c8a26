#pragma once
// Starts a clip of its object's clip player when enabled, from a set or a random point and at a
// set speed, so that copies of one looping effect do not move in step.

#include <string>

#include "engine/scene/Component.h"

namespace game {

class VelaAddAnimOption : public eng::Component {
public:
    std::string startAnim;  // "" does nothing
    float startTime = 0;
    bool isRandomStart = false;
    float speed = 1;

protected:
    void onEnable() override;
};

void describe(eng::TypeBuilder<VelaAddAnimOption>& t);

}  // namespace game
