/*
 * Maps shader-style property names onto a material's own fields and keeps other names in two maps,
 * one for floats and one for colours. Setters and getters special-case the same names, so a
 * built-in value is never stored twice.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {

ShaderKind shaderKindFromName(std::string_view name) {
    if (name == "Lit") return ShaderKind::Lit;
    if (name == "Unlit") return ShaderKind::Unlit;
    throw std::invalid_argument("shader \"" + std::string(name) +
                                "\" does not exist; the shaders are Lit, Unlit");
}

std::string_view shaderKindName(ShaderKind kind) {
    return kind == ShaderKind::Lit ? "Lit" : "Unlit";
}

void Material::SetFloat(std::string_view name, float value) {
    // Checked before the clamp, since std::clamp would let NaN through. A finite glossiness out of
    // range is pulled in instead of refused: 1.5 is stored as 1.
    if (!std::isfinite(value))
        throw std::invalid_argument("material value " + std::string(name) + " must be finite");
    if (name == "_Glossiness")
        glossiness = std::clamp(value, 0.0f, 1.0f);
    else
        floats_.insert_or_assign(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
    if (name == "_Glossiness") return glossiness;
    // The map's std::less<> allows lookup by string_view without building a string. An unknown
    // name reads as 0, so only HasProperty() can tell it from a stored 0.
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(std::string_view name, glm::vec4 value) {
    if (name == "_Color")
        color = value;
    else if (name == "_EmissionColor")
        emissionColor = value;
    else
        colors_.insert_or_assign(std::string(name), value);
}

glm::vec4 Material::GetColor(std::string_view name) const {
    if (name == "_Color") return color;
    if (name == "_EmissionColor") return emissionColor;
    auto it = colors_.find(name);
    return it == colors_.end() ? glm::vec4(0, 0, 0, 0) : it->second;
}

bool Material::HasProperty(std::string_view name) const {
    // Built-in names are always present, even at their default values.
    return name == "_Color" || name == "_Glossiness" || name == "_EmissionColor" || name == "_MainTex" ||
           floats_.contains(name) || colors_.contains(name);
}

}  // namespace eng
