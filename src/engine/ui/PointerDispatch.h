#pragma once
// Turns this frame's touches into pointer events on the UI (PointerEvents.h): down on a press,
// up on the press's handler when the finger lifts, a click when it lifts over the handler it
// pressed without dragging, and drags once it has moved kDragThreshold pixels. A cancelled
// touch gets up and end of drag, never a click. Handlers that throw are logged and the rest
// still hear the event; objects destroyed meanwhile are skipped.

#include <vector>

#include "engine/platform/Device.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Input.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class PointerDispatch {
public:
    static constexpr float kDragThreshold = 10;

    void process(const std::vector<Touch>& touches, const device::ScreenInfo& screen);
    // Every press ends as if cancelled (the app lost focus).
    void cancelAll();

    std::size_t pressCount() const { return presses_.size(); }

private:
    struct Press {
        PointerEventData data;
        Ref<GameObject> down, click, drag;
    };

    void begin(const Touch& t, const device::ScreenInfo& screen);
    void move(Press& p, const Touch& t);
    void end(Press& p, const Touch* t, const device::ScreenInfo& screen);

    std::vector<Press> presses_;
};

}  // namespace eng
