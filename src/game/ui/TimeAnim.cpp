/*
 * Drives the engine's time scale from a curve sampled at real elapsed seconds, and moves the
 * physics step along with it. onEnable records the start and the curve's end, onUpdate applies the
 * curve up to that end and then sets the flight scale once, and onDisable restores normal running.
 * Scale and step belong to the engine's shared clock, so other code that writes them competes with
 * this.
 */
#include "game/ui/TimeAnim.h"

#include <algorithm>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "game/core/CurveKeys.h"
#include "game/match/DataClass.h"
#include "game/ui/GamePause.h"

namespace game {

void TimeAnim::onEnable() {
    gd = DataClass::Instance();
    startTime = static_cast<float>(eng::Engine::current().time().realtimeSinceStartup());
    animLength = timeAnimCurve.lastKeyTime();
    isStart = true;
}

void TimeAnim::onUpdate() {
    if (!isStart) return;
    auto& time = eng::Engine::current().time();
    if (GamePause::IsPaused()) {
        // Moving the start on by the paused frame keeps elapsed where it was, so the curve resumes
        // at the same point.
        startTime += time.unscaledDeltaTime();
        return;
    }
    const float elapsed = static_cast<float>(time.realtimeSinceStartup()) - startTime;
    if (elapsed > animLength) {
        isStart = false;
        // Without a data singleton the flight runs at its default scale.
        auto* data = gd.get();
        time.setTimeScale(data ? std::max(data->gameData.timeScaleArrowMovie, 0.0f) : 1.0f);
        return;
    }
    // A curve dipping below 0 holds the game still rather than running it backwards.
    const float scale = std::max(timeAnimCurve.evaluate(elapsed), 0.0f);
    time.setTimeScale(scale);
    // Linear between the two steps: scale 1 gives 0.02, scale 0.5 gives 0.0105 and scale 0 gives
    // 0.001.
    time.setFixedDeltaTime(kSlowestStep + (kNormalStep - kSlowestStep) * scale);
}

void TimeAnim::onDisable() {
    isStart = false;
    auto& time = eng::Engine::current().time();
    time.setTimeScale(1);
    time.setFixedDeltaTime(kNormalStep);
}

void describe(eng::TypeBuilder<TimeAnim>& t) {
    t.name("TimeAnim");
    // The ends hold.
    CurveField(t, "timeAnimCurve", &TimeAnim::timeAnimCurve, eng::WrapMode::Clamp);
    t.field("startTime", &TimeAnim::startTime).notStored();
    t.field("animLength", &TimeAnim::animLength).notStored();
    t.field("isStart", &TimeAnim::isStart).notStored();
}

}  // namespace game
