#pragma once
// The GPU backend: draws frames with OpenGL ES 3.0 (or the same subset on desktop GL 3.3
// core) into a Window. Simple lit shading with the scene's directional light, ambient colour
// and fog, vertex colours, textures, depth test, back faces culled, see-through surfaces
// blended after the solid ones; then the screen overlay (the UI), blended over everything.

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace eng {

class Window;

class GLRender final : public RenderBackend {
public:
    // The window's context must be current. Throws PlatformError when the shaders do not
    // build (the driver's log is in the message).
    explicit GLRender(Window& window);
    ~GLRender() override;
    GLRender(const GLRender&) = delete;
    GLRender& operator=(const GLRender&) = delete;

    std::string_view name() const override { return "GL"; }
    device::ScreenInfo screen() const override;
    void draw(const RenderFrame& frame) override;
    Image capture() override;

    // What the driver calls itself: "OpenGL ES 3.2 Mesa 22.3.6", "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& glVersion() const;
    const std::string& glRenderer() const;
    // Meshes and textures on the GPU now.
    std::size_t uploadedMeshes() const;
    std::size_t uploadedTextures() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
