#pragma once
// One frame as the backends receive it: for each camera, in order of depth, where it draws on
// the screen, how it clears, its matrices, and what it sees, solid things nearest first and
// see-through ones farthest first; then the screen overlay (the UI). Built anew every frame;
// the pointers in it are good until the frame's end.

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Overlay.h"

namespace eng {

class MeshRenderer;

struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    std::shared_ptr<const Mesh> mesh;
    const Material* material = nullptr;
    glm::mat4 model{1};
    float depth = 0;       // of the mesh's centre, in front of the camera
    int sortingLayer = 0;  // the renderer's, looked up once per frame rather than per comparison
};

struct CameraPass {
    const Camera* camera = nullptr;
    // Pixels from the bottom left: x, y, width, height.
    glm::ivec4 viewport{0, 0, 1, 1};
    CameraClearFlags clear = CameraClearFlags::SolidColor;
    glm::vec4 clearColor{0, 0, 0, 1};
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 position{0, 0, 0};
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
};

struct RenderFrame {
    device::ScreenInfo screen;
    Lighting lighting;
    std::vector<CameraPass> passes;
    // Drawn over every camera pass: no depth test, alpha blended, in order.
    OverlayList overlay;
    // Renderers left out because they were outside a camera's view.
    int culled = 0;
};

}  // namespace eng
