#pragma once
// Pixel-perfect drawing is off while a scroll view moves (whole-pixel steps make a slow glide
// judder) and back on once it rests: above 0.1 canvas units a second it counts as moving.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Canvas;
class ScrollRect;
}  // namespace eng

namespace game {

class CanvasSetupByScroll : public eng::Component {
public:
    static constexpr float kStillSpeed = 0.1f;

    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::ScrollRect> scroll;

protected:
    // Late: after the frame's drags have moved the view (its speed may be a frame old).
    void onLateUpdate() override;
};

void describe(eng::TypeBuilder<CanvasSetupByScroll>& t);

}  // namespace game
