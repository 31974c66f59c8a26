#pragma once
// Easing curves for tweens: progress t in [0, 1] to eased progress, 0 at 0 and 1 at 1 (Back and
// Elastic overshoot in between). The usual family: each shape eased in, out and in-out.

#include <optional>
#include <string_view>

namespace eng {

// The numbers are stable: scene data stores them.
enum class Ease {
    Linear = 0,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// t outside [0, 1] is taken to the nearer end.
float ease(Ease type, float t);

// "Linear", "InQuad", ..., "InOutBounce" (as in the enum); nullopt for anything else.
std::optional<Ease> easeFromName(std::string_view name);
const char* easeName(Ease type);

}  // namespace eng
