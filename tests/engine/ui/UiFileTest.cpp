// UI written in template files: every component and field by its registered name.

#include <nlohmann/json.hpp>

#include "engine/base/Errors.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiTest;

// Builds UI from JSON written in the tests themselves. The first test instantiates a canvas with a
// gauge and a label, then follows the template's numbers through to screen boxes, drawn quads and
// glyph size; the second checks that a wrong field name is refused as the template is read, before
// anything is instantiated. The expected pixels hold only for the fixture's 1280 x 720 screen.
TEST_F(UiTest, ATemplateBuildsACanvasWithAnImageGaugeAndALabel) {
    const auto json = nlohmann::json::parse(R"({
        "name": "Hud",
        "components": [
            {"type": "Canvas", "fields": {"sortingOrder": 3, "referenceResolution": [640, 360],
                                          "matchWidthOrHeight": 1, "scaleWithScreenSize": true}}
        ],
        "children": [
            {"name": "Gauge", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                     "anchoredPosition": [10, -10], "sizeDelta": [100, 20]}},
                {"type": "UIImage", "fields": {"texture": "builtin/white", "color": [0, 1, 0, 1], "type": 1,
                                               "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0.5,
                                               "raycastTarget": false, "preserveAspect": false,
                                               "textureRect": [0, 0, 0, 0], "fillClockwise": true}}
            ]},
            {"name": "Score", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}},
                {"type": "Text", "fields": {"text": "1234", "font": "fonts/DejaVuSans", "fontSize": 20,
                                            "alignment": 4, "lineSpacing": 1.2, "horizontalOverflow": 0,
                                            "verticalOverflow": 1, "resizeTextForBestFit": false,
                                            "resizeTextMinSize": 10, "resizeTextMaxSize": 40,
                                            "color": [1, 1, 1, 1]}}
            ]}
        ]
    })");
    eng::GameObject& hud = eng::Template::fromJson(json, "hud.json").Instantiate();
    auto* c = hud.GetComponent<eng::Canvas>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sortingOrder, 3);
    // Matching by height gives 720 / 360 = 2. Width would give 1280 / 640 = 2 as well, so this
    // cannot tell which side was matched.
    EXPECT_FLOAT_EQ(c->scaleFactor(eng::device::screen()), 2);
    auto* gauge = hud.transform().Find("Gauge")->gameObject().GetComponent<eng::UIImage>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->type, eng::ImageType::Filled);
    EXPECT_FALSE(gauge->raycastTarget);
    // 10 units in from the top left corner, two pixels a unit.
    EXPECT_EQ(gauge->rectTransform()->screenRect(), glm::vec4(20, 660, 200, 40));
    // Runs one engine tick, so the overlay read below is drawn from the objects just built.
    const auto& overlay = frame();
    ASSERT_EQ(overlay.quads().size(), 5u);  // half a gauge and four digits
    // Corner 2 is the upper right one. The gauge's box is 200 pixels wide from x = 20, so half
    // filled it ends at 20 + 100 = 120; its top is 660 + 40 = 700.
    EXPECT_EQ(overlay.quads()[0][2].position, glm::vec2(120, 700));
    auto* score = hud.transform().Find("Score")->gameObject().GetComponent<eng::Text>();
    EXPECT_EQ(score->alignment, eng::TextAnchor::MiddleCenter);
    // Font size 20 in canvas units times the scale of 2.
    EXPECT_EQ(score->layout().pixelSize, 40);
}

TEST_F(UiTest, AnUnknownUiFieldIsADataErrorNamingIt) {
    const auto json = nlohmann::json::parse(R"({"name": "Bad", "components": [
        {"type": "Text", "fields": {"fontsize": 20}}]})");
    // FAIL records the failure and returns from the test; it is not an exception the handler below
    // could swallow.
    try {
        eng::Template::fromJson(json, "bad.json");
        FAIL() << "the misspelt field was taken";
    } catch (const eng::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("fontsize"), std::string::npos) << e.what();
    }
}

}  // namespace
