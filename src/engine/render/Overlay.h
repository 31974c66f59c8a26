#pragma once
// The screen overlay: what the UI draws over the camera passes, as textured, coloured quads in
// screen pixels (from the bottom left, like touches), in drawing order. Neighbouring quads of
// one texture form one batch, so a backend binds each texture once per run of quads without
// changing what covers what.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/platform/Device.h"
#include "engine/render/Texture.h"

namespace eng {

struct OverlayVertex {
    glm::vec2 position{0, 0};  // screen pixels
    glm::vec2 uv{0, 0};        // 0,0 is the texture's bottom left
    glm::vec4 color{1, 1, 1, 1};
};

// Corners bottom left, bottom right, top right, top left (any convex quadrilateral).
using OverlayQuad = std::array<OverlayVertex, 4>;

struct OverlayBatch {
    std::shared_ptr<const Texture> texture;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

class OverlayList {
public:
    // A null texture draws plain colour (white sampled).
    void add(const std::shared_ptr<const Texture>& texture, const OverlayQuad& quad);
    void clear();

    const std::vector<OverlayQuad>& quads() const { return quads_; }
    // To change corners and colours in place (the batches stay as they are).
    std::vector<OverlayQuad>& mutableQuads() { return quads_; }
    const std::vector<OverlayBatch>& batches() const { return batches_; }
    bool empty() const { return quads_.empty(); }

private:
    std::vector<OverlayQuad> quads_;
    std::vector<OverlayBatch> batches_;
};

// Whoever fills the overlay each frame (the UI system), after the camera passes are built.
class OverlaySource {
public:
    virtual ~OverlaySource() = default;
    virtual void buildOverlay(OverlayList& out, const device::ScreenInfo& screen) = 0;
};

}  // namespace eng
