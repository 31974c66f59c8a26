/*
 * Enabling resets the clock and works out the full time and the blink start; each update then adds
 * the frame's time and derives fill, colour, dial angle and blinking from that one clock. When the
 * fill reaches zero, timeOut stops the clock and hands the release to the bow, or to Fire when the
 * scene has none. isStart gates the updates, so a disabled or finished gauge stays idle until it
 * is enabled again.
 */
#include "game/shooting/TimeGaugeControl.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/base/Log.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameClock.h"
#include "game/profile/UserData.h"
#include "game/shooting/BowMoveControl.h"
#include "game/core/CurveKeys.h"
#include "game/shooting/FieldNames.h"
#include "game/shooting/MatchLink.h"

namespace game {

// The elapsed share is stretched over the n - 1 gaps between colours, and rounding up picks the
// gap's end colour. With three colours, 7.5 of 10 seconds gives x = 1.5 and i = 2, an even blend
// of the second and third; at 5 seconds x = 1 and i = 1, exactly the second.
glm::vec4 TimeGaugeControl::ColorAt(const std::vector<glm::vec4>& colors, float elapsed, float total,
                                    int* band) {
    if (band) *band = 0;
    if (colors.empty()) return {1, 1, 1, 1};
    const int n = static_cast<int>(colors.size());
    const float x = total > 0 ? std::clamp(elapsed / total, 0.0f, 1.0f) * static_cast<float>(n - 1) : 0;
    const int i = static_cast<int>(std::ceil(x));
    // Index 0 comes up at the very start, with a single colour or with no total time; returning
    // here keeps colors[i - 1] from reading before the list.
    if (i <= 0 || i >= n) return colors.front();
    if (band) *band = i;
    // Measured from the band's start, so a band ends on its own colour rather than jumping back
    // to the one before at the boundary.
    return glm::mix(colors[i - 1], colors[i], x - static_cast<float>(i - 1));
}

void TimeGaugeControl::onEnable() {
    if (!HasMatchData()) return;
    isStart = true;
    time = 0;
    if (eng::UIImage* image = gauge.get()) image->fillAmount = 1;
    currentColorIndex = 0;
    // onUpdate recolours only lists of two or more, so a single colour is applied here and stays.
    if (eng::UIImage* image = gauge.get(); image && !gaugeColor.empty()) image->color = gaugeColor.front();
    // The last run may have ended in the hidden part of a blink.
    setVisible(true);
    const UserData* profile = DataClass::Instance() ? DataClass::Instance()->userData() : nullptr;
    const int extend =
        profile ? static_cast<int>(profile->GetFinalItemOptionAmount(ItemOptionType::AimTimeExtend).amount)
                : 0;
    fullTime = maxTime + static_cast<float>(extend);
    // A base of 10 with an extension of 2 gives 12 seconds and a blink from 9. A full time under 3
    // makes this negative, so the blink runs from the first update.
    blinkStartTime = fullTime - kBlinkSeconds;
}

void TimeGaugeControl::onDisable() {
    isStart = false;
}

void TimeGaugeControl::setVisible(bool on) {
    if (eng::UIImage* image = gauge.get()) image->setEnabled(on);
}

void TimeGaugeControl::onUpdate() {
    if (!isStart) return;
    time += eng::Engine::current().time().deltaTime();
    // A full time of zero or less gives an empty gauge, which times out on the first update.
    const float fill = fullTime > 0 ? std::clamp((fullTime - time) / fullTime, 0.0f, 1.0f) : 0;
    eng::UIImage* image = gauge.get();
    if (image) {
        image->fillAmount = fill;
        if (gaugeColor.size() > 1) image->color = ColorAt(gaugeColor, time, fullTime, &currentColorIndex);
    }
    // Full is 0 degrees, half is -90 and empty is -180.
    if (eng::Transform* dial = guageTrans.get()) dial->setLocalEulerAngles({0, 0, -180 + 180 * fill});
    if (time > blinkStartTime) setVisible(blinkAnimCurve.evaluate(time - blinkStartTime) >= 1);
    if (fill <= 0) timeOut();
}

void TimeGaugeControl::timeOut() {
    // Cleared before the release, so one run times out once.
    isStart = false;
    if (!bmc) bmc = eng::FindObjectOfType<BowMoveControl>();
    if (BowMoveControl* bow = bmc.get()) {
        bow->Fire();
        return;
    }
    // Without a bow the shot still has to end.
    eng::log::warning("TimeGaugeControl: no bow to release; the shot ends without an arrow");
    Fire();
}

void TimeGaugeControl::Fire() {
    GameData& g = MatchData();
    // Stored before RELEASE goes out, so whatever the event sets off already finds this distance.
    g.currenHitDistance = kTimeOutHitDistance;
    eng::StateMachineComponent::sendEvent(kStoryboard, "RELEASE");
    g.shotEndTime = gameNow();
}

void describe(eng::TypeBuilder<TimeGaugeControl>& t) {
    using T = TimeGaugeControl;
    t.name("TimeGaugeControl");
    t.field("bmc", &T::bmc);
    t.field("maxTime", &T::maxTime);
    t.field("gauge", &T::gauge);
    t.field("gaugeColor", &T::gaugeColor);
    // Looping lets one short blink repeat for the whole blink time.
    CurveField(t, "blinkAnimCurve", &T::blinkAnimCurve, eng::WrapMode::Loop);
    t.field("guageTrans", &T::guageTrans);
    t.field("time", &T::time).notStored();
    t.field("isStart", &T::isStart).notStored();
    t.field("fullTime", &T::fullTime).notStored();
    t.field("blinkStartTime", &T::blinkStartTime).notStored();
    t.field("currentColorIndex", &T::currentColorIndex).notStored();
    t.method("Fire", &T::Fire);
}

}  // namespace game
