#pragma once
// Touches and the back key, as the game sees them: once per frame the engine reads the input
// source's events and turns them into this frame's touches, each with its phase. A finger that
// is down and has not moved is Stationary; a finger that goes down and up within one frame
// shows Began in that frame and Ended in the next, so no tap is lost.

#include <vector>

#include <glm/vec2.hpp>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0, 0};
    glm::vec2 deltaPosition{0, 0};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// What a source reports, in the order it happened.
struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, BackKey };
    Kind kind = Kind::BackKey;
    int fingerId = 0;
    glm::vec2 position{0, 0};
};

// A device (SDL, the browser) or a script. poll() appends what happened since the last call.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void poll(std::vector<InputEvent>& events) = 0;
};

class Input {
public:
    // The source is not owned and must outlive its use; nullptr means no input.
    void setSource(InputSource* source) { source_ = source; }

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // std::out_of_range outside 0 .. touchCount() - 1.
    const Touch& GetTouch(int i) const;
    // The back key (Escape on the desktop) went down during this frame.
    bool backKeyPressed() const { return backPressed_; }

    // Engine side: builds this frame's state.
    void beginFrame();

private:
    Touch* find(int fingerId);
    // False when the event has to wait for the next frame.
    bool apply(const InputEvent& e);

    InputSource* source_ = nullptr;
    std::vector<Touch> touches_;
    std::vector<InputEvent> events_;
    std::vector<InputEvent> carried_;
    std::vector<int> waitingFingers_;
    bool backPressed_ = false;
};

}  // namespace eng
