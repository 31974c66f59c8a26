#pragma once
// A test with a real window and the GL backend behind the renderer; skipped where no display or
// GL context can be had. Shared by the GL tests of the renderer and the UI.

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Window.h"
#include "engine/render/GLRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"

namespace gltest {

constexpr int kWidth = 640, kHeight = 360;

class GLWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            eng::WindowOptions options;
            options.width = kWidth;
            options.height = kHeight;
            options.vsync = false;
            window = std::make_unique<eng::Window>(options);
        } catch (const eng::PlatformError& e) {
            GTEST_SKIP() << "no display or GL context here: " << e.what();
        }
        gl = std::make_unique<eng::GLRender>(*window);
        renderer = std::make_unique<eng::RenderSystem>(engine, *gl);
    }
    void TearDown() override {
        renderer.reset();
        gl.reset();
    }
    // Runs the frames and captures the last one.
    eng::Image draw(int frames = 2) {
        for (int i = 0; i < frames; ++i)
            engine.tick(1.0f / 60);
        return renderer->capture();
    }

    eng::Engine engine;
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::GLRender> gl;
    std::unique_ptr<eng::RenderSystem> renderer;
};

}  // namespace gltest
