/*
 * Finds the graphic under a screen point by going through the canvases from the last drawn to the
 * first. Within a canvas the last matching graphic wins, and a canvas without a match lets the
 * point through to the one below.
 */
#include "engine/ui/HitTest.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {

bool inside(glm::vec2 point, const RectGeometry& rect, float scale) {
    const glm::mat4 toScreen = glm::scale(glm::mat4(1), glm::vec3(scale, scale, 1)) * rect.toCanvas;
    // The 2D part only: a rect scaled to nothing (a pop-in's first frame) is hit nowhere.
    const glm::mat2 m(toScreen[0][0], toScreen[0][1], toScreen[1][0], toScreen[1][1]);
    const float det = glm::determinant(m);
    if (std::abs(det) < 1e-9f) return false;
    // Undoes the placement, translation first: at scale 2 with the pivot at canvas (100, 50),
    // screen point (210, 104) becomes (10, 4), then (5, 2) in the rect. Points on the edge count
    // as inside.
    const glm::vec2 local = glm::inverse(m) * (point - glm::vec2(toScreen[3]));
    const glm::vec2 lo = rect.min(), hi = rect.min() + rect.size;
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

}  // namespace

Graphic* raycastGraphic(glm::vec2 screenPoint, const device::ScreenInfo& screen) {
    const std::vector<Canvas*> canvases = Canvas::drawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const Canvas& c = **it;
        const float scale = c.scaleFactor(screen);
        Graphic* top = nullptr;
        c.forEachGraphic(screen, [&](Graphic& g, const RectGeometry& rect) {
            // Overwritten on each match, since later graphics are drawn over earlier ones.
            if (g.raycastTarget && inside(screenPoint, rect, scale)) top = &g;
        });
        if (top) return top;
    }
    return nullptr;
}

Graphic* raycastGraphic(glm::vec2 screenPoint) {
    return raycastGraphic(screenPoint, device::screen());
}

}  // namespace eng
