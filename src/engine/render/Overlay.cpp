/*
 * Appends quads in order, opening a batch whenever the texture changes: textures A, A, B, A make
 * three batches.
 */
#include "engine/render/Overlay.h"

namespace eng {

void OverlayList::add(const std::shared_ptr<const Texture>& texture, const OverlayQuad& quad) {
    if (batches_.empty() || batches_.back().texture != texture)
        batches_.push_back({texture, quads_.size(), 0});
    quads_.push_back(quad);
    ++batches_.back().quadCount;
}

void OverlayList::clear() {
    quads_.clear();
    batches_.clear();
}

}  // namespace eng
