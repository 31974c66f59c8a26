/*
 * Converts between curves and lists of four-number keys; the wrap mode is supplied on the way in
 * and not returned on the way out, so the caller must know it.
 */
#include "game/core/CurveKeys.h"

namespace game {

eng::Curve CurveFromKeys(const std::vector<glm::vec4>& keys, eng::WrapMode wrap) {
    std::vector<eng::Keyframe> frames;
    frames.reserve(keys.size());
    for (const glm::vec4& k : keys)
        frames.push_back({k.x, k.y, k.z, k.w});
    return eng::Curve(std::move(frames), wrap, wrap);
}

std::vector<glm::vec4> KeysOfCurve(const eng::Curve& curve) {
    std::vector<glm::vec4> out;
    out.reserve(curve.keys().size());
    for (const eng::Keyframe& k : curve.keys())
        out.emplace_back(k.time, k.value, k.inTangent, k.outTangent);
    return out;
}

}  // namespace game
