/*
 * Sets the time and speed on a named clip's state when the component is enabled, then plays it. A
 * failed check leaves the clip unstarted: an empty name silently, a missing player or clip and
 * unusable numbers with a warning.
 */
#include "game/ui/VelaAddAnimOption.h"

#include <cmath>

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Rng.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

void VelaAddAnimOption::onEnable() {
    if (startAnim.empty()) return;
    const std::string where = "VelaAddAnimOption on \"" + gameObject().name() + "\": ";
    auto* player = GetComponent<eng::ClipPlayer>();
    eng::ClipState* state = player ? player->GetState(startAnim) : nullptr;
    if (!state) {
        eng::log::warning(where + "no clip \"" + startAnim + "\" to play");
        return;
    }
    // A random start ignores startTime and is drawn from 0 to the clip's length.
    const float time = isRandomStart ? eng::Rng::shared().range(0.0f, state->length()) : startTime;
    // isfinite catches NaN, which the comparisons with 0 would let through. Zero is accepted for
    // both.
    if (!std::isfinite(time) || time < 0 || !std::isfinite(speed) || speed < 0) {
        eng::log::warning(where + "the start time and speed must be finite numbers >= 0");
        return;
    }
    state->setTime(time);
    state->setSpeed(speed);
    player->Play(startAnim);
}

void describe(eng::TypeBuilder<VelaAddAnimOption>& t) {
    using A = VelaAddAnimOption;
    t.name("VelaAddAnimOption");
    t.field("startAnim", &A::startAnim);
    t.field("startTime", &A::startTime);
    t.field("isRandomStart", &A::isRandomStart);
    t.field("speed", &A::speed);
}

}  // namespace game
