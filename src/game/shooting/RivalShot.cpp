/*
 * Times the computer rival's aim from game time. Enabling resets the gauge and draws the delay;
 * each update then fills the gauge until the release moment, when isStart drops and the event goes
 * out.
 */
#include "game/shooting/RivalShot.h"

#include <algorithm>

#include "engine/base/Rng.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameClock.h"
#include "game/shooting/FieldNames.h"
#include "game/shooting/MatchLink.h"

namespace game {

void RivalShot::onEnable() {
    VelaAnimateClose::onEnable();
    isStart = false;
    if (eng::UIImage* image = gauge.get()) image->fillAmount = 0;
    // Without a match isStart stays false: the gauge stays empty and no event follows.
    if (!HasMatchData()) return;
    startTime = gameNow();
    // With the defaults, a draw of 0.5 gives 0.7 here and a release just after 0.9 s, with the
    // gauge at 0.7.
    randInterval = startInterval + eng::Rng::shared().range(kShortestDelay, maxDelay);
    isStart = true;
}

void RivalShot::onUpdate() {
    VelaAnimateClose::onUpdate();
    if (!isStart) return;
    const float now = gameNow();
    const float aimed = now - startTime - startInterval;
    if (aimed >= 0)
        if (eng::UIImage* image = gauge.get())
            image->fillAmount = maxDelay > 0 ? std::clamp(aimed / maxDelay, 0.0f, 1.0f) : 1.0f;
    if (now > startTime + startInterval + randInterval) {
        // Cleared before sending, so a handler that starts a new turn at once keeps its isStart.
        isStart = false;
        eng::StateMachineComponent::sendEvent(kStoryboard, "RELEASE");
    }
}

void describe(eng::TypeBuilder<RivalShot>& t) {
    t.name("RivalShot").base<VelaAnimateClose>();
    t.field("gauge", &RivalShot::gauge);
    t.field("maxDelay", &RivalShot::maxDelay);
    t.field("startInterval", &RivalShot::startInterval);
    t.field("startTime", &RivalShot::startTime).notStored();
    t.field("randInterval", &RivalShot::randInterval).notStored();
    t.field("isStart", &RivalShot::isStart).notStored();
}

}  // namespace game
