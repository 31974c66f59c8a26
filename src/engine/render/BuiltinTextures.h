#pragma once
// Textures made in code, tileable, the same on every run: "builtin/white", "builtin/checker",
// "builtin/grass", "builtin/wood", "builtin/straw", "builtin/noise" and "builtin/blob" (a soft
// round spot, see-through at the edge, for blob shadows). Their colours are light so that a
// material's colour tints them.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

inline constexpr std::string_view kBuiltinTexturePrefix = "builtin/";

// The image for a name after "builtin/", or nullopt when there is none of that name.
std::optional<Image> makeBuiltinTexture(std::string_view name);
std::vector<std::string_view> builtinTextureNames();

}  // namespace eng
