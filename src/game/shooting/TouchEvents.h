#pragma once
// The touches of the aim, as the in-match touch handler reports them: begin, move and end, each
// with the finger's position in the UI camera's world plane (x right, y up, 0 at the screen
// centre). The handler installs itself while it lives; the bow follows whichever is installed.

#include <glm/vec2.hpp>

#include "engine/fsm/HostSlot.h"
#include "game/core/VelaAction.h"

namespace game {

class TouchEvents : public eng::HostSlot<TouchEvents> {
public:
    VelaAction<glm::vec2> OnTouchBegin;
    VelaAction<glm::vec2> OnTouchMove;
    VelaAction<glm::vec2> OnTouchEnd;
};

}  // namespace game
