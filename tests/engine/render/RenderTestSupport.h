/*
 * Lets a test put cameras and shapes into a live engine, run a frame and read back what the
 * backend or the renderer kept of it. The builders return the new component by reference, so a
 * test can adjust it before the next frame().
 */
#pragma once
// Shared by the render tests: an engine with the null backend on a 640 x 360 screen, and
// builders for cameras and drawn shapes.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/store/LogCapture.h"

namespace render_test {

class RenderTest : public ::testing::Test {
protected:
    eng::Camera& camera(const std::string& name, glm::vec3 position, glm::vec3 euler = {0, 0, 0},
                        const std::string& tag = "Untagged") {
        auto& o = eng::GameObject::Create(name);
        o.setTag(tag);
        o.transform().setPosition(position);
        o.transform().setEulerAngles(euler);
        return o.AddComponent<eng::Camera>();
    }
    eng::MeshRenderer& shape(const std::string& name, const std::string& kind, glm::vec3 position) {
        auto& o = eng::GameObject::Create(name);
        o.transform().setPosition(position);
        o.AddComponent<eng::MeshFilter>().setShape(kind);
        return o.AddComponent<eng::MeshRenderer>();
    }
    void frame() { engine.tick(1.0f / 60); }

    // The order counts: the renderer is built last, from the engine and backend above it, and
    // destroyed first; the log capture is in place before the engine starts and outlives it.
    testing_store::LogCapture log;
    eng::Engine engine;
    eng::NullRender backend{{640, 360, 160}};
    eng::RenderSystem renderer{engine, backend};
};

}  // namespace render_test
