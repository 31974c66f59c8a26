#pragma once
// Stand-in frames of the screens, painted in code and provided as sprites with a slice border
// (64 x 64 RGBA), so one small picture makes panels and buttons of any size: the panel, the
// buttons by purpose, a card that takes the colour of its image, the title ribbon, and the two
// full-screen grounds (the menus' backdrop and the dark veil behind a pop-up).

#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/Image.h"

namespace game::art {

inline constexpr int kUiSpriteSize = 64;

struct UiSprite {
    std::string name;  // "ui-panel" is sprites/ui-panel.png
    glm::vec4 border;  // pixels left, bottom, right, top kept unstretched; 0 for grounds
    std::function<eng::Image()> paint;
};

const std::vector<UiSprite>& uiSprites();

}  // namespace game::art
