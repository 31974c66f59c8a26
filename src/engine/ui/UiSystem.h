#pragma once
// The UI as an engine system: it registers the UI components, fills the renderer's overlay
// with every canvas each frame, and hands the frame's touches to the pointer handlers. One at
// a time. Pointer events go out at the systems' animate step (after update and the routines),
// so handlers see this frame's state of the game.
//
//   eng::Engine engine;
//   eng::NullRender backend({640, 360, 96});
//   eng::RenderSystem renderer(engine, backend);
//   eng::UiSystem ui(engine, renderer);

#include "engine/render/Overlay.h"
#include "engine/scene/EngineSystem.h"
#include "engine/ui/PointerDispatch.h"

namespace eng {

class Engine;
class RenderSystem;

class UiSystem final : public EngineSystem, public OverlaySource {
public:
    // std::logic_error when another UI system exists, or the renderer has an overlay source.
    UiSystem(Engine& engine, RenderSystem& renderer);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* current() { return current_; }

    PointerDispatch& pointers() { return pointers_; }

    void animate(float dt) override;
    void buildOverlay(OverlayList& out, const device::ScreenInfo& screen) override;

private:
    static inline UiSystem* current_ = nullptr;

    Engine& engine_;
    RenderSystem& renderer_;
    PointerDispatch pointers_;
};

}  // namespace eng
