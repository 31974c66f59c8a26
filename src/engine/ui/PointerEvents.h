#pragma once
// What a component implements to hear pointers (fingers, the mouse) on the UI. A press goes
// to the topmost hit graphic's object or the nearest ancestor that handles it; a click when
// the finger comes up over the same handler without having dragged; drags to the nearest
// handler of drags once the finger has moved far enough.

#include <glm/vec2.hpp>

namespace eng {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0, 0};  // screen pixels from the bottom left
    glm::vec2 delta{0, 0};     // since the last event of this pointer
    glm::vec2 pressPosition{0, 0};
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& e) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& e) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& e) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData& e) = 0;
    virtual void onEndDrag(const PointerEventData&) {}
};

}  // namespace eng
