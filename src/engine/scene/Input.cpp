/*
 * Turns a stream of raw input events into one steady set of touches per frame. beginFrame ages the
 * touches of the last frame, then feeds the held-back and newly polled events to apply, which
 * changes a touch or refuses the event. Refused events go to the next frame, so a finger never
 * skips a phase the game should see.
 */
#include "engine/scene/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace eng {

const Touch& Input::GetTouch(int i) const {
    if (i < 0 || i >= touchCount())
        throw std::out_of_range("GetTouch(" + std::to_string(i) + ") with " + std::to_string(touchCount()) +
                                " touches");
    return touches_[static_cast<std::size_t>(i)];
}

Touch* Input::find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::beginFrame() {
    // Last frame's ended touches go; the others start out still.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Deltas restart at zero because apply adds to them: moves from x 10 to 13 to 15 in one frame
    // give a delta of 5.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0);
    }
    backPressed_ = false;

    // Events held back last frame come first, then the new ones.
    events_.swap(carried_);
    carried_.clear();
    if (source_) source_->poll(events_);
    waitingFingers_.clear();
    for (const InputEvent& e : events_) {
        // Once one event of a finger waits, its later ones must wait too, or they would overtake
        // it. Down, up, down in one frame shows Began, then Ended, then Began over three frames.
        const bool waiting =
            e.kind != InputEvent::Kind::BackKey &&
            std::find(waitingFingers_.begin(), waitingFingers_.end(), e.fingerId) != waitingFingers_.end();
        if (waiting || !apply(e)) {
            carried_.push_back(e);
            if (!waiting) waitingFingers_.push_back(e.fingerId);
        }
    }
    events_.clear();
}

bool Input::apply(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    if (e.kind == Kind::BackKey) {
        backPressed_ = true;
        return true;
    }
    Touch* t = find(e.fingerId);
    const bool endedNow = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
    switch (e.kind) {
        case Kind::TouchDown:
            if (endedNow) return false;  // a new touch of that finger shows next frame
            if (!t) {
                touches_.push_back(Touch{e.fingerId, e.position, glm::vec2(0), TouchPhase::Began});
                return true;
            }
            [[fallthrough]];  // a second down of a held finger is a move
        case Kind::TouchMove:
            if (!t || endedNow) return true;  // nothing to move
            // A touch that began this frame keeps Began and a zero delta; only its position
            // follows the move.
            if (t->phase != TouchPhase::Began && e.position != t->position) {
                t->deltaPosition += e.position - t->position;
                t->phase = TouchPhase::Moved;
            }
            t->position = e.position;
            return true;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            if (!t || endedNow) return true;
            if (t->phase == TouchPhase::Began) return false;  // let Began be seen for a frame
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
        case Kind::BackKey:
            break;
    }
    return true;
}

}  // namespace eng
