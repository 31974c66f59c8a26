#pragma once
// A scroll view: dragging on it (or on anything inside it that does not take drags itself)
// moves its content rect along the allowed axes, and after the finger lifts the content glides
// on with the speed it had, slowing by decelerationRate per second (inertia). The speed is
// measured in canvas units per second of real time, so screens can tell when it is still.
// The content is not held inside the view: where it may go is the screen's business.

#include <glm/vec2.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class ScrollRect : public Component, public DragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // The share of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;

    glm::vec2 velocity() const { return velocity_; }
    void setVelocity(glm::vec2 v) { velocity_ = axes(v); }
    bool dragging() const { return dragging_; }

    void onBeginDrag(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onEndDrag(const PointerEventData& e) override;

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    glm::vec2 axes(glm::vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }
    float pixelsPerUnit() const;

    glm::vec2 velocity_{0, 0};
    glm::vec2 movedThisFrame_{0, 0};
    bool dragging_ = false;
};

void describe(TypeBuilder<ScrollRect>& t);

}  // namespace eng
