#pragma once
// Scrolls a renderer's main texture: from (0, 0) when enabled, the offset moves by speed per
// second of smoothed frame time and wraps into 0..1, so long runs keep their precision.

#include <glm/vec2.hpp>

#include "engine/reflect/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace game {

class VelaTextureTilingAnim : public eng::Component {
public:
    eng::Ref<eng::MeshRenderer> render;  // own renderer when not set
    glm::vec2 speed{0, 0};
    glm::vec2 currentOffset{0, 0};

protected:
    void onEnable() override;
    void onUpdate() override;
};

void describe(eng::TypeBuilder<VelaTextureTilingAnim>& t);

}  // namespace game
