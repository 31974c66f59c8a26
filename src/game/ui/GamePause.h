#pragma once
// How many pauses of the game are open, as the match controller counts them. The controller
// installs itself here; while nothing is installed no pause is open.

#include "engine/fsm/HostSlot.h"

namespace game {

class GamePause : public eng::HostSlot<GamePause> {
public:
    virtual ~GamePause() = default;
    virtual int PauseDepth() const = 0;

    // True while an installed controller has a pause open.
    static bool IsPaused() {
        const GamePause* p = current();
        return p && p->PauseDepth() > 0;
    }
};

}  // namespace game
