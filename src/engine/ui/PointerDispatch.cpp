/*
 * Turns touches into down, up, click and drag calls on scene objects. process() matches each touch
 * to a Press by finger id, and begin(), move() and end() carry that press through its life. The
 * target objects are chosen once, when the finger lands, and held as Refs, so a drag stays with
 * its object wherever the finger goes. Handlers run in the middle of this and may destroy objects
 * or change the press list, so event data is copied before it is sent.
 */
#include "engine/ui/PointerDispatch.h"

#include <algorithm>
#include <exception>
#include <string>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"

namespace eng {

namespace {

// Disabled components do not count, so an object whose handlers are all disabled lets the search
// go on to its parent.
template <typename H>
bool handles(const GameObject& o) {
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Component& c = o.componentAt(i);
        if (c.isActiveAndEnabled() && dynamic_cast<H*>(&c)) return true;
    }
    return false;
}

// The object itself or its nearest ancestor with an enabled handler of H.
template <typename H>
GameObject* handlerOf(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (handles<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls every enabled handler of H on the object; each is checked again before its call, as
// an earlier one may disable or destroy it.
template <typename H, typename Call>
void send(const Ref<GameObject>& target, Call call) {
    GameObject* o = target.get();
    if (!o) return;
    // Collected before the first call, because a handler may add or remove components and shift
    // the indices.
    std::vector<Ref<Component>> found;
    for (std::size_t i = 0; i < o->componentCount(); ++i)
        if (dynamic_cast<H*>(&o->componentAt(i))) found.emplace_back(&o->componentAt(i));
    for (const Ref<Component>& r : found) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            // A throwing handler is logged and the remaining ones still run.
            log::error("pointer handler on " + c->gameObject().name() + " failed: " + e.what());
        }
    }
}

GameObject* hitObject(glm::vec2 point, const device::ScreenInfo& screen) {
    Graphic* g = raycastGraphic(point, screen);
    return g ? &g->gameObject() : nullptr;
}

}  // namespace

void PointerDispatch::process(const std::vector<Touch>& touches, const device::ScreenInfo& screen) {
    for (const Touch& t : touches) {
        auto it = std::find_if(presses_.begin(), presses_.end(),
                               [&](const Press& p) { return p.data.pointerId == t.fingerId; });
        if (t.phase == TouchPhase::Began) {
            if (it != presses_.end()) {
                end(*it, nullptr, screen);  // a finger id reused before its end was seen
                presses_.erase(it);
            }
            begin(t, screen);
            continue;
        }
        // A finger whose start was not seen, or whose press was cancelled, is ignored until it
        // begins again.
        if (it == presses_.end()) continue;
        if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
            move(*it, t);
        } else {
            // Only Ended passes the touch on. Other final phases pass null, which sends up and end
            // of drag but no click.
            end(*it, t.phase == TouchPhase::Ended ? &t : nullptr, screen);
            // end() may have run handlers that touched the list; find the press again.
            std::erase_if(presses_, [&](const Press& p) { return p.data.pointerId == t.fingerId; });
        }
    }
}

void PointerDispatch::begin(const Touch& t, const device::ScreenInfo& screen) {
    Press p;
    p.data.pointerId = t.fingerId;
    p.data.position = p.data.pressPosition = t.position;
    GameObject* hit = hitObject(t.position, screen);
    // Each kind is searched separately, so a press on a button inside a scrolling list can click
    // the button and drag the list.
    p.down = handlerOf<PointerDownHandler>(hit);
    p.click = handlerOf<PointerClickHandler>(hit);
    p.drag = handlerOf<DragHandler>(hit);
    // Up goes where the press went, or to the click handler when nothing took the press.
    if (!p.down) p.down = handlerOf<PointerUpHandler>(hit);
    // Listed before the handlers run, so a cancelAll() from onPointerDown finds this press.
    presses_.push_back(p);
    const PointerEventData data = p.data;
    send<PointerDownHandler>(p.down, [&](PointerDownHandler& h) { h.onPointerDown(data); });
}

void PointerDispatch::move(Press& p, const Touch& t) {
    // Must come before position is overwritten, as it is the step since the last touch seen.
    p.data.delta = t.position - p.data.position;
    p.data.position = t.position;
    // Without a drag handler dragging stays false, so the finger may wander and still click if it
    // lifts over the same handler.
    if (t.phase == TouchPhase::Stationary || !p.drag) return;
    const Ref<GameObject> drag = p.drag;
    // Measured from where the press began, so slow movement adds up. The touch that crosses the
    // threshold sends onBeginDrag and then onDrag.
    if (!p.data.dragging && glm::distance(t.position, p.data.pressPosition) >= kDragThreshold) {
        p.data.dragging = true;
        const PointerEventData data = p.data;
        send<DragHandler>(drag, [&](DragHandler& h) { h.onBeginDrag(data); });
    }
    if (p.data.dragging) {
        const PointerEventData data = p.data;
        send<DragHandler>(drag, [&](DragHandler& h) { h.onDrag(data); });
    }
}

void PointerDispatch::end(Press& p, const Touch* t, const device::ScreenInfo& screen) {
    if (t) {
        p.data.delta = t->position - p.data.position;
        p.data.position = t->position;
    }
    const Press press = p;  // handlers may change the list p lives in
    const PointerEventData& data = press.data;
    send<PointerUpHandler>(press.down, [&](PointerUpHandler& h) { h.onPointerUp(data); });
    // A click needs a real lift and no drag during the press.
    if (t && !data.dragging && press.click) {
        // Compares handlers, not the graphics hit: pressing a button's label and lifting on its
        // background still clicks, as both lead to the same button.
        if (handlerOf<PointerClickHandler>(hitObject(data.position, screen)) == press.click.get())
            send<PointerClickHandler>(press.click, [&](PointerClickHandler& h) { h.onPointerClick(data); });
    }
    // Sent for cancelled presses too, so each begun drag gets its end, after any up call.
    if (data.dragging) send<DragHandler>(press.drag, [&](DragHandler& h) { h.onEndDrag(data); });
}

void PointerDispatch::cancelAll() {
    // Emptied before any handler runs, so a nested cancelAll() does not end the same presses
    // twice.
    const std::vector<Press> presses = std::move(presses_);
    presses_.clear();
    for (Press p : presses)
        end(p, nullptr, device::screen());
}

}  // namespace eng
