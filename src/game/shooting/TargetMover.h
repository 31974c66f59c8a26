#pragma once
// The mount of a moving target. When enabled it takes the amplitudes and speed of this round
// (the mode's TargetMoveStat) and a random phase and poses once; StartMove sets it going, and
// it freezes by itself when an arrow is fired, so a shot is aimed at a still target.

#include <glm/vec3.hpp>

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "game/shooting/MatchLink.h"

namespace eng {
class Transform;
}

namespace game {

class TargetMover : public eng::Component {
public:
    eng::Curve horizonMoveCurve;
    eng::Curve verticalMoveCurve;
    eng::Ref<eng::Transform> moveAnchor;
    float horMultiplier = 1;
    float verMultiplier = 0;
    float speedMultiplier = 0;
    float currentTime = 0;
    bool isStart = false;

    void StartMove() { isStart = true; }
    void ArrowFire() { isStart = false; }
    // Poses the moved part at time t of the pattern.
    virtual void UpdateTargetPos(float time);

    // Both movement multipliers grow with the distance: 1 up to 10 units, 10 from 100.
    static float DistanceFactor(float z);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    MatchEventLink fire_;
};

// An animal on the move: it also turns to the heading of its path.
class TargetAnimalMover : public TargetMover {
public:
    eng::Curve rotCurve;
    void UpdateTargetPos(float time) override;
};

// The mount's rail: as wide as the horizontal movement, `defaultScale` at the shortest
// distances.
class TargetMoverScale : public eng::Component {
public:
    float defaultScale = 10;
    void UpdateScale();

protected:
    void onEnable() override { UpdateScale(); }
};

void describe(eng::TypeBuilder<TargetMover>& t);
void describe(eng::TypeBuilder<TargetAnimalMover>& t);
void describe(eng::TypeBuilder<TargetMoverScale>& t);

}  // namespace game
