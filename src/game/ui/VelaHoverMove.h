#pragma once
// Drifts an object about its resting place: a looping back-and-forth tween along ten random
// points within `range` of initPos on the chosen axes, at `speed` units per second. initPos is
// the local position at creation, taken again on every enable when initPosEveryEnable.
// VelaHoverMoveRect does the same with a UI object's anchored position.

#include <glm/vec3.hpp>

#include "engine/anim/Tween.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class VelaHoverMove : public eng::Component {
public:
    static constexpr int kPathPoints = 10;

    glm::vec3 initPos{0, 0, 0};
    bool initPosEveryEnable = false;
    float range = 1;
    float speed = 1;
    bool x = true;
    bool y = true;
    bool z = true;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    virtual eng::TweenSpace space() const { return eng::TweenSpace::Local; }
};

class VelaHoverMoveRect : public VelaHoverMove {
protected:
    eng::TweenSpace space() const override { return eng::TweenSpace::Anchored; }
};

void describe(eng::TypeBuilder<VelaHoverMove>& t);
void describe(eng::TypeBuilder<VelaHoverMoveRect>& t);

}  // namespace game
