#pragma once
// Stand-in pictures of the screens' own icons (128 x 128 RGBA on a clear background), provided
// as sprites like the content's: the finger of the aim hint, the coin pile of the coin offers,
// the joystick of the other-games link, the cross of the small close buttons and the gold coin
// and gem of the prices.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace game::art {

struct UiIcon {
    std::string name;  // the sprite's name ("ui-finger" is sprites/ui-finger.png)
    std::function<eng::Image()> paint;
};

const std::vector<UiIcon>& uiIcons();

}  // namespace game::art
