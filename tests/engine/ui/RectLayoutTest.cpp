// Where rects land: anchors, pivots, sizes and offsets inside parents, the object's own
// rotation and scale, and the canvas's scale on screens of many shapes.

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiTest;

// Rect placement is checked as plain arithmetic: each test sets layout fields and reads
// screenRect() straight away, without running a frame. Two tables drive the parameterized tests,
// one for anchors and pivots inside a fixed parent, the other for the canvas scale on different
// screens. The remaining tests cover scale and rotation, a rect with no canvas and resizing.
// Expected values are pixels with y growing upwards, and the default screen is 1280 x 720, so a
// centred rect has its middle at (640, 360).
struct RectCase {
    const char* what;
    // The size is the parent's size times (anchorMax - anchorMin), plus sizeDelta. The pivot point
    // lands at the same fraction between the anchors, moved by anchoredPosition, and the rect's
    // corner lies size times pivot before it. For the centred case x is 100 + 400 × 0.5 - 40 × 0.5
    // = 280.
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec4 expected;  // screen x, y, width, height under a 400 x 200 parent at (100, 50)
};

class RectCases : public UiTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectCases, PlaceTheRectInsideItsParent) {
    const RectCase& c = GetParam();
    auto& root = canvas();
    // Keeps one canvas unit equal to one pixel, so the expected numbers do not depend on the
    // screen's size.
    root.scaleWithScreenSize = false;
    auto& parent = rect("Parent", root, {400, 200});
    // With anchors and pivot all at zero, anchoredPosition is directly the parent's bottom left
    // corner on the screen.
    parent.anchorMin = parent.anchorMax = {0, 0};
    parent.pivot = {0, 0};
    parent.anchoredPosition = {100, 50};
    auto& r = rect("Child", parent, c.sizeDelta);
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.anchoredPosition = c.anchoredPosition;
    const glm::vec4 got = r.screenRect();
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], c.expected[i], 1e-3) << c.what << " component " << i;
}

// Where the anchors meet, sizeDelta is the whole size; where they are apart, it is added to the
// stretched size. The margin case gets 400 - 20 = 380 wide and starts at 300 - 190 = 110. In the
// top strip the pivot's y of 1 hangs the rect from the parent's top edge: 250 - 30 = 220. The
// generated names use the index because test names may not contain the spaces and commas found in
// the descriptions.
INSTANTIATE_TEST_SUITE_P(Anchors, RectCases,
                         ::testing::Values(RectCase{"centred fixed size",
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {40, 20},
                                                    {280, 140, 40, 20}},
                                           RectCase{"bottom left corner, pivot bottom left",
                                                    {0, 0},
                                                    {0, 0},
                                                    {0, 0},
                                                    {10, 5},
                                                    {40, 20},
                                                    {110, 55, 40, 20}},
                                           RectCase{"top right corner, pivot top right",
                                                    {1, 1},
                                                    {1, 1},
                                                    {1, 1},
                                                    {-10, -5},
                                                    {40, 20},
                                                    {450, 225, 40, 20}},
                                           RectCase{"stretched over the whole parent",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {0, 0},
                                                    {100, 50, 400, 200}},
                                           RectCase{"stretched with a 10 unit margin",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {-20, -20},
                                                    {110, 60, 380, 180}},
                                           RectCase{"stretched across, fixed height at the top",
                                                    {0, 1},
                                                    {1, 1},
                                                    {0.5f, 1},
                                                    {0, 0},
                                                    {0, 30},
                                                    {100, 220, 400, 30}},
                                           RectCase{"left half, shifted by the pivot's offset",
                                                    {0, 0},
                                                    {0.5f, 1},
                                                    {0, 0.5f},
                                                    {5, 0},
                                                    {0, 0},
                                                    {105, 50, 200, 200}}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(UiTest, ScaleAndTurnActAroundThePivotAndCarryTheChildren) {
    auto& root = canvas();
    root.scaleWithScreenSize = false;
    auto& panel = rect("Panel", root, {200, 100});
    auto& child = rect("Child", panel, {20, 20}, {50, 0});
    panel.transform().setLocalScale({0.5f, 0.5f, 1});
    // The middle stays at (640, 360) while the size halves, so the corner is at 640 - 50 and 360 -
    // 25.
    EXPECT_EQ(panel.screenRect(), glm::vec4(590, 335, 100, 50));
    // The child sits 50 units right of the panel's pivot, so half of that once scaled.
    EXPECT_EQ(child.screenRect(), glm::vec4(660, 355, 10, 10));
    // A quarter turn about the pivot swaps the panel's width and height on screen.
    panel.transform().setLocalScale({1, 1, 1});
    panel.transform().setLocalEulerAngles({0, 0, 90});
    const glm::vec4 turned = panel.screenRect();
    // The turn goes through sines and cosines that are not exact in floating point, hence a
    // tolerance here and exact comparison for the other steps.
    EXPECT_NEAR(turned.z, 100, 1e-3);
    EXPECT_NEAR(turned.w, 200, 1e-3);
    EXPECT_NEAR(turned.x + turned.z / 2, 640, 1e-3);
    // The Transform's local position adds to the anchored position (tweens of it move UI).
    panel.transform().setLocalEulerAngles({0, 0, 0});
    panel.transform().setLocalPosition({30, -10, 0});
    // The turn was undone first, so this is a plain shift: 640 + 30 - 100 = 570 and 360 - 10 - 50
    // = 300.
    EXPECT_EQ(panel.screenRect(), glm::vec4(570, 300, 200, 100));
}

struct ScreenCase {
    int width, height;
    // 0 follows the width ratio and 1 the height ratio. Values between blend the two as powers:
    // 2560 x 720 at 0.5 has ratios 2 and 1, giving the square root of 2 and not 1.5.
    float match;
    float scale;
};

class CanvasScaling : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScaling, FitsTheReferenceResolutionByWidthHeightOrBetween) {
    const ScreenCase& c = GetParam();
    // Comes before anything is measured, since both the scale and the rects below depend on the
    // screen's size.
    setScreen(c.width, c.height);
    auto& root = canvas();
    root.referenceResolution = {1280, 720};
    root.matchWidthOrHeight = c.match;
    EXPECT_NEAR(root.scaleFactor(eng::device::screen()), c.scale, 1e-4);
    // A rect stretched over the canvas covers the screen whatever the scale.
    auto& full = rect("Full", root, {0, 0});
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    const glm::vec4 got = full.screenRect();
    // The stretched rect's size in units is the screen divided by the scale, and drawing
    // multiplies it back: 2560 / 2 = 1280 units, then 2560 pixels.
    EXPECT_NEAR(got.z, static_cast<float>(c.width), 1e-2);
    EXPECT_NEAR(got.w, static_cast<float>(c.height), 1e-2);
    // A fixed 100-unit rect takes scale × 100 pixels.
    EXPECT_NEAR(rect("Box", root, {100, 100}).screenRect().z, 100 * c.scale, 1e-2);
}

// The last case has a width ratio of about 1.83 and a height ratio of 1.5, so it tells apart which
// side a match of 1 follows.
INSTANTIATE_TEST_SUITE_P(Phones, CanvasScaling,
                         ::testing::Values(ScreenCase{1280, 720, 0, 1}, ScreenCase{2560, 1440, 0.5f, 2},
                                           ScreenCase{1280, 1440, 0, 1},              // tall: by width
                                           ScreenCase{1280, 1440, 1, 2},              // tall: by height
                                           ScreenCase{2560, 720, 0.5f, 1.41421356f},  // geometric middle
                                           ScreenCase{2340, 1080, 1, 1.5f}));

TEST_F(UiTest, ARectWithoutACanvasAboveItMeasuresAgainstTheScreen) {
    auto& o = eng::GameObject::Create("Loose");
    auto& r = o.AddComponent<eng::RectTransform>();
    r.sizeDelta = {10, 10};
    EXPECT_EQ(r.canvas(), nullptr);
    // The screen takes the parent's place at one unit a pixel: 640 - 5 = 635 and 360 - 5 = 355.
    EXPECT_EQ(r.screenRect(), glm::vec4(635, 355, 10, 10));
}

TEST_F(UiTest, SetSizeKeepsTheAnchorsAndChangesOnlyTheSizeDelta) {
    auto& root = canvas();
    root.scaleWithScreenSize = false;
    auto& bar = rect("Bar", root, {0, 40});
    bar.anchorMin = {0, 0.5f};
    bar.anchorMax = {1, 0.5f};
    bar.setSize({1000, 50});
    // The anchors already span the canvas's 1280 units across, so a width of 1000 needs 1000 -
    // 1280 = -280. Vertically they meet, so the height is stored as it is.
    EXPECT_EQ(bar.sizeDelta, glm::vec2(-280, 50));
    EXPECT_EQ(glm::vec2(bar.rect().z, bar.rect().w), glm::vec2(1000, 50));
}

}  // namespace
