// Sliced images: corners keep their size, edges and centre stretch, borders shrink when the
// rect is too small for them, and the texture coordinates follow the cuts.

#include <cmath>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/SliceShape.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using ui_test::bounds;
using ui_test::UiTest;

TEST(SliceShape, CornersKeepTheirSizeAndBordersShrinkOnlyWhenTheRectIsTooSmall) {
    struct Case {
        const char* what;
        glm::vec2 size;
        glm::vec4 border;  // left, bottom, right, top
        float unitsPerPixel;
        std::size_t pieces;
        glm::vec4 firstPiece;  // x, y, width, height of the bottom-left piece
        glm::vec4 lastPiece;   // of the top-right one
    };
    const Case cases[] = {
        {"large", {200, 100}, {10, 20, 30, 40}, 1, 9, {0, 0, 10, 20}, {170, 60, 30, 40}},
        {"scaled corners", {200, 100}, {10, 20, 30, 40}, 0.5f, 9, {0, 0, 5, 10}, {185, 80, 15, 20}},
        // 10 + 30 across in 20 units: both shrink by half, and no centre column is left.
        {"too narrow", {20, 100}, {10, 20, 30, 40}, 1, 6, {0, 0, 5, 20}, {5, 60, 15, 40}},
        {"sides only", {200, 100}, {16, 0, 16, 0}, 1, 3, {0, 0, 16, 100}, {184, 0, 16, 100}},
        {"no border", {200, 100}, {0, 0, 0, 0}, 1, 1, {0, 0, 200, 100}, {0, 0, 200, 100}},
        {"no scale", {200, 100}, {10, 20, 30, 40}, 0, 1, {0, 0, 200, 100}, {0, 0, 200, 100}},
        {"NaN border", {200, 100}, {NAN, 20, 30, 40}, 1, 6, {0, 0, 170, 20}, {170, 60, 30, 40}},
    };
    const glm::vec2 picture{64, 64};
    for (const Case& c : cases) {
        const auto pieces = eng::sliceShape({0, 0}, c.size, c.border, picture, {0, 0, 1, 1}, c.unitsPerPixel);
        ASSERT_EQ(pieces.size(), c.pieces) << c.what;
        auto box = [](const eng::SlicePiece& p) {
            return glm::vec4(p.corners[0], p.corners[2] - p.corners[0]);
        };
        EXPECT_EQ(box(pieces.front()), c.firstPiece) << c.what;
        EXPECT_EQ(box(pieces.back()), c.lastPiece) << c.what;
        float area = 0;
        for (const auto& p : pieces)
            area += box(p).z * box(p).w;
        EXPECT_FLOAT_EQ(area, c.size.x * c.size.y) << c.what;  // no gap, no overlap
    }
    EXPECT_TRUE(eng::sliceShape({0, 0}, {0, 10}, {1, 1, 1, 1}, picture, {0, 0, 1, 1}, 1).empty());
}

TEST(SliceShape, TextureCoordinatesCutTheSubRectByTheBorderInPixels) {
    // A 64 x 32 picture taking the right half of its texture (u 0.5 to 1), border 16 each side.
    const auto pieces = eng::sliceShape({0, 0}, {300, 300}, {16, 8, 16, 8}, {64, 32}, {0.5f, 0, 1, 1}, 1);
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0].uvMin, glm::vec2(0.5f, 0));
    EXPECT_EQ(pieces[0].uvMax, glm::vec2(0.625f, 0.25f));
    EXPECT_EQ(pieces[4].uvMin, glm::vec2(0.625f, 0.25f));  // the centre
    EXPECT_EQ(pieces[4].uvMax, glm::vec2(0.875f, 0.75f));
    EXPECT_EQ(pieces[8].uvMax, glm::vec2(1, 1));
}

TEST_F(UiTest, ASlicedImageDrawsItsTexturesBorderUnlessItHasItsOwn) {
    auto& root = canvas();
    auto& panel = image("Panel", root, {200, 100});
    panel.setTexture(std::make_shared<eng::Texture>("made/panel", eng::Image(32, 32, glm::vec4(1)),
                                                    eng::Texture::Wrap::Clamp, glm::vec4(8, 8, 8, 8)));
    panel.color = {0.2f, 0.4f, 0.6f, 1};
    EXPECT_EQ(frame().quads().size(), 1u);  // simple until sliced
    panel.type = eng::ImageType::Sliced;
    const auto& quads = frame().quads();
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(bounds(quads[0]), glm::vec4(540, 310, 8, 8));
    EXPECT_EQ(bounds(quads[4]), glm::vec4(548, 318, 184, 84));
    EXPECT_EQ(quads[4][0].uv, glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(quads[4][2].uv, glm::vec2(0.75f, 0.75f));
    EXPECT_EQ(quads[8][2].color, panel.color);

    panel.pixelsPerUnitMultiplier = 2;  // corners half as big
    EXPECT_EQ(bounds(frame().quads()[0]), glm::vec4(540, 310, 4, 4));
    panel.pixelsPerUnitMultiplier = 1;
    panel.sliceBorder = {0, 16, 0, 16};  // its own border wins: rows only
    ASSERT_EQ(frame().quads().size(), 3u);
    EXPECT_EQ(bounds(frame().quads()[0]), glm::vec4(540, 310, 200, 16));

    panel.setTexture(nullptr);  // plain colour: one rect
    EXPECT_EQ(frame().quads().size(), 1u);
}

}  // namespace
