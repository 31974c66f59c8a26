// The vertical gradient on a label's vertices, alone and on real label frames.

#include <algorithm>
#include <vector>

#include "engine/ui/Text.h"
#include "game/ui/GradientText.h"
#include "LanguageUiTest.h"

namespace {

using ui_test::LanguageUiTest;

// Checks a recolouring of label vertices by height in two ways. The mesh tests hand modifyMesh
// quads built here and compare the colours with numbers worked out beforehand, using a bare
// component and no fixture. The label test adds the component to a text, draws frames and works
// out the expected colour from the vertices it gets back. The two end colours differ in red, blue
// and alpha, so a wrong mix shows in three components.
const glm::vec4 kTop{1, 0, 0, 1};
const glm::vec4 kBottom{0, 0, 1, 0.5f};

// Corners 0 and 1 lie on the lower edge and 2 and 3 on the upper one; the expectations index the
// quad by that order.
eng::OverlayQuad quadBetween(float lo, float hi) {
    eng::OverlayQuad q;
    q[0].position = {0, lo};
    q[1].position = {10, lo};
    q[2].position = {10, hi};
    q[3].position = {0, hi};
    return q;
}

void expectColour(glm::vec4 got, glm::vec4 want) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-5f) << "component " << i;
}

TEST(GradientTextMesh, ColoursRunFromTheLowestToTheHighestVertexByHeight) {
    game::GradientText gradient;
    gradient.topColor = kTop;
    gradient.bottomColor = kBottom;
    // Two glyphs at different heights: the gradient spans both, not each one.
    std::vector<eng::OverlayQuad> quads = {quadBetween(-4, 6), quadBetween(1, 16)};
    // The span is -4 to 16, so y 6 gives (6 + 4) / 20 = 0.5 and y 1 gives 0.25. Alpha runs from
    // 0.5 to 1 the same way: 0.5 + 0.5 * 0.25 = 0.625.
    gradient.modifyMesh(quads);
    expectColour(quads[0][0].color, kBottom);                  // y -4, the lowest
    expectColour(quads[1][2].color, kTop);                     // y 16, the highest
    expectColour(quads[0][2].color, glm::vec4(0.5f, 0, 0.5f, 0.75f));  // y 6, half way
    expectColour(quads[1][0].color, glm::vec4(0.25f, 0, 0.75f, 0.625f));  // y 1, a quarter
}

TEST(GradientTextMesh, AFlatOrEmptyMeshIsLeftWhole) {
    game::GradientText gradient;
    gradient.topColor = kTop;
    std::vector<eng::OverlayQuad> none;
    gradient.modifyMesh(none);
    EXPECT_TRUE(none.empty());
    // Both edges at 3 leave a height span of zero, which must not be divided by; the top colour is
    // expected throughout.
    std::vector<eng::OverlayQuad> flat = {quadBetween(3, 3)};
    gradient.modifyMesh(flat);
    for (const auto& v : flat[0])
        expectColour(v.color, kTop);
}

class GradientLabelTest : public LanguageUiTest {};

TEST_F(GradientLabelTest, ALabelsGlyphsAreRecolouredEveryTimeItIsRebuilt) {
    auto& t = label("Title", canvas(), {300, 200}, "Wind\nRise");
    t.fontSize = 30;
    t.color = {0, 1, 0, 1};
    auto& gradient = t.gameObject().AddComponent<game::GradientText>();
    gradient.topColor = kTop;
    gradient.bottomColor = kBottom;

    // The second text has three lines instead of two, so extents kept from the first build would
    // give wrong colours.
    for (const char* text : {"Wind\nRise", "Windrise\nArchery\nGo"}) {
        SCOPED_TRACE(text);
        t.text = text;
        const auto& overlay = frame();
        ASSERT_FALSE(overlay.empty());
        // The start values lie far outside the label, so the first vertex replaces both.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& q : overlay.quads())
            for (const auto& v : q)
                lo = std::min(lo, v.position.y), hi = std::max(hi, v.position.y);
        ASSERT_GT(hi, lo);
        for (const auto& q : overlay.quads())
            for (const auto& v : q) {
                const float f = (v.position.y - lo) / (hi - lo);
                expectColour(v.color, kBottom + (kTop - kBottom) * f);
            }
    }

    // Disabled, the label's own colour is back.
    gradient.setEnabled(false);
    // The label's green is in neither end colour, so any gradient left over would show.
    for (const auto& q : frame().quads())
        for (const auto& v : q)
            expectColour(v.color, t.color);
}

}  // namespace
