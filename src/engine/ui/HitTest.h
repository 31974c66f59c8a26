#pragma once
// Which graphic a screen point lands on: the topmost raycast target among the enabled graphics
// of active objects, by canvas order, then drawing order, inside its rect (turned and scaled
// as drawn).

#include <glm/vec2.hpp>

#include "engine/platform/Device.h"

namespace eng {

class Graphic;

Graphic* raycastGraphic(glm::vec2 screenPoint, const device::ScreenInfo& screen);
Graphic* raycastGraphic(glm::vec2 screenPoint);  // on the device's screen now

}  // namespace eng
