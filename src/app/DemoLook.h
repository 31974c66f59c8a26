#pragma once
// The demo field's one behaviour: dragging turns the camera a little to look around the
// field, and the back key (Escape) ends the program.

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace app {

class DemoLook final : public eng::Component {
private:
    void onStart() override;
    void onUpdate() override;

    glm::vec2 base_{0, 0};  // the camera's pitch and yaw at the start, degrees
    glm::vec2 look_{0, 0};  // how far the drags have turned it from there
};

}  // namespace app
