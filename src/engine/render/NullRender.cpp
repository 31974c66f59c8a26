/*
 * Counts frames and copies each overlay instead of drawing; a screen is stored only after its
 * check has passed.
 */
#include "engine/render/NullRender.h"

namespace eng {

NullRender::NullRender(device::ScreenInfo screen) {
    setScreen(screen);
}

void NullRender::setScreen(device::ScreenInfo screen) {
    device::checkScreen(screen);
    screen_ = screen;
}

void NullRender::draw(const RenderFrame& frame) {
    overlay_ = frame.overlay;
    ++frames_;
}

Image NullRender::capture() {
    return Image(screen_.width, screen_.height, {0, 0, 0, 1});
}

}  // namespace eng
