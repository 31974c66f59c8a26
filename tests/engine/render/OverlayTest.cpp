// The overlay pass as the renderer runs it: a source fills the frame's overlay after the
// camera passes, the null backend keeps what it was handed, and a failing source costs only
// the overlay of that frame.

#include <stdexcept>

#include "engine/render/Overlay.h"
#include "engine/render/RenderTestSupport.h"

namespace {

using render_test::RenderTest;

eng::OverlayQuad square(glm::vec2 at, glm::vec4 color) {
    eng::OverlayQuad q;
    const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        q[static_cast<std::size_t>(i)] = {at + corners[i] * 10.0f, corners[i], color};
    return q;
}

class Squares : public eng::OverlaySource {
public:
    void buildOverlay(eng::OverlayList& out, const eng::device::ScreenInfo& screen) override {
        if (fail) throw std::runtime_error("no squares today");
        seenWidth = screen.width;
        const auto checker = eng::Texture::get("builtin/checker");
        out.add(nullptr, square({0, 0}, {1, 0, 0, 1}));
        out.add(checker, square({5, 5}, {1, 1, 1, 1}));
        out.add(checker, square({9, 9}, {1, 1, 1, 0.5f}));
        out.add(nullptr, square({20, 0}, {0, 1, 0, 1}));
    }
    bool fail = false;
    int seenWidth = 0;
};

TEST_F(RenderTest, TheOverlayReachesTheBackendInOrderWithNeighboursOfOneTextureBatched) {
    Squares squares;
    renderer.setOverlaySource(&squares);
    frame();
    EXPECT_EQ(squares.seenWidth, 640);
    const eng::OverlayList& got = backend.lastOverlay();
    ASSERT_EQ(got.quads().size(), 4u);
    ASSERT_EQ(got.batches().size(), 3u);
    EXPECT_EQ(got.batches()[1].firstQuad, 1u);
    EXPECT_EQ(got.batches()[1].quadCount, 2u);
    EXPECT_EQ(got.quads()[3][0].color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(renderer.lastFrame().overlay.quads().size(), 4u);

    // A frame's overlay replaces the last one's, and a failing source leaves it empty.
    squares.fail = true;
    frame();
    EXPECT_TRUE(backend.lastOverlay().empty());
    EXPECT_TRUE(log.saw("no squares today"));
    renderer.setOverlaySource(nullptr);
    frame();
    EXPECT_TRUE(backend.lastOverlay().empty());
}

}  // namespace
