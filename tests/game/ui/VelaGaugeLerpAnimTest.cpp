// The easing gauges: the first target at once, later ones eased over real frames and snapped
// once close, the effect replayed, fills and scales written past the easing, and bad values.

#include "game/ui/VelaGaugeLerpAnim.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/vec3.hpp>

#include "CounterFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace ui_test {
namespace {

using game::VelaGaugeLerpAnim;
using game::VelaGaugeLerpScaleAnim;

// Follows a gauge's shown value frame by frame while it eases towards its target. The fixture puts
// a fill gauge on a filled image and gives it an effect object whose enables are counted, which
// tells a target that is merely shown from one that replays the effect. Val sets the target, the
// frames move the image towards it, and FillAmount writes the image directly while the target
// stays. The first Val after enabling goes straight to the image, so tests that want easing write
// one value beforehand.
class Gauges : public CounterTest {
protected:
    Gauges() {
        bar = &image("Bar", *root, {300, 20});
        bar->type = eng::ImageType::Filled;
        // Off while the effect is assigned: enabling hides the effect, so the field must be set
        // before the gauge is enabled.
        bar->gameObject().SetActive(false);
        fill = &bar->gameObject().AddComponent<VelaGaugeLerpAnim>();
        change = &effect("Change");
        fill->effectObject = &change->gameObject();
        bar->gameObject().SetActive(true);
        change->enables = 0;
    }

    eng::UIImage* bar = nullptr;
    VelaGaugeLerpAnim* fill = nullptr;
    EnableProbe* change = nullptr;
};

TEST_F(Gauges, TheFirstTargetShowsAtOnceAndLaterOnesEaseThere) {
    EXPECT_FALSE(change->gameObject().activeSelf()) << "enabling hides the effect";
    fill->Val(0.2f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.2f);
    EXPECT_EQ(change->enables, 0);
    frames(1, 1.0f / 60);

    fill->Val(0.9f);
    EXPECT_EQ(change->enables, 1);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.2f) << "eased, not set";
    float before = bar->fillAmount;
    int framesToArrive = 0;
    // An exact comparison can end the loop because the snap puts the target itself into the fill;
    // the limit of 2000 ends it if the fill does not arrive.
    while (bar->fillAmount != 0.9f && framesToArrive < 2000) {
        engine.tick(1.0f / 60);
        ++framesToArrive;
        const float smooth = engine.time().smoothDeltaTime();
        if (bar->fillAmount != 0.9f) {
            // A frame covers half the gap times the smoothed frame time. From 0.2 towards 0.9 at
            // 1/60 s that is 0.7 / 120, about 0.0058. The gap shrinks by 1/120 a frame, so it
            // falls from 0.7 to under 0.01 after some 510 frames.
            EXPECT_NEAR(bar->fillAmount, before + (0.9f - before) * smooth * 0.5f, 1e-5);
            EXPECT_GE(0.9f - before, 0.01f) << "a gap under 0.01 snaps";
        }
        before = bar->fillAmount;
    }
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.9f);
    EXPECT_GT(framesToArrive, 100) << "half the gap's share a second: a slow glide";
    EXPECT_LT(framesToArrive, 2000);
}

// Each case: shown, target; whether the next frame lands exactly on the target.
TEST_F(Gauges, AGapUnderAHundredthSnapsAtOnce) {
    struct Case {
        float shown, target;
        bool snaps;
    };
    // The gap counts in both directions: 0.5 to 0.4905 is 0.0095 downwards and snaps, while 0.2 to
    // 0.215 is 0.015 and is eased.
    const Case cases[] = {
        {0.2f, 0.205f, true},
        {0.5f, 0.4905f, true},
        {0.2f, 0.215f, false},
        {1.0f, 0.0f, false},
    };
    // Uses up the immediate first target, so that the targets in the loop are eased.
    fill->Val(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        fill->FillAmount(c.shown);
        fill->Val(c.target);
        frames(1, 1.0f / 60);
        EXPECT_EQ(bar->fillAmount == c.target, c.snaps) << bar->fillAmount;
    }
}

TEST_F(Gauges, WritingTheFillSkipsTheEasingAndAfterDisablingTheTargetIsImmediateAgain) {
    fill->Val(0.5f);
    // Only the image is written here; the target stays 0.5, which is why the next frame moves the
    // fill back down.
    fill->FillAmount(1.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    frames(1, 1.0f / 60);
    EXPECT_LT(bar->fillAmount, 1.0f) << "and eases back towards the target";
    EXPECT_GT(bar->fillAmount, 0.5f);

    fill->setEnabled(false);
    fill->setEnabled(true);
    fill->Val(0.1f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.1f);
    EXPECT_EQ(change->enables, 0);
}

TEST_F(Gauges, AFrozenGameHoldsTheEasing) {
    fill->Val(0);
    fill->Val(1);
    engine.time().setTimeScale(0);
    // The smoothed frame time may take a while to fall to zero after the freeze, so the held fill
    // is read only after 200 frames.
    frames(200, 1.0f / 60);
    engine.tick(1.0f / 60);
    const float held = bar->fillAmount;
    frames(10, 1.0f / 60);
    EXPECT_LT(held, 1.0f);
    EXPECT_FLOAT_EQ(bar->fillAmount, held);
}

TEST_F(Gauges, ValuesThatAreNotNumbersAreRefused) {
    fill->Val(0.3f);
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    for (float v : bad) {
        EXPECT_THROW(fill->Val(v), std::invalid_argument);
        EXPECT_THROW(fill->FillAmount(v), std::invalid_argument);
    }
    // A refused value must leave both the target and the fill as they were.
    EXPECT_FLOAT_EQ(fill->Val(), 0.3f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.3f);
    auto& scale = bar->gameObject().AddComponent<VelaGaugeLerpScaleAnim>();
    EXPECT_THROW(scale.Val(bad[0]), std::invalid_argument);
    EXPECT_FALSE(scale.isStarted);
}

TEST_F(Gauges, AGaugeWithoutAnImageDoesNothing) {
    auto& o = eng::GameObject::Create("Bare", root->transform());
    auto& bare = o.AddComponent<VelaGaugeLerpAnim>();
    bare.Val(0.4f);
    bare.Val(0.8f);
    frames(3, 1.0f / 60);
    EXPECT_EQ(bare.FillAmount(), 0.0f);
}

// Each case: the axes chosen and the scale shown for 0.25.
TEST_F(Gauges, TheScaleGaugeShowsTheValueOnItsAxes) {
    struct Case {
        bool x, y, z;
        glm::vec3 scale;
    };
    const Case cases[] = {
        {true, false, false, {0.25f, 1, 1}},
        {false, true, false, {1, 0.25f, 1}},
        {true, true, true, {0.25f, 0.25f, 0.25f}},
        {false, false, false, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        auto& img = image("Scaled", *root, {100, 100});
        img.gameObject().SetActive(false);
        auto& g = img.gameObject().AddComponent<VelaGaugeLerpScaleAnim>();
        g.x = c.x;
        g.y = c.y;
        g.z = c.z;
        img.gameObject().SetActive(true);
        g.Val(0.25f);
        EXPECT_EQ(img.transform().localScale(), c.scale);
        // Holds for the last case too, where no axis is chosen and the scale stays 1, so the value
        // is not read back from the scale.
        EXPECT_FLOAT_EQ(g.FillAmount(), 0.25f);
        eng::Destroy(img.gameObject());
    }
}

TEST_F(Gauges, TheScaleGaugeEasesAndLeavesTheScaleAloneOnceThere) {
    auto& img = image("Scaled", *root, {100, 100});
    auto& g = img.gameObject().AddComponent<VelaGaugeLerpScaleAnim>();
    auto& e = effect("Pulse");
    g.effectObject = &e.gameObject();
    e.enables = 0;
    g.Val(0);
    EXPECT_EQ(e.enables, 0);
    g.Val(1);
    EXPECT_EQ(e.enables, 1) << "replayed on the later target";
    frames(1, 1.0f / 60);
    EXPECT_GT(img.transform().localScale().x, 0.0f);
    EXPECT_LT(img.transform().localScale().x, 1.0f);
    frames(2000, 1.0f / 60);
    EXPECT_EQ(img.transform().localScale().x, 1.0f);
    // Arrived: a scale set from outside stays.
    img.transform().setLocalScale({3, 3, 3});
    frames(5, 1.0f / 60);
    EXPECT_EQ(img.transform().localScale(), glm::vec3(3, 3, 3));
}

}  // namespace
}  // namespace ui_test
