/*
 * Recolours a label's vertices in two passes: the first finds the height range of the whole mesh,
 * the second blends by each vertex's place in it. Text of several lines therefore shares one
 * gradient.
 */
#include "game/ui/GradientText.h"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>

#include "engine/reflect/TypeBuilder.h"

namespace game {

void GradientText::modifyMesh(std::vector<eng::OverlayQuad>& quads) {
    float lowest = std::numeric_limits<float>::max();
    // lowest() is the most negative float; min() is a small positive one and would be wrong for
    // text wholly below zero.
    float highest = std::numeric_limits<float>::lowest();
    for (const eng::OverlayQuad& q : quads)
        for (const eng::OverlayVertex& v : q) {
            lowest = std::min(lowest, v.position.y);
            highest = std::max(highest, v.position.y);
        }
    const float height = highest - lowest;
    for (eng::OverlayQuad& q : quads)
        for (eng::OverlayVertex& v : q) {
            // A flat mesh has no gradient to show: all of it takes the top colour.
            const float t = height > 0 ? (v.position.y - lowest) / height : 1.0f;
            // Replaces the vertex colour, alpha included. With heights from 10 to 30, a vertex at
            // 15 gets t = 0.25.
            v.color = glm::mix(bottomColor, topColor, t);
        }
}

void describe(eng::TypeBuilder<GradientText>& t) {
    t.name("GradientText");
    t.field("topColor", &GradientText::topColor);
    t.field("bottomColor", &GradientText::bottomColor);
    t.field("horizonOpt", &GradientText::horizonOpt);
}

}  // namespace game
