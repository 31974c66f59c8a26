/*
 * Draws the overlay's quads with one vertex array whose index buffer is kept between frames and
 * whose vertices are uploaded anew on each draw. draw() sets its own GL state, grows the indices
 * if needed, sends all quads at once and then issues a call per batch. It changes the current
 * program and leaves blending off and depth testing, depth writes and culling on, as the camera
 * passes expect.
 */
#include "engine/render/GLOverlay.h"

#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace eng::detail {

namespace {
const void* byteOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
}
}  // namespace

// The program is built in the initialiser list, so a shader failure throws before any buffer has
// been created.
GLOverlay::GLOverlay(bool gles) : program_(gles) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    const auto stride = static_cast<GLsizei>(sizeof(OverlayVertex));
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 2, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(kUvSlot);
    glVertexAttribPointer(kUvSlot, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(kColorSlot);
    glVertexAttribPointer(kColorSlot, 4, GL_FLOAT, GL_FALSE, stride,
                          byteOffset(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);
}

GLOverlay::~GLOverlay() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

// Needs vao_ bound, since the element buffer binding belongs to it. Capacity doubles from 256, so
// 300 quads make room for 512, or 3072 indices, and later frames up to that size upload none.
void GLOverlay::reserveIndices(std::size_t quads) {
    if (quads <= indexedQuads_) return;
    std::size_t count = indexedQuads_ ? indexedQuads_ : 256;
    while (count < quads)
        count *= 2;
    // Two triangles per quad: bottom left, bottom right, top right and top right, top left,
    // bottom left.
    std::vector<std::uint32_t> index(count * 6);
    for (std::size_t q = 0; q < count; ++q) {
        const auto base = static_cast<std::uint32_t>(q * 4);
        // Quad 1 starts at vertex 4 and gets 4, 5, 6, 6, 7, 4.
        const std::uint32_t corners[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
        std::copy(corners, corners + 6, index.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(index.size() * sizeof(std::uint32_t)),
                 index.data(), GL_STATIC_DRAW);
    indexedQuads_ = count;
}

void GLOverlay::draw(const OverlayList& overlay, const device::ScreenInfo& screen, GLCache& cache) {
    if (overlay.empty()) return;
    glViewport(0, 0, screen.width, screen.height);
    glScissor(0, 0, screen.width, screen.height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Mirrored pop-ins and flipped images wind either way.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    glUseProgram(program_.id);
    // Maps pixels from the bottom left: on an 800 by 600 screen (0, 0) lands at clip (-1, -1) and
    // (400, 300) at the centre.
    const glm::mat4 projection =
        glm::ortho(0.0f, static_cast<float>(screen.width), 0.0f, static_cast<float>(screen.height));
    glUniformMatrix4fv(program_.projection, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(program_.texture, 0);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(vao_);
    reserveIndices(overlay.quads().size());
    // Clearing keeps the capacity, so steady frames need no new allocation. Quads are copied in
    // list order, which the batches' firstQuad relies on.
    staging_.clear();
    for (const OverlayQuad& q : overlay.quads())
        staging_.insert(staging_.end(), q.begin(), q.end());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(OverlayVertex)),
                 staging_.data(), GL_STREAM_DRAW);
    for (const OverlayBatch& b : overlay.batches()) {
        // A batch without a texture uses white, which leaves its vertex colours unchanged. An
        // upload made here touches only texture state, so vao_ stays bound.
        glBindTexture(GL_TEXTURE_2D, cache.texture(b.texture ? b.texture : white_));
        // The offset is in bytes: a batch starting at quad 3 skips 18 indices of 4 bytes, 72 in
        // all.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quadCount * 6), GL_UNSIGNED_INT,
                       byteOffset(b.firstQuad * 6 * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace eng::detail
