/*
 * Ties the canvases and pointer handling to the engine and renderer for as long as the object
 * lives. The constructor hooks it into both and the destructor unhooks it; in between, `animate`
 * passes touches on and `buildOverlay` lets each canvas add its quads in draw order.
 */
#include "engine/ui/UiSystem.h"

#include <stdexcept>

#include "engine/platform/Device.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"

namespace eng {

UiSystem::UiSystem(Engine& engine, RenderSystem& renderer) : engine_(engine), renderer_(renderer) {
    // Both checks come before any hooking up, so a throw leaves neither engine nor renderer
    // pointing at an object that was never finished.
    if (current_) throw std::logic_error("a UiSystem exists already; there is one at a time");
    if (renderer_.overlaySource()) throw std::logic_error("the renderer's overlay is filled by someone else");
    registerUiTypes();
    renderer_.setOverlaySource(this);
    engine_.addSystem(*this);
    current_ = this;
}

UiSystem::~UiSystem() {
    engine_.removeSystem(*this);
    // The renderer may have gone first.
    if (RenderSystem::exists() && &RenderSystem::current() == &renderer_ && renderer_.overlaySource() == this)
        renderer_.setOverlaySource(nullptr);
    current_ = nullptr;
}

void UiSystem::animate(float) {
    pointers_.process(engine_.input().touches(), device::screen());
}

void UiSystem::buildOverlay(OverlayList& out, const device::ScreenInfo& screen) {
    for (Canvas* c : Canvas::drawOrder())
        c->build(out, screen);
}

}  // namespace eng
