#pragma once
// The touches of the aim, as the in-match touch handler reports them: begin, move and end, each
// with the finger's position in the UI camera's world plane (x right, y up, 0 at the screen
// centre). The handler installs itself while it lives; the bow and the HUD follow whichever is
// installed when they are enabled.

#include <glm/vec2.hpp>

#include "engine/fsm/HostSlot.h"
#include "game/core/VelaAction.h"

namespace game {

class TouchEvents : public eng::HostSlot<TouchEvents> {
public:
    VelaAction<glm::vec2> OnTouchBegin;
    VelaAction<glm::vec2> OnTouchMove;
    VelaAction<glm::vec2> OnTouchEnd;
};

// One subscriber's three handlers on the installed touches: made when enabled, dropped when
// disabled, and forgotten without a call when that handler has gone meanwhile (taking its
// subscribers with it).
class TouchLink {
public:
    using Handler = VelaCallback<glm::vec2>;

    // False (and nothing done) while no handler is installed.
    bool Link(Handler begin, Handler move, Handler end);
    void Unlink();

private:
    TouchEvents* touches_ = nullptr;
    Handler begin_{+[](glm::vec2) {}};
    Handler move_{+[](glm::vec2) {}};
    Handler end_{+[](glm::vec2) {}};
};

}  // namespace game
