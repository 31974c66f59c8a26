#pragma once
// How a surface looks: the shader (lit by the scene's light and ambient, or unlit), a colour
// that tints the vertex colours and the main texture, the texture's offset and scale, a
// glossiness for highlights, an emission colour, and whether it is see-through (drawn after
// the solid things, farthest first). Other named values can be kept for game code.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace eng {

enum class ShaderKind { Lit, Unlit };

// "Lit" and "Unlit"; anything else is a std::invalid_argument naming both.
ShaderKind shaderKindFromName(std::string_view name);
std::string_view shaderKindName(ShaderKind kind);

class Material {
public:
    ShaderKind shader = ShaderKind::Lit;
    glm::vec4 color{1, 1, 1, 1};
    // nullptr draws as plain white.
    std::shared_ptr<const Texture> mainTexture;
    glm::vec2 mainTextureOffset{0, 0};
    glm::vec2 mainTextureScale{1, 1};
    // 0 (matte) to 1 (a small, sharp highlight).
    float glossiness = 0;
    glm::vec4 emissionColor{0, 0, 0, 1};
    bool transparent = false;

    // Named values, as shaders name them: "_Color" is `color`, "_Glossiness" is `glossiness`
    // and "_EmissionColor" is `emissionColor`; other names are kept here for the game.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, glm::vec4 value);
    glm::vec4 GetColor(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> colors_;
};

}  // namespace eng
