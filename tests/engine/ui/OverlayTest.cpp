// What the canvases hand the renderer: quads in screen pixels in drawing order (canvases by
// sorting order, siblings in order, children over parents), batched by texture, with the
// graphics' colours; labels' glyphs from the atlas; filled images' shapes.

#include <glm/geometric.hpp>

#include "engine/base/Config.h"
#include "engine/render/Texture.h"
#include "engine/ui/FillShape.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using ui_test::bounds;
using ui_test::UiTest;

TEST_F(UiTest, CanvasesDrawBySortingOrderAndSiblingsInOrderWithChildrenOnTop) {
    auto& back = canvas("Back", 0);
    auto& front = canvas("Front", 5);
    image("FrontPanel", front, {10, 10}).color = {0, 0, 1, 1};
    auto& first = image("First", back, {10, 10});
    first.color = {1, 0, 0, 1};
    image("Child", first, {10, 10}).color = {1, 1, 0, 1};
    image("Second", back, {10, 10}).color = {0, 1, 0, 1};
    const auto& overlay = frame();
    ASSERT_EQ(overlay.quads().size(), 4u);
    const glm::vec4 order[] = {{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(overlay.quads()[i][0].color, order[i]) << i;
    // Plain-colour images share one batch; the renderer needs one draw.
    ASSERT_EQ(overlay.batches().size(), 1u);
    EXPECT_EQ(overlay.batches()[0].quadCount, 4u);
    EXPECT_EQ(bounds(overlay.quads()[0]), glm::vec4(635, 355, 10, 10));

    // Moving a sibling first changes the order; a disabled image or an inactive object is gone.
    first.transform().SetAsLastSibling();
    EXPECT_EQ(frame().quads()[0].front().color, glm::vec4(0, 1, 0, 1));
    first.setEnabled(false);
    EXPECT_EQ(frame().quads().size(), 3u);  // its child still draws
    first.gameObject().SetActive(false);
    EXPECT_EQ(frame().quads().size(), 2u);
    back.setEnabled(false);
    EXPECT_EQ(frame().quads().size(), 1u);
}

TEST_F(UiTest, BatchesFollowTexturesWithoutChangingWhatCoversWhat) {
    auto& root = canvas();
    image("A", root, {10, 10}).texture = "builtin/checker";
    image("B", root, {10, 10});
    image("C", root, {10, 10}).texture = "builtin/checker";
    const auto& overlay = frame();
    ASSERT_EQ(overlay.batches().size(), 3u);
    EXPECT_EQ(overlay.batches()[0].texture, eng::Texture::get("builtin/checker"));
    EXPECT_EQ(overlay.batches()[1].texture, nullptr);
    EXPECT_EQ(overlay.batches()[2].firstQuad, 2u);
}

TEST_F(UiTest, AnImageShowsItsSubRectAndKeepsItsPicturesAspect) {
    auto& root = canvas();
    auto& img = image("Icon", root, {200, 100});
    img.texture = "builtin/checker";
    const auto tex = eng::Texture::get("builtin/checker");
    const auto w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    img.textureRect = {0, 0, w / 2, h / 4};  // half the width of its top quarter
    const auto& quad = frame().quads().at(0);
    EXPECT_EQ(quad[0].uv, glm::vec2(0, 0.75f));
    EXPECT_EQ(quad[2].uv, glm::vec2(0.5f, 1));
    img.textureRect = {};
    img.preserveAspect = true;  // a square picture in a 200 x 100 rect: 100 x 100 in the middle
    EXPECT_EQ(bounds(frame().quads().at(0)), glm::vec4(590, 310, 100, 100));
    img.SetNativeSize();
    EXPECT_EQ(img.rectTransform()->sizeDelta, glm::vec2(w, h));
}

TEST_F(UiTest, APixelPerfectCanvasPutsImagesOnWholePixels) {
    auto& root = canvas();
    image("Icon", root, {10, 10}, {0.3f, 0.4f});
    EXPECT_EQ(frame().quads().at(0)[0].position, glm::vec2(635.3f, 355.4f));
    root.pixelPerfect = true;
    EXPECT_EQ(frame().quads().at(0)[0].position, glm::vec2(635, 355));
    EXPECT_EQ(frame().quads().at(0)[2].position, glm::vec2(645, 365));
}

TEST_F(UiTest, AMissingTextureIsLoggedOnceAndDrawsNothing) {
    auto& root = canvas();
    image("Broken", root, {10, 10}).texture = "textures/none.png";
    EXPECT_TRUE(frame().empty());
    frame();
    EXPECT_TRUE(log.saw("textures/none.png"));
    int lines = 0;
    for (const auto& l : log.lines)
        lines += l.find("Broken") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

float area(const std::vector<eng::FillQuad>& quads) {
    float a = 0;
    for (const auto& q : quads)
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 p = q[static_cast<std::size_t>(i)], n = q[static_cast<std::size_t>((i + 1) % 4)];
            a += (p.x * n.y - n.x * p.y) / 2;
        }
    return std::abs(a);
}

TEST(FillShape, BarsCoverTheirShareFromEitherSide) {
    using eng::FillMethod;
    const auto left = eng::fillShape({0, 0}, {200, 50}, FillMethod::Horizontal, 0, true, 0.25f);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0][0], glm::vec2(0, 0));
    EXPECT_EQ(left[0][2], glm::vec2(50, 50));
    const auto right = eng::fillShape({0, 0}, {200, 50}, FillMethod::Horizontal, 1, true, 0.25f);
    EXPECT_EQ(right[0][0], glm::vec2(150, 0));
    const auto top = eng::fillShape({0, 0}, {200, 50}, FillMethod::Vertical, 1, true, 0.5f);
    EXPECT_EQ(top[0][0], glm::vec2(0, 25));
    EXPECT_TRUE(eng::fillShape({0, 0}, {200, 50}, FillMethod::Vertical, 0, true, 0).empty());
    EXPECT_EQ(eng::fillShape({0, 0}, {200, 50}, FillMethod::Horizontal, 0, true, 7)[0][2],
              glm::vec2(200, 50));
}

TEST(FillShape, ARadialSweepCoversItsShareOfTheRectInTheRightQuarter) {
    using eng::FillMethod;
    const glm::vec2 lo{-50, -30}, size{100, 60};  // a rect with its centre at the origin
    for (float amount : {0.1f, 0.25f, 0.4f, 0.5f, 0.8f, 1.0f}) {
        const auto quads = eng::fillShape(lo, size, FillMethod::Radial360, 0, true, amount);
        // The sweep's area in a non-square rect is not amount × area except at the quarters.
        if (amount == 0.25f || amount == 0.5f || amount == 1.0f) {
            EXPECT_NEAR(area(quads), 6000 * amount, 1e-2);
        }
        EXPECT_LE(quads.size(), 4u);
    }
    // Clockwise from the bottom, a tenth of a turn lies left of the centre, below it; the other
    // way, right of it.
    auto centroid = [](const std::vector<eng::FillQuad>& q) {
        glm::vec2 sum{0, 0};
        for (const auto& p : q[0])
            sum += p;
        return sum / 4.0f;
    };
    const glm::vec2 cw = centroid(eng::fillShape(lo, size, FillMethod::Radial360, 0, true, 0.1f));
    const glm::vec2 ccw = centroid(eng::fillShape(lo, size, FillMethod::Radial360, 0, false, 0.1f));
    EXPECT_LT(cw.x, 0);
    EXPECT_LT(cw.y, 0);
    EXPECT_GT(ccw.x, 0);
    EXPECT_LT(ccw.y, 0);
    // From the top, clockwise: the right side first.
    EXPECT_GT(centroid(eng::fillShape(lo, size, FillMethod::Radial360, 2, true, 0.1f)).x, 0);
    EXPECT_TRUE(eng::fillShape(lo, size, FillMethod::Radial360, 0, true, 0).empty());
}

TEST_F(UiTest, AFilledImageDrawsItsShapeWithTextureCoordinatesToMatch) {
    auto& root = canvas();
    auto& gauge = image("Gauge", root, {200, 20});
    gauge.texture = "builtin/checker";
    gauge.type = eng::ImageType::Filled;
    gauge.fillMethod = eng::FillMethod::Horizontal;
    gauge.fillAmount = 0.3f;
    const auto& quad = frame().quads().at(0);
    EXPECT_EQ(bounds(quad), glm::vec4(540, 350, 60, 20));
    EXPECT_NEAR(quad[2].uv.x, 0.3f, 1e-6);
    gauge.fillMethod = eng::FillMethod::Radial360;
    gauge.fillAmount = 0.75f;
    EXPECT_EQ(frame().quads().size(), 3u);
}

TEST_F(UiTest, ALabelDrawsItsGlyphsFromTheAtlasInItsColourOnWholePixels) {
    auto& root = canvas();
    auto& text = label("Score", root, {300, 50}, "Hi there");
    text.color = {1, 0.5f, 0, 1};
    text.fontSize = 24;
    text.rectTransform()->anchoredPosition = {0.3f, 0.6f};  // off the pixel grid
    const auto& overlay = frame();
    ASSERT_EQ(overlay.quads().size(), 7u);  // the space has no pixels
    ASSERT_EQ(overlay.batches().size(), 1u);
    const auto atlasTexture = overlay.batches()[0].texture;
    EXPECT_EQ(atlasTexture, eng::Font::get(eng::Text::kDefaultFont)->atlas(24).texture(0));
    for (const auto& quad : overlay.quads()) {
        for (const auto& v : quad)
            EXPECT_EQ(v.color, text.color);
        EXPECT_EQ(quad[0].position, glm::round(quad[0].position));
    }
    // The same text in the next frame is not laid out again: the same quads.
    const std::vector<eng::OverlayQuad> before = overlay.quads();
    const auto& again = frame();
    ASSERT_EQ(again.quads().size(), before.size());
    EXPECT_EQ(again.quads()[3][2].position, before[3][2].position);
}

// A label authored in a Latin font still shows Japanese and Korean: the first fallback of the
// setting that has every character draws it, and a text its own font covers stays in it.
TEST_F(UiTest, ALabelWithCharactersItsFontLacksDrawsInTheFirstFallbackThatHasThemAll) {
    const eng::Config kept = eng::Config::shared();
    eng::Config::setShared(eng::Config::parse(
        R"({"fonts": {"systemFolders": ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/wqy"],
                      "fallbacks": ["fonts/Missing", "fonts/DejaVuSans", "fonts/wqy-microhei"]}})",
        "fonts.json"));
    auto& root = canvas();
    auto& text = label("Caption", root, {400, 50}, "");
    text.fontSize = 24;
    const struct {
        const char* text;
        const char* drawnIn;
    } cases[] = {
        {"ゲーム終了", "fonts/wqy-microhei"},
        {"게임 종료", "fonts/wqy-microhei"},
        {"Tiếng Việt", "fonts/DejaVuSans"},
        {"Русский", "fonts/DejaVuSans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        text.text = c.text;
        const auto& overlay = frame();
        EXPECT_EQ(text.drawnFont(), c.drawnIn);
        ASSERT_FALSE(overlay.batches().empty());
        EXPECT_EQ(overlay.batches()[0].texture, eng::Font::get(c.drawnIn)->atlas(24).texture(0));
        EXPECT_EQ(text.font, "fonts/DejaVuSans") << "the label's own font is left as authored";
    }
    int told = 0;
    for (const auto& l : log.lines)
        told += l.find("fonts/Missing") != std::string::npos;
    EXPECT_EQ(told, 1) << "a fallback that cannot be had is passed over, and said once";

    // Without fallbacks the own font draws, with its boxes for what it lacks.
    eng::Config::setShared(eng::Config::parse(R"({"fonts": {}})", "fonts.json"));
    text.text = "日本語";
    frame();
    EXPECT_EQ(text.drawnFont(), "fonts/DejaVuSans");
    eng::Config::setShared(kept);
}

TEST_F(UiTest, LabelsOnALargerScreenAreRasterizedLargerNotStretched) {
    setScreen(2560, 1440);
    auto& root = canvas();
    auto& text = label("Title", root, {300, 60}, "Windrise");
    text.fontSize = 20;
    frame();
    EXPECT_EQ(text.layout().pixelSize, 40);
    const auto& quad = backend.lastOverlay().quads().at(0);
    // One texel a pixel: the quad is as many pixels as its glyph's bitmap.
    const float texelsWide = (quad[1].uv.x - quad[0].uv.x) *
                             static_cast<float>(backend.lastOverlay().batches()[0].texture->width());
    EXPECT_NEAR(bounds(quad).z, texelsWide, 1e-3);
}

TEST_F(UiTest, BestFitShrinksALongLabelAndAMissingFontIsLoggedOnce) {
    auto& root = canvas();
    auto& text = label("Banner", root, {200, 30}, "A rather long line of text for a banner");
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 6;
    text.resizeTextMaxSize = 40;
    text.horizontalOverflow = eng::HorizontalWrapMode::Overflow;
    frame();
    EXPECT_LT(text.layout().fontSize, 14);
    EXPECT_GE(text.layout().fontSize, 6);
    EXPECT_TRUE(text.layout().fits);

    text.font = "fonts/Missing";
    EXPECT_TRUE(frame().empty());
    frame();
    int lines = 0;
    for (const auto& l : log.lines)
        lines += l.find("fonts/Missing") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// Recolours the quads from black at the bottom to white at the top, as a gradient would.
class Shade : public eng::Component, public eng::MeshModifier {
public:
    void modifyMesh(std::vector<eng::OverlayQuad>& quads) override {
        for (auto& q : quads)
            for (auto& v : q)
                v.color = v.position.y > 0 ? glm::vec4(1) : glm::vec4(0, 0, 0, 1);
    }
};

TEST_F(UiTest, AMeshModifierRecoloursAGraphicsVerticesUntilDisabled) {
    auto& root = canvas();
    auto& text = label("Label", root, {300, 60}, "HH");
    text.fontSize = 40;
    text.alignment = eng::TextAnchor::MiddleCenter;
    auto& shade = text.gameObject().AddComponent<Shade>();
    const auto& quad = frame().quads().at(0);
    EXPECT_EQ(quad[0].color, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(quad[2].color, glm::vec4(1));
    shade.setEnabled(false);
    EXPECT_EQ(frame().quads().at(0)[2].color, text.color);
}

}  // namespace
