/*
 * Works out where a UI rect lies by placing rect inside rect, from the root canvas down to the one
 * asked about. placeIn does a single step, geometry chains the steps, and the rect, corner and
 * size queries start from geometry. No result is kept, so a change to an anchor or Transform shows
 * in the next query, and each query walks the whole parent chain again. Screen pixels appear only
 * in screenCorners and what builds on it; the rest is in canvas or local units.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace eng {

// With a parent 200 wide and pivot 0.5, min is -100. Anchors 0 and 1 with sizeDelta -20 give low
// -100, high 100 and a width of 180; both anchors at 0.5 with sizeDelta 100 give a fixed 100
// around the parent's middle.
RectGeometry RectTransform::placeIn(const RectGeometry& parent) const {
    const glm::vec2 low = parent.min() + parent.size * anchorMin;
    const glm::vec2 high = parent.min() + parent.size * anchorMax;
    RectGeometry g;
    g.size = high - low + sizeDelta;
    g.pivot = pivot;
    const glm::vec2 at = low + (high - low) * pivot + anchoredPosition;
    const Transform& t = transform();
    const glm::vec3 offset = t.localPosition();
    glm::mat4 local = glm::translate(glm::mat4(1), glm::vec3(at + glm::vec2(offset), offset.z));
    // Translate, then rotate, then scale: the rect's origin is its pivot, so turning or scaling
    // leaves the pivot in place. Another order would move it.
    local *= glm::mat4_cast(t.localRotation());
    local = glm::scale(local, t.localScale());
    g.toCanvas = parent.toCanvas * local;
    return g;
}

RectGeometry RectTransform::geometry() const {
    // The chain up to the canvas, then placed downwards.
    std::vector<const RectTransform*> chain;
    // Nested canvases are walked past; the search stops at a root canvas, before its own
    // RectTransform could join the chain.
    const Canvas* top = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (const auto* c = o.GetComponent<Canvas>(); c && c->isRootCanvas()) {
            top = c;
            break;
        }
        if (const auto* r = o.GetComponent<RectTransform>()) chain.push_back(r);
    }
    RectGeometry g = top ? top->rootGeometry(device::screen()) : Canvas::screenGeometry(device::screen(), 1);
    // The root canvas's rect comes from rootGeometry, so anchors and sizeDelta on that object have
    // no effect.
    if (top && top->gameObject().GetComponent<RectTransform>() == this) return g;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        g = (*it)->placeIn(g);
    return g;
}

glm::vec4 RectTransform::rect() const {
    const RectGeometry g = geometry();
    return {g.min(), g.size};
}

std::array<glm::vec2, 4> RectTransform::canvasCorners() const {
    const RectGeometry g = geometry();
    const glm::vec2 lo = g.min(), hi = g.min() + g.size;
    const glm::vec2 local[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    std::array<glm::vec2, 4> out;
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(i)] = glm::vec2(g.toCanvas * glm::vec4(local[i], 0, 1));
    return out;
}

std::array<glm::vec2, 4> RectTransform::screenCorners() const {
    const Canvas* c = canvas();
    const float scale = c ? c->scaleFactor(device::screen()) : 1.0f;
    std::array<glm::vec2, 4> out = canvasCorners();
    // Both spaces start at the screen's bottom left, so scaling is enough and no offset is needed.
    for (auto& p : out)
        p *= scale;
    return out;
}

glm::vec4 RectTransform::screenRect() const {
    const auto corners = screenCorners();
    glm::vec2 lo = corners[0], hi = corners[0];
    // A rotated or mirrored rect can have its extremes at whichever corner, so all four are
    // compared.
    for (const auto& p : corners) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

void RectTransform::setSize(glm::vec2 size) {
    // With an anchor span of 200 and sizeDelta -20 the size is 180; asking for 150 adds -30,
    // giving sizeDelta -50.
    const RectGeometry here = geometry();
    // The anchors' span is what the parent gives; sizeDelta is the rest.
    sizeDelta += size - here.size;
}

Canvas* RectTransform::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) return c;
    return nullptr;
}

void describe(TypeBuilder<RectTransform>& t) {
    t.name("RectTransform").base<Component>();
    t.field("anchorMin", &RectTransform::anchorMin);
    t.field("anchorMax", &RectTransform::anchorMax);
    t.field("pivot", &RectTransform::pivot);
    t.field("anchoredPosition", &RectTransform::anchoredPosition);
    t.field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace eng
