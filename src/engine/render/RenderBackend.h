#pragma once
// Where frames go: a GPU (GLRender) or nowhere (NullRender). One is chosen at start and
// handed to the RenderSystem, which builds each frame and passes it on.

#include <string_view>

#include "engine/platform/Device.h"
#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"

namespace eng {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual std::string_view name() const = 0;
    // The surface drawn on, now: a window's size in pixels and density, or what a headless
    // run was given.
    virtual device::ScreenInfo screen() const = 0;
    virtual void draw(const RenderFrame& frame) = 0;
    // The pixels of the frame drawn last, rows from the top; good until that frame is shown.
    virtual Image capture() = 0;
};

}  // namespace eng
