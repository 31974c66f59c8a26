#pragma once
// The desktop's input and app notices, from SDL's event queue. pump() reads every waiting
// event once per frame, before the engine's tick:
//
// - the left mouse button is a finger (the first free id, so 0 when no touch is down) that
//   moves while the button is held; touch screens give one finger per touch, and SDL's mouse
//   events made up from touches are left out so no touch counts twice;
// - Escape and the Android back key are the back key;
// - focus lost and gained are app focus notices (fingers still down are cancelled); minimised
//   or sent to the background is app pause, restored or back in front is resume; closing the
//   window or a quit signal is a quit request.
//
// Positions are screen pixels from the bottom left, as the cameras' screen points are.

#include <cstdint>
#include <vector>

#include "engine/scene/Input.h"

union SDL_Event;

namespace eng {

class Engine;

class SdlInput final : public InputSource {
public:
    // Reads SDL's queue; SDL's video must be running (a Window does that).
    void pump(Engine& engine);
    // The same for one event (pump calls it for each).
    void handle(const SDL_Event& event, Engine& engine);

    void poll(std::vector<InputEvent>& events) override;

private:
    struct Finger {
        std::int64_t source;  // the SDL finger, or kMouse
        int id;
    };
    static constexpr std::int64_t kMouse = -1;

    int fingerFor(std::int64_t source) const;
    void press(std::int64_t source, glm::vec2 position);
    void release(std::int64_t source, glm::vec2 position, bool cancelled);
    void cancelAll();

    std::vector<InputEvent> queued_;
    std::vector<Finger> down_;
    bool paused_ = false;
};

}  // namespace eng
