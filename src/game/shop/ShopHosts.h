#pragma once
// What the shop's in-match parts ask of the match controller and the shot cameras, which come
// later: pausing the match while the item shop is open, and whether the shot camera is zoomed
// in. The controller installs itself here while it lives; without it the shop still buys and
// switches, and the match is simply not paused.

#include "engine/fsm/HostSlot.h"

namespace game {

class ShopMatchHost : public eng::HostSlot<ShopMatchHost> {
public:
    virtual ~ShopMatchHost() = default;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    // Whether the shot camera is zoomed in now.
    virtual bool IsZoomIn() const = 0;
};

}  // namespace game
