#pragma once
// Shared by the UI tests: an engine with the null renderer on a 1280 x 720 screen and the UI
// system, a scripted finger, and builders for canvases, rects, images and labels.

#include <gtest/gtest.h>

#include <string>

#include <glm/common.hpp>

#include "engine/render/NullRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ScriptedInput.h"
#include "engine/scene/Transform.h"
#include "engine/store/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiSystem.h"

namespace ui_test {

// A drawn quad's screen box: x, y of its lowest corner, width, height.
inline glm::vec4 bounds(const eng::OverlayQuad& q) {
    glm::vec2 lo = q[0].position, hi = q[0].position;
    for (const auto& v : q)
        lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    return {lo, hi - lo};
}

class UiTest : public ::testing::Test {
protected:
    UiTest() { engine.input().setSource(&input); }
    ~UiTest() override { engine.input().setSource(nullptr); }

    // Finger 0 at a screen point (pixels from the bottom left); each step runs one frame.
    void down(glm::vec2 p) {
        input.touchBegin(0, p);
        frame();
    }
    void move(glm::vec2 p) {
        input.touchMove(0, p);
        frame();
    }
    void up(glm::vec2 p) {
        input.touchEnd(0, p);
        frame();
    }
    void tap(glm::vec2 p) {
        down(p);
        up(p);
    }
    eng::Canvas& canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto& o = eng::GameObject::Create(name);
        auto& c = o.AddComponent<eng::Canvas>();
        c.sortingOrder = sortingOrder;
        return c;
    }
    // A rect of a fixed size at the centre of its parent, moved by `at`.
    eng::RectTransform& rect(const std::string& name, eng::Component& parent, glm::vec2 size,
                             glm::vec2 at = {0, 0}) {
        auto& o = eng::GameObject::Create(name, parent.transform());
        auto& r = o.AddComponent<eng::RectTransform>();
        r.sizeDelta = size;
        r.anchoredPosition = at;
        return r;
    }
    eng::UIImage& image(const std::string& name, eng::Component& parent, glm::vec2 size,
                        glm::vec2 at = {0, 0}) {
        return rect(name, parent, size, at).gameObject().AddComponent<eng::UIImage>();
    }
    eng::Text& label(const std::string& name, eng::Component& parent, glm::vec2 size,
                     const std::string& text) {
        auto& t = rect(name, parent, size).gameObject().AddComponent<eng::Text>();
        t.text = text;
        return t;
    }
    void setScreen(int width, int height) {
        backend.setScreen({width, height, 96});
        eng::device::setScreen(backend.screen());
    }
    const eng::OverlayList& frame() {
        engine.tick(1.0f / 60);
        return backend.lastOverlay();
    }

    testing_store::LogCapture log;
    eng::Engine engine;
    eng::NullRender backend{{1280, 720, 96}};
    eng::RenderSystem renderer{engine, backend};
    eng::UiSystem ui{engine, renderer};
    eng::ScriptedInput input;
};

}  // namespace ui_test
