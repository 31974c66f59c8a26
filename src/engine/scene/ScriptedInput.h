#pragma once
// An input source that tests and replays drive: each call queues an event for the next frame
// the engine runs. Calls that make no sense for the fingers as scripted so far (moving a finger
// that is not down, putting down one that is) are a std::logic_error.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Input.h"

namespace eng {

class ScriptedInput final : public InputSource {
public:
    void touchBegin(int fingerId, glm::vec2 position);
    void touchMove(int fingerId, glm::vec2 position);
    void touchEnd(int fingerId, glm::vec2 position);
    // The system took the touch away (a call, the app going to the background).
    void touchCancel(int fingerId);
    void pressBack();

    bool isDown(int fingerId) const;
    void poll(std::vector<InputEvent>& events) override;

private:
    void check(int fingerId, glm::vec2 position, bool mustBeDown, const char* what) const;

    std::vector<InputEvent> queued_;
    std::vector<InputEvent> lastOfFinger_;  // where each down finger is, as scripted
};

}  // namespace eng
