#pragma once
// The render module's own: draws the screen overlay after the camera passes, with an
// orthographic projection in screen pixels, alpha blending and no depth test, one draw call
// per batch of quads of one texture.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/render/GLCache.h"
#include "engine/render/GLHeaders.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Overlay.h"

namespace eng::detail {

class GLOverlay {
public:
    // PlatformError when the shaders do not build.
    explicit GLOverlay(bool gles);
    ~GLOverlay();
    GLOverlay(const GLOverlay&) = delete;
    GLOverlay& operator=(const GLOverlay&) = delete;

    void draw(const OverlayList& overlay, const device::ScreenInfo& screen, GLCache& cache);

private:
    void reserveIndices(std::size_t quads);

    GLOverlayProgram program_;
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    std::size_t indexedQuads_ = 0;
    std::vector<OverlayVertex> staging_;
    std::shared_ptr<const Texture> white_ = Texture::white();
};

}  // namespace eng::detail
