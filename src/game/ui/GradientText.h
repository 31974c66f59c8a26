#pragma once
// A vertical colour gradient on a label: each vertex takes the colour between bottomColor at the
// lowest vertex and topColor at the highest, by its height. Applied whenever the label's quads
// are made, so new text and sizes are recoloured too.

#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace game {

class GradientText : public eng::Component, public eng::MeshModifier {
public:
    glm::vec4 topColor{1, 1, 1, 1};
    glm::vec4 bottomColor{0, 0, 0, 1};
    bool horizonOpt = false;  // kept for the authored data; not read

    void modifyMesh(std::vector<eng::OverlayQuad>& quads) override;
};

void describe(eng::TypeBuilder<GradientText>& t);

}  // namespace game
