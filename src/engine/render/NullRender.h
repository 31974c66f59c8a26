#pragma once
// The backend of headless runs and tests: it draws nothing, reports the screen it was given
// and captures a blank (black) image of that size. Camera and screen maths work as on a
// device because they read the same screen facts. It keeps the last frame's overlay, so tests
// can see what the UI drew.

#include "engine/render/RenderBackend.h"

namespace eng {

class NullRender final : public RenderBackend {
public:
    // std::invalid_argument for a size below one pixel or a dpi that is not above 0.
    explicit NullRender(device::ScreenInfo screen = {});

    std::string_view name() const override { return "null"; }
    device::ScreenInfo screen() const override { return screen_; }
    void setScreen(device::ScreenInfo screen);
    void draw(const RenderFrame& frame) override;
    Image capture() override;

    int framesDrawn() const { return frames_; }
    // The overlay of the frame drawn last, as it was handed over.
    const OverlayList& lastOverlay() const { return overlay_; }

private:
    device::ScreenInfo screen_;
    int frames_ = 0;
    OverlayList overlay_;
};

}  // namespace eng
