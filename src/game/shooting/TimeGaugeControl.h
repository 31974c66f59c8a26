#pragma once
// The aim timer: a dial that empties over the shot's aim time (the authored base plus the
// gear's aim-time extension), shifting through its colours and blinking over the last three
// seconds, and that releases the bow (or cancels, with the finger in the cancel zone) when it
// runs out. It starts from full each time its object is enabled.

#include <vector>

#include <glm/vec4.hpp>

#include "engine/base/Curve.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
class UIImage;
}  // namespace eng

namespace game {

class BowMoveControl;

class TimeGaugeControl : public eng::Component {
public:
    static constexpr float kBlinkSeconds = 3;
    static constexpr float kTimeOutHitDistance = 4;  // the hit distance of a shot that timed out

    eng::Ref<BowMoveControl> bmc;  // the scene's bow unless set
    float maxTime = 10;
    eng::Ref<eng::UIImage> gauge;
    std::vector<glm::vec4> gaugeColor;
    float blinkStartTime = 0;
    eng::Curve blinkAnimCurve = eng::Curve::constant(1);
    float time = 0;
    bool isStart = false;
    eng::Ref<eng::Transform> guageTrans;
    float fullTime = 0;
    int currentColorIndex = 0;

    // The colour of the dial `elapsed` into `total` seconds: the list blended in equal shares
    // of the time, first to last.
    static glm::vec4 ColorAt(const std::vector<glm::vec4>& colors, float elapsed, float total,
                             int* band = nullptr);

    // A release without an arrow: the shot counts as a miss of distance 4.
    void Fire();

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void setVisible(bool on);
    void timeOut();
};

void describe(eng::TypeBuilder<TimeGaugeControl>& t);

}  // namespace game
