#pragma once
// The renderer: an engine system that, at the render step of each frame, builds the frame
// from the enabled cameras, renderers and light and hands it to the backend chosen at start.
// One at a time, like the Engine. It keeps the device's screen facts equal to the backend's.
//
//   eng::Engine engine;
//   eng::NullRender backend({640, 360, 96});
//   eng::RenderSystem renderer(engine, backend);

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Result.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/EngineSystem.h"

namespace eng {

class Engine;

class RenderSystem final : public EngineSystem {
public:
    // Registers the render components and joins the engine's systems. Throws
    // std::logic_error when another renderer exists.
    RenderSystem(Engine& engine, RenderBackend& backend);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Throws std::logic_error when there is none.
    static RenderSystem& current();
    static bool exists() { return current_ != nullptr; }

    RenderBackend& backend() { return backend_; }
    // What was drawn at the last render step.
    const RenderFrame& lastFrame() const { return frame_; }
    long long framesRendered() const { return frames_; }

    // The pixels of the last frame drawn; between the render step and the end of the frame
    // (an end-of-frame routine, or after Engine::tick and before the window shows it).
    Image capture() { return backend_.capture(); }
    // The same, written as a PNG file; a failed result says why.
    Result<void> captureToPng(const std::filesystem::path& file);

    // Who fills the frame's overlay (the UI); nullptr for none. Not owned.
    void setOverlaySource(OverlaySource* source) { overlaySource_ = source; }
    OverlaySource* overlaySource() const { return overlaySource_; }

    void render() override;

private:
    Lighting lighting();

    static inline RenderSystem* current_ = nullptr;

    Engine& engine_;
    RenderBackend& backend_;
    OverlaySource* overlaySource_ = nullptr;
    RenderFrame frame_;
    long long frames_ = 0;
    std::optional<std::string> reportedSettings_;  // the scene whose bad lighting settings were logged
};

}  // namespace eng
