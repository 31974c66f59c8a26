/*
 * Compares the scroll view's speed with kStillSpeed at each late update, and leaves the canvas
 * alone if either reference is unset.
 */
#include "game/ui/CanvasSetupByScroll.h"

#include <glm/geometric.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void CanvasSetupByScroll::onLateUpdate() {
    eng::Canvas* target = canvas.get();
    eng::ScrollRect* view = scroll.get();
    if (!target || !view) return;
    // A velocity of (0.3, 0.4) has length 0.5, so the flag goes false.
    target->pixelPerfect = glm::length(view->velocity()) <= kStillSpeed;
}

void describe(eng::TypeBuilder<CanvasSetupByScroll>& t) {
    t.name("CanvasSetupByScroll");
    t.field("canvas", &CanvasSetupByScroll::canvas);
    t.field("scroll", &CanvasSetupByScroll::scroll);
}

}  // namespace game
