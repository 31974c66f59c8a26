#pragma once
// Stand-in icons, 128 x 128 RGBA: an item drawn as a small picture of its kind in its colours
// on a rounded tile, and the option kinds' badges.

#include <glm/vec4.hpp>

#include "engine/render/Image.h"
#include "game/art/ArtSheet.h"
#include "game/content/ContentEnums.h"

namespace game::art {

inline constexpr int kIconSize = 128;

// `materialColor` paints bow strings and gloves (the colour of their material).
eng::Image itemIcon(ItemType type, const Look& look, glm::vec4 materialColor);
eng::Image optionIcon(ItemOptionType type, const Look& look);

}  // namespace game::art
