/*
 * Each render step reads the backend's screen, publishes it to the device layer, refills the one
 * reused frame_, lets the overlay source add to it and hands it to the backend. A DataError in the
 * lighting settings or an exception from the overlay source costs only that part, and the frame is
 * still drawn. The engine and backend are held by reference, so both must outlive this object.
 */
#include "engine/render/RenderSystem.h"

#include <stdexcept>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Engine.h"

namespace eng {

RenderSystem::RenderSystem(Engine& engine, RenderBackend& backend) : engine_(engine), backend_(backend) {
    if (current_) throw std::logic_error("a RenderSystem exists already; there is one at a time");
    registerRenderTypes();
    device::setScreen(backend_.screen());
    engine_.addSystem(*this);
    // Set last: when a step above throws, the destructor does not run and could not clear the
    // pointer.
    current_ = this;
}

RenderSystem::~RenderSystem() {
    engine_.removeSystem(*this);
    current_ = nullptr;
}

RenderSystem& RenderSystem::current() {
    if (!current_) throw std::logic_error("no RenderSystem is running");
    return *current_;
}

Lighting RenderSystem::lighting() {
    const Scene& scene = engine_.world().activeScene();
    try {
        return sceneLighting(&scene);
    } catch (const DataError& e) {
        // Once per scene, not every frame; the frame is drawn with the default lighting.
        if (reportedSettings_ != scene.name())
            log::error(std::string(e.what()) + "; using the default lighting");
        // Only the latest name is kept, so two bad scenes visited A, B, A log three times.
        reportedSettings_ = scene.name();
        return sceneLighting(nullptr);
    }
}

void RenderSystem::render() {
    const device::ScreenInfo screen = backend_.screen();
    device::setScreen(screen);
    buildFrame(frame_, screen, lighting());
    frame_.overlay.clear();
    if (overlaySource_) {
        try {
            overlaySource_->buildOverlay(frame_.overlay, screen);
        } catch (const std::exception& e) {
            // The scene still shows; a half-built overlay would cover it with garbage.
            frame_.overlay.clear();
            log::error(std::string("the overlay could not be built: ") + e.what());
        }
    }
    backend_.draw(frame_);
    ++frames_;
}

Result<void> RenderSystem::captureToPng(const std::filesystem::path& file) {
    return capture().writePng(file);
}

}  // namespace eng
