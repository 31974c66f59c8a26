/*
 * Plays a finished RenderFrame into the window's default framebuffer. draw() sets the common GL
 * state, runs the camera passes in the order given, each with its solid items before its
 * see-through ones, and then the overlay. Meshes and textures are uploaded through the cache when
 * an item first needs them, and unused ones are freed every so many frames. State carries over
 * between these steps, so each must leave what the next relies on.
 */
#include "engine/render/GLRender.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/GLCache.h"
#include "engine/render/GLHeaders.h"
#include "engine/render/GLOverlay.h"
#include "engine/render/GLProgram.h"

namespace eng {

namespace {
constexpr long long kSweepEvery = 120;  // frames between frees of unused uploads

// glGetString returns null on failure, which std::string must not be given.
std::string glText(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace

// Construction compiles shaders, so the window's context must be current by then. The window is
// held by reference and must outlive this object.
struct GLRender::Impl {
    explicit Impl(Window& w) : window(w), program(w.isGles()), overlay(w.isGles()) {}

    void drawPass(const CameraPass& pass, const Lighting& lighting);
    void drawItem(const DrawItem& item);

    Window& window;
    detail::GLProgram program;
    detail::GLCache cache;
    detail::GLOverlay overlay;
    // Stands in for a missing main texture. Holding it here also keeps its upload from being
    // swept.
    std::shared_ptr<const Texture> white = Texture::white();
    std::string version = glText(GL_VERSION);
    std::string renderer = glText(GL_RENDERER);
    long long frames = 0;
    bool reportedError = false;
};

GLRender::GLRender(Window& window) : impl_(std::make_unique<Impl>(window)) {}

GLRender::~GLRender() = default;

device::ScreenInfo GLRender::screen() const {
    const glm::ivec2 size = impl_->window.drawableSize();
    return {size.x, size.y, impl_->window.dpi()};
}

const std::string& GLRender::glVersion() const {
    return impl_->version;
}

const std::string& GLRender::glRenderer() const {
    return impl_->renderer;
}

std::size_t GLRender::uploadedMeshes() const {
    return impl_->cache.meshCount();
}

std::size_t GLRender::uploadedTextures() const {
    return impl_->cache.textureCount();
}

void GLRender::draw(const RenderFrame& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind their fronts by the world's left-handed axes; the eye space flips z, so
    // fronts arrive on screen clockwise.
    glFrontFace(GL_CW);
    // glClear ignores the viewport but obeys the scissor box, which is what confines a camera's
    // clear to its own part of the screen.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, frame.screen.width, frame.screen.height);
    if (frame.passes.empty()) {
        // Nothing looks at the scene: black rather than whatever the buffer held.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Set on every frame, because the overlay switches to its own program at the end of the last
    // one.
    glUseProgram(impl_->program.id);
    glUniform1i(impl_->program.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    for (const CameraPass& pass : frame.passes)
        impl_->drawPass(pass, frame.lighting);
    impl_->overlay.draw(frame.overlay, frame.screen, impl_->cache);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);

    // Sweeps after frames 120, 240 and so on; nothing drawn in this frame still needs the cache by
    // now.
    if (++impl_->frames % kSweepEvery == 0) impl_->cache.sweep();
    if (const GLenum error = glGetError(); error != GL_NO_ERROR && !impl_->reportedError) {
        impl_->reportedError = true;  // once: a broken driver state would fill the log every frame
        log::error("GL error " + std::to_string(error) + " while drawing a frame");
    }
}

void GLRender::Impl::drawPass(const CameraPass& pass, const Lighting& lighting) {
    const glm::ivec4 v = pass.viewport;
    glViewport(v.x, v.y, v.z, v.w);
    glScissor(std::max(0, v.x), std::max(0, v.y), v.z, v.w);
    GLbitfield clear = 0;
    // Depth keeps the colours of earlier cameras but lets this one draw over them; Nothing keeps
    // both, so earlier depths still hide its items.
    if (pass.clear == CameraClearFlags::SolidColor) {
        glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, pass.clearColor.a);
        clear |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (pass.clear == CameraClearFlags::Depth) {
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    // glClear leaves the depth buffer alone while depth writes are off, so this must come first.
    glDepthMask(GL_TRUE);
    if (clear) glClear(clear);

    const detail::GLProgram& p = program;
    const glm::mat4 viewProjection = pass.projection * pass.view;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(pass.position));
    // Without a light the colour is black, which removes diffuse and highlight and leaves ambient
    // and emission.
    const glm::vec3 lightColor = lighting.hasLight ? lighting.lightColor : glm::vec3(0);
    glUniform3fv(p.lightDirection, 1, glm::value_ptr(lighting.lightDirection));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(p.ambient, 1, glm::value_ptr(lighting.ambient));
    glUniform3fv(p.fogColor, 1, glm::value_ptr(lighting.fogColor));
    glUniform1f(p.fogDensity, lighting.fogDensity);

    glDisable(GL_BLEND);
    for (const DrawItem& item : pass.opaque)
        drawItem(item);
    // See-through surfaces test against the solid ones but do not hide each other.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : pass.transparent)
        drawItem(item);
    // Turned back on for whatever draws next, as the depth mask outlasts this pass.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GLRender::Impl::drawItem(const DrawItem& item) {
    const detail::GLProgram& p = program;
    const Material& m = *item.material;
    // The inverse transpose keeps normals at right angles to unevenly scaled surfaces: under a
    // scale of (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0). The shader restores unit
    // length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const glm::vec4 placement(m.mainTextureScale, m.mainTextureOffset);
    glUniform4fv(p.textureTransform, 1, glm::value_ptr(placement));
    glUniform4fv(p.color, 1, glm::value_ptr(m.color));
    glUniform1i(p.lit, m.shader == ShaderKind::Lit ? 1 : 0);
    glUniform1f(p.glossiness, m.glossiness);
    glUniform3f(p.emission, m.emissionColor.r, m.emissionColor.g, m.emissionColor.b);
    // Bound even after a cache hit, since the lookup itself may bind nothing.
    glBindTexture(GL_TEXTURE_2D, cache.texture(m.mainTexture ? m.mainTexture : white));
    const auto& mesh = cache.mesh(item.mesh);
    // Must follow the lookup, because a first upload ends with no vertex array bound.
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
}

// Reads the default framebuffer at the window's current drawable size. In a double-buffered window
// call it after draw() and before the swap, which leaves the back buffer undefined.
Image GLRender::capture() {
    const glm::ivec2 size = impl_->window.drawableSize();
    Image image(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows are written without padding, matching the image's tightly packed pixels.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL reads from the bottom row up.
    image.flipVertically();
    return image;
}

}  // namespace eng
