#pragma once
// Stand-in pictures: rival portraits and field thumbnails (128 x 128 RGBA), and the soft,
// tinted lightmap of a field (64 x 64).

#include <string_view>

#include "engine/render/Image.h"
#include "game/art/ArtSheet.h"

namespace game::art {

inline constexpr int kPictureSize = 128;
inline constexpr int kLightmapSize = 64;

eng::Image rivalPortrait(const Look& look);
eng::Image fieldThumbnail(const Look& look);
// `seed` (the field's name) varies the light from one field to the next.
eng::Image fieldLightmap(const Look& look, std::string_view seed);

}  // namespace game::art
