#pragma once
// The slow motion of an arrow's replay: while enabled, the game's time scale follows a curve
// of scale over real seconds, with the physics step shortened as the scale drops so the arrow
// still moves smoothly. At the curve's last key the scale becomes the match's arrow-flight
// scale; disabling puts scale 1 and the normal step back. Real time, because the curve bends
// game time itself; paused frames do not count.

#include "engine/base/Curve.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class DataClass;

class TimeAnim : public eng::Component {
public:
    static constexpr float kNormalStep = 0.02f;
    static constexpr float kSlowestStep = 0.001f;

    eng::Curve timeAnimCurve;  // time scale over seconds since enabling
    float startTime = 0;       // real time of the start, moved on by paused frames
    eng::Ref<DataClass> gd;    // the data singleton, whose match state has the flight scale
    float animLength = 0;      // the time of the curve's last key
    bool isStart = false;

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;
};

void describe(eng::TypeBuilder<TimeAnim>& t);

}  // namespace game
