#pragma once
// Effect components keep their curves as plain keys in templates: "<name>" is a list of
// [time, value, inTangent, outTangent] and "<name>Wrap" ("clamp", "loop" or "pingpong") is how
// the curve repeats past its ends, which decides whether an effect plays once, loops or swings.

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/base/Curve.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/CurveKeys.h"

namespace game {

const char* wrapModeName(eng::WrapMode mode);
// std::invalid_argument naming the text for anything else.
eng::WrapMode wrapModeFromName(const std::string& name);

template <typename T>
void curveField(eng::TypeBuilder<T>& t, const std::string& name,
                std::type_identity_t<eng::Curve T::*> member) {
    t.property(
        name, [member](const T& a) { return KeysOfCurve(a.*member); },
        [member](T& a, std::vector<glm::vec4> keys) {
            a.*member = CurveFromKeys(keys, (a.*member).postWrap());
        });
    t.property(
        name + "Wrap", [member](const T& a) { return std::string(wrapModeName((a.*member).postWrap())); },
        [member](T& a, std::string wrap) {
            const eng::WrapMode mode = wrapModeFromName(wrap);
            a.*member = eng::Curve((a.*member).keys(), mode, mode);
        });
}

}  // namespace game
