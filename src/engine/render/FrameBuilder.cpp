/*
 * Builds one frame's draw lists from the enabled cameras and mesh renderers, without calling GL.
 * buildFrame sorts the cameras and gives each a pass; fillPass copies the camera's settings, drops
 * renderers by layer, missing geometry and frustum, then sorts the rest. Passes keep plain
 * pointers to cameras, renderers and materials, so a frame must be drawn before any of those is
 * destroyed.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

// The six planes of a view, inward facing, from its clip matrix (Gribb and Hartmann).
struct Frustum {
    glm::vec4 planes[6];
    explicit Frustum(const glm::mat4& clip) {
        const glm::mat4 t = glm::transpose(clip);
        for (int i = 0; i < 3; ++i) {
            // A point is inside when -w <= x <= w in clip space, that is w + x >= 0 and w - x >=
            // 0, and likewise for y and z; the transpose makes the matrix rows readable as t[i].
            planes[2 * i] = t[3] + t[i];
            planes[2 * i + 1] = t[3] - t[i];
        }
        // With unit normals the plane equation yields world distances, which touches() can compare
        // with a radius.
        for (auto& p : planes)
            p /= glm::length(glm::vec3(p));
    }
    // Rejects a sphere only when it lies wholly behind one plane. One just outside a corner can
    // still pass, which costs a needless draw but loses nothing.
    bool touches(glm::vec3 centre, float radius) const {
        for (const auto& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

glm::ivec4 viewportOf(const Camera& camera) {
    const glm::vec4 r = camera.pixelRect();
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            std::max(1, static_cast<int>(std::lround(r.z))), std::max(1, static_cast<int>(std::lround(r.w)))};
}

void fillPass(CameraPass& pass, const Camera& camera, int& culled) {
    pass.camera = &camera;
    pass.viewport = viewportOf(camera);
    pass.clear = camera.clearFlags();
    pass.clearColor = camera.backgroundColor;
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    pass.position = camera.transform().position();
    pass.opaque.clear();
    pass.transparent.clear();
    const Frustum frustum(pass.projection * pass.view);

    for (const MeshRenderer* r : MeshRenderer::all()) {
        if (!camera.seesLayer(r->gameObject().layer())) continue;
        auto mesh = r->mesh();
        if (!mesh || mesh->indices().empty()) continue;
        DrawItem item;
        item.model = r->transform().localToWorldMatrix();
        const Bounds& b = mesh->bounds();
        const glm::vec3 centre(item.model * glm::vec4(b.center(), 1));
        const glm::mat3 m(item.model);
        // The largest axis scale stretches the radius: a box of size (2, 2, 1) has a half diagonal
        // of 1.5, so a model scaled by (1, 3, 1) is tested with 4.5.
        const float scale = std::max({glm::length(m[0]), glm::length(m[1]), glm::length(m[2])});
        if (!frustum.touches(centre, glm::length(b.size()) * 0.5f * scale)) {
            ++culled;
            continue;
        }
        item.renderer = r;
        item.mesh = std::move(mesh);
        item.material = &r->material();
        // Eye space looks along -z, so the sign is turned to make depth grow with distance: z =
        // -12 gives 12.
        item.depth = -(pass.view * glm::vec4(centre, 1)).z;
        if (item.material->transparent) item.sortingLayer = item.renderer->sortingLayer();
        (item.material->transparent ? pass.transparent : pass.opaque).push_back(std::move(item));
    }
    // Solid things nearest first, so the depth test spares the hidden pixels; see-through ones
    // by sorting layer and order, then farthest first, so what is behind shows through.
    std::stable_sort(pass.opaque.begin(), pass.opaque.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
    std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                         if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
                         if (a.renderer->sortingOrder != b.renderer->sortingOrder)
                             return a.renderer->sortingOrder < b.renderer->sortingOrder;
                         return a.depth > b.depth;
                     });
}

}  // namespace

void buildFrame(RenderFrame& frame, const device::ScreenInfo& screen, const Lighting& lighting) {
    frame.screen = screen;
    frame.lighting = lighting;
    frame.culled = 0;
    // Sorts a copy, as the shared list must stay in enabling order, which also decides between
    // cameras of equal depth.
    std::vector<const Camera*> cameras(Camera::allCameras().begin(), Camera::allCameras().end());
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    frame.passes.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i)
        fillPass(frame.passes[i], *cameras[i], frame.culled);
}

}  // namespace eng
