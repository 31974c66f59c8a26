#pragma once
// The rival's turn to aim: a gauge that fills while the computer rival "aims", shown by the shot
// cycle before the rival's arrow is placed. Each time it is shown it draws a delay, waits
// startInterval, fills the gauge over maxDelay and, once the delay is over, tells the shot cycle
// "RELEASE" (once per showing). Game time, so a paused match holds the rival too.

#include "engine/reflect/Object.h"
#include "game/ui/VelaAnimateClose.h"

namespace eng {
class UIImage;
}

namespace game {

class RivalShot : public VelaAnimateClose {
public:
    static constexpr float kShortestDelay = 0.3f;

    eng::Ref<eng::UIImage> gauge;  // filled horizontally from 0 to 1
    float maxDelay = 1;
    float startInterval = 0.2f;
    float startTime = 0;
    float randInterval = 0;
    bool isStart = false;

protected:
    void onEnable() override;
    void onUpdate() override;
};

void describe(eng::TypeBuilder<RivalShot>& t);

}  // namespace game
