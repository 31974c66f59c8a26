// What a drag does to the aim in the match scene on screens of other shapes and densities: the
// bow measures the HUD canvas in the touches' plane once the scene is up, so an inch of finger
// travel turns the aim by the same angle everywhere, and the scripted archer still puts its
// arrow in the middle of the face; a window resized mid-match is measured again.

#include <gtest/gtest.h>

#include <cmath>

#include "MatchFixture.h"
#include "engine/platform/Device.h"
#include "game/shooting/BowMoveControl.h"

namespace play_test {
namespace {

struct Screen {
    int width;
    int height;
    float dpi;
};

class AimDrag : public Match, public ::testing::WithParamInterface<Screen> {};

TEST_P(AimDrag, AnInchOfDragTurnsTheAimAlikeOnEveryScreenAndTheArcherStillHitsTheMiddle) {
    const Screen s = GetParam();
    backend.setScreen({s.width, s.height, s.dpi});
    eng::device::setScreen(backend.screen());
    playSingle(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();

    // The HUD canvas spans the UI camera's view: 10 units high, the screen's shape across.
    game::BowMoveControl& b = bow();
    const float across = 10.0f * static_cast<float>(s.width) / static_cast<float>(s.height);
    EXPECT_NEAR(b.touchPosFullWidth, across, 1e-3f);
    EXPECT_NEAR(b.widthRatio, static_cast<float>(s.width) / across, 1e-2f);
    EXPECT_FLOAT_EQ(b.scrollActivePos, 2);
    EXPECT_FLOAT_EQ(b.dpi, s.dpi);
    EXPECT_FLOAT_EQ(b.sensitive, 35) << "the middle setting";

    // A slow, even drag towards the middle: once the smoothing has caught up, each move turns
    // the aim by its share of sensitivity x 10 degrees per inch.
    glm::vec2 at = pixel({0, -1});
    down(at);
    at.y += s.height / 100.0f;  // a tenth of a unit starts the aim
    move(at);
    ASSERT_EQ(story(), "aim");
    const float toward = b.objectPos.x > 0 ? -1.0f : 1.0f;
    const float stepPixels = 0.02f * s.dpi / 96;
    float turned = 0;
    for (int i = 0; i < 60; ++i) {
        const float before = b.objectPos.x;
        at.x += toward * stepPixels;
        move(at);
        turned = b.objectPos.x - before;
    }
    const float perInch = b.sensitive * b.shakePerDist * b.speed * 10;
    EXPECT_NEAR(turned, toward * stepPixels / s.dpi * perInch, 0.01f * perInch * stepPixels / s.dpi);

    // Lifted in the cancel zone nothing flies; the next shot is steered onto the centre.
    move(pixel({0, -4}));
    up(pixel({0, -4}));
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_TRUE(control->arrowList.empty());
    shoot();
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_LT(match().currenHitDistance, 0.5f);
}

using AimResize = Match;

TEST_F(AimResize, AWindowResizedMidMatchIsMeasuredAgainAndTheArcherStillHitsTheMiddle) {
    playSingle(0, 0);
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    game::BowMoveControl& b = bow();
    EXPECT_NEAR(b.touchPosFullWidth, 10.0f * 1280 / 720, 1e-3f);

    backend.setScreen({1080, 1080, 200});
    seconds(0.2f);
    EXPECT_NEAR(b.touchPosFullWidth, 10.0f, 1e-3f) << "a square window is as wide as it is high";
    EXPECT_NEAR(b.widthRatio, 108.0f, 1e-2f);
    EXPECT_FLOAT_EQ(b.dpi, 200);
    shoot();
    ASSERT_TRUE(untilStory("waitForAim")) << story();
    EXPECT_LT(match().currenHitDistance, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, AimDrag,
                         ::testing::Values(Screen{1280, 720, 96}, Screen{2400, 1080, 400}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace play_test
