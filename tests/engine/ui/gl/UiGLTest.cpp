// The overlay drawn by the GL backend over the demo field: a panel, a gauge and labels in
// two scripts, captured as a PNG (written to $VELA_UI_CAPTURE when set, for a look).

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/gl/GLWindowTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiSystem.h"

namespace {

using gltest::kHeight;
using gltest::kWidth;

class UiGL : public gltest::GLWindowTest {
protected:
    void SetUp() override {
        GLWindowTest::SetUp();
        if (renderer) ui = std::make_unique<eng::UiSystem>(engine, *renderer);
    }
    void TearDown() override {
        ui.reset();
        GLWindowTest::TearDown();
    }

    std::unique_ptr<eng::UiSystem> ui;
};

eng::RectTransform& place(eng::GameObject& o, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
    auto& r = o.AddComponent<eng::RectTransform>();
    r.anchorMin = r.anchorMax = r.pivot = anchor;
    r.anchoredPosition = at;
    r.sizeDelta = size;
    return r;
}

TEST_F(UiGL, ALabelAndImagesDrawOverTheDemoField) {
    engine.scenes().registerScene(0, "Demo Field", eng::sceneFileBuilder("scenes/demo_field.json"));
    engine.scenes().LoadScene(0);

    auto& canvas = eng::GameObject::Create("Canvas").AddComponent<eng::Canvas>();
    canvas.referenceResolution = {640, 360};
    auto& panelObject = eng::GameObject::Create("Panel", canvas.transform());
    place(panelObject, {0, 1}, {10, -10}, {300, 80});
    auto& panel = panelObject.AddComponent<eng::UIImage>();
    panel.color = {0.05f, 0.08f, 0.15f, 0.8f};

    auto& titleObject = eng::GameObject::Create("Title", panelObject.transform());
    place(titleObject, {0, 1}, {12, -8}, {280, 34});
    auto& title = titleObject.AddComponent<eng::Text>();
    title.text = "Windrise Archery 10";
    title.fontSize = 26;

    auto& cjkObject = eng::GameObject::Create("Greeting", panelObject.transform());
    place(cjkObject, {0, 1}, {12, -44}, {280, 30});
    auto& cjk = cjkObject.AddComponent<eng::Text>();
    cjk.text = "ようこそ 환영합니다 欢迎";
    cjk.font = "fonts/wqy-microhei";
    cjk.fontSize = 20;
    cjk.color = {1, 0.85f, 0.3f, 1};

    auto& gaugeObject = eng::GameObject::Create("Gauge", canvas.transform());
    place(gaugeObject, {1, 1}, {-10, -10}, {70, 70});
    auto& gauge = gaugeObject.AddComponent<eng::UIImage>();
    gauge.texture = "builtin/white";
    gauge.color = {0.2f, 0.8f, 0.3f, 1};
    gauge.type = eng::ImageType::Filled;
    gauge.fillMethod = eng::FillMethod::Radial360;
    gauge.fillOrigin = 2;
    gauge.fillAmount = 0.7f;

    const eng::Image image = draw();
    if (const char* file = std::getenv("VELA_UI_CAPTURE")) {
        ASSERT_TRUE(image.writePng(file).ok());
    }

    // The panel darkens the field behind it; its title has bright, nearly white pixels in it.
    int white = 0, gold = 0, dark = 0;
    for (int y = 12; y < 88; ++y)
        for (int x = 12; x < 308; ++x) {
            const glm::vec4 p = image.pixel(x, y);
            if (p.r > 0.9f && p.g > 0.9f && p.b > 0.9f) ++white;
            if (p.r > 0.9f && p.g > 0.7f && p.b < 0.5f) ++gold;
            if (p.r < 0.25f && p.g < 0.3f && p.b < 0.4f) ++dark;
        }
    EXPECT_GT(white, 300);
    EXPECT_GT(gold, 150);
    EXPECT_GT(dark, 10000);
    // The gauge: filled 70 % clockwise from the top, so its upper right is green and its upper
    // left, the last tenth of the turn, shows the field.
    auto green = [](glm::vec4 p) { return p.g > 0.7f && p.r < 0.3f && p.b < 0.4f; };
    EXPECT_TRUE(green(image.pixel(kWidth - 30, 30)));
    EXPECT_TRUE(green(image.pixel(kWidth - 45, 70)));
    EXPECT_FALSE(green(image.pixel(kWidth - 65, 15)));
    // Outside the UI the field is as before: sky at the top middle.
    const glm::vec4 sky = image.pixel(kWidth / 2, 5);
    EXPECT_GT(sky.b, sky.r);
}

}  // namespace
