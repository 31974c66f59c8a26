#pragma once
// Curves as scene and template fields: a list of keys, each [time, value, inTangent,
// outTangent]. Patterns that repeat (a flag's ripple, a mover's path) loop; the others hold
// their end values.

#include <vector>

#include <glm/vec4.hpp>

#include "engine/base/Curve.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

// Throws std::invalid_argument for a key that is not finite.
eng::Curve CurveFromKeys(const std::vector<glm::vec4>& keys, eng::WrapMode wrap);
std::vector<glm::vec4> KeysOfCurve(const eng::Curve& curve);

// Describes a curve member of T as such a list of keys.
template <typename T, typename C>
void CurveField(eng::TypeBuilder<T>& t, const char* name, eng::Curve C::*member, eng::WrapMode wrap) {
    t.property(
        name, [member](const T& self) { return KeysOfCurve(self.*member); },
        [member, wrap](T& self, std::vector<glm::vec4> keys) { self.*member = CurveFromKeys(keys, wrap); });
}

}  // namespace game
