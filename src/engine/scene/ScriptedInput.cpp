/*
 * Collects scripted touches and hands them over in one batch when polled. One list holds the
 * events still waiting; the other has an entry per finger that is down and changes at the moment
 * of the call, not at the poll. A touch can therefore begin and end before a single poll, and a
 * held finger stays down across polls. Touch calls are checked first, so a refused one changes
 * neither list.
 */
#include "engine/scene/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace eng {

bool ScriptedInput::isDown(int fingerId) const {
    return std::any_of(lastOfFinger_.begin(), lastOfFinger_.end(),
                       [&](const InputEvent& e) { return e.fingerId == fingerId; });
}

// Bad arguments are reported before a finger in the wrong state. As std::invalid_argument derives
// from std::logic_error, a catch of the latter takes both.
void ScriptedInput::check(int fingerId, glm::vec2 position, bool mustBeDown, const char* what) const {
    const std::string finger = "finger " + std::to_string(fingerId);
    if (fingerId < 0) throw std::invalid_argument(std::string(what) + ": a finger id is >= 0, got " + finger);
    if (!std::isfinite(position.x) || !std::isfinite(position.y))
        throw std::invalid_argument(std::string(what) + ": the position of " + finger + " must be finite");
    if (mustBeDown && !isDown(fingerId))
        throw std::logic_error(std::string(what) + ": " + finger + " is not down");
    if (!mustBeDown && isDown(fingerId))
        throw std::logic_error(std::string(what) + ": " + finger + " is down already");
}

void ScriptedInput::touchBegin(int fingerId, glm::vec2 position) {
    check(fingerId, position, false, "touchBegin");
    queued_.push_back({InputEvent::Kind::TouchDown, fingerId, position});
    lastOfFinger_.push_back(queued_.back());
}

void ScriptedInput::touchMove(int fingerId, glm::vec2 position) {
    check(fingerId, position, true, "touchMove");
    queued_.push_back({InputEvent::Kind::TouchMove, fingerId, position});
    for (InputEvent& e : lastOfFinger_)
        if (e.fingerId == fingerId) e.position = position;
}

void ScriptedInput::touchEnd(int fingerId, glm::vec2 position) {
    check(fingerId, position, true, "touchEnd");
    queued_.push_back({InputEvent::Kind::TouchUp, fingerId, position});
    std::erase_if(lastOfFinger_, [&](const InputEvent& e) { return e.fingerId == fingerId; });
}

void ScriptedInput::touchCancel(int fingerId) {
    // The caller gives no position, so a zero is passed to satisfy the finite test.
    check(fingerId, glm::vec2(0), true, "touchCancel");
    auto it = std::find_if(lastOfFinger_.begin(), lastOfFinger_.end(),
                           [&](const InputEvent& e) { return e.fingerId == fingerId; });
    // The check above proved that the finger has an entry. A touch begun at (10, 20) and moved to
    // (30, 40) is cancelled at (30, 40).
    queued_.push_back({InputEvent::Kind::TouchCancel, fingerId, it->position});
    lastOfFinger_.erase(it);
}

void ScriptedInput::pressBack() {
    queued_.push_back({InputEvent::Kind::BackKey, 0, glm::vec2(0)});
}

void ScriptedInput::poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

}  // namespace eng
