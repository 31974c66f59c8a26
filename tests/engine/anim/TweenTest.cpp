// Eases, and tweens of real Transforms: loops, delays, clocks, paths, kills and lost targets.

#include <cmath>

#include "AnimTestSupport.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Euler.h"
#include "engine/ui/RectTransform.h"

namespace anim_test {
namespace {

using eng::Ease;
using eng::Tween;
using eng::TweenLoop;

TEST(Ease, EndpointsAndMidpoints) {
    struct Case {
        Ease ease;
        float mid;
    };
    // The usual values at t = 0.5 of each shape.
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InSine, 0.292893f},     {Ease::OutSine, 0.707107f},
        {Ease::InOutSine, 0.5f},    {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::easeName(c.ease));
        EXPECT_NEAR(eng::ease(c.ease, 0), 0.0f, 1e-6f);
        EXPECT_NEAR(eng::ease(c.ease, 0.5f), c.mid, 1e-5f);
        EXPECT_NEAR(eng::ease(c.ease, 1), 1.0f, 1e-6f);
        // Each name must lead back to the same ease, so two eases cannot share a name.
        EXPECT_EQ(eng::easeFromName(eng::easeName(c.ease)), c.ease);
    }
    EXPECT_FLOAT_EQ(eng::ease(Ease::InQuad, 2), 1.0f);  // outside [0, 1]: the nearer end
    // Names match by exact case, and an unknown one gives nullopt instead of a fallback ease.
    EXPECT_EQ(eng::easeFromName("inquad"), std::nullopt);
}

class TweenTest : public AnimTest {};

TEST_F(TweenTest, AMoveFollowsItsEaseFromWhereTheObjectIs) {
    auto& o = eng::GameObject::Create("Cam");
    o.transform().setLocalPosition({2, 0, 0});
    // The vector is a target, not an offset: moving by 6 would put x at 3.5 at the halfway check.
    Tween::Move(o.transform(), {6, 0, 0}, 1, {.ease = Ease::InQuad});
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 3.0f);  // 2 + 4 × 0.25
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 6.0f);
    EXPECT_FALSE(Tween::IsTweening(o.transform()));
}

TEST_F(TweenTest, PingPongLoopsGoThereAndBackThenComplete) {
    auto& o = eng::GameObject::Create("Hover");
    int completed = 0;
    // Each one-way leg counts as a loop, so two loops of 1 s take 2 s and finish back at the
    // start, not at the target.
    auto h = Tween::Move(o.transform(), {10, 0, 0}, 1,
                         {.loops = 2, .loop = TweenLoop::PingPong, .onComplete = [&] { ++completed; }});
    const float expected[] = {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0};
    for (float x : expected) {
        // Checked before each frame, so the tween has to stay alive through seven frames and end
        // on the eighth, neither sooner nor later.
        ASSERT_TRUE(h.isActive());
        frames(1, 0.25f);
        EXPECT_FLOAT_EQ(o.transform().localPosition().x, x);
    }
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RestartLoopsForEverUntilKilledByTarget) {
    auto& o = eng::GameObject::Create("Spin");
    // A loop count of -1 never completes, so only a kill or the loss of the target ends these two
    // tweens.
    Tween::Scale(o.transform(), {3, 3, 3}, 1, {.loops = -1});
    Tween::RotateEuler(o.transform(), {0, 90, 0}, 1, {.loops = -1});
    frames(6, 0.25f);  // 1.5 loops
    // Halfway through the second loop: 1 + (3 - 1) × 0.5 = 2. A restarted loop begins again from
    // the first scale, not from the 3 it had reached.
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 2.0f);
    // Killing by target ends every tween on that Transform, whatever it drives, and returns how
    // many there were: here the scale and the rotation.
    EXPECT_EQ(Tween::Kill(o.transform()), 2);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 2.0f);  // left where it was
    EXPECT_FALSE(Tween::IsTweening(o.transform()));
}

TEST_F(TweenTest, KillingWithCompleteJumpsToTheEndAndCallsBack) {
    auto& o = eng::GameObject::Create("Cam");
    bool done = false;
    auto h = Tween::Rotate(o.transform(), eng::quatFromEuler({0, 0, 90}), 1,
                           {.space = eng::TweenSpace::World, .delay = 5, .onComplete = [&] { done = true; }});
    // No frame has run and the 5 s delay is still ahead, yet the kill must apply the end rotation
    // and call back before it returns.
    h.Kill(true);
    EXPECT_TRUE(done);
    EXPECT_NEAR(o.transform().eulerAngles().z, 90.0f, 1e-4f);
}

TEST_F(TweenTest, RealTimeTweensRunThroughAPauseAfterTheirDelay) {
    auto& game = eng::GameObject::Create("Game");
    auto& ui = eng::GameObject::Create("Ui");
    Tween::Move(game.transform(), {1, 0, 0}, 1);
    Tween::Move(ui.transform(), {1, 0, 0}, 1, {.delay = 0.5f, .realTime = true});
    // Stops game time only. The tween without realTime stays at 0, while the other spends 0.5 s of
    // its 0.75 s on the delay and the remaining 0.25 s on moving.
    engine.time().setTimeScale(0);
    frames(3, 0.25f);  // 0.25 s past the delay
    EXPECT_FLOAT_EQ(game.transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(ui.transform().localPosition().x, 0.25f);
}

TEST_F(TweenTest, APathAtASpeedStartsOnItsFirstPointAndTurnsBack) {
    auto& o = eng::GameObject::Create("Hover");
    // Well off the path, so the next check shows that a path begins at its own first point and
    // does not travel there from the object's position.
    o.transform().setLocalPosition({9, 9, 9});
    // With speedBased the 1 is units per second, not a duration. The path is 2 units long, so one
    // leg takes 2 s.
    Tween::Path(o.transform(), {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 1,
                {.loops = -1, .loop = TweenLoop::PingPong, .speedBased = true});
    frames(1, 0.5f);
    EXPECT_EQ(o.transform().localPosition(), glm::vec3(0.5f, 0, 0));
    // 1.5 s in all: one unit along x to the corner, then half a unit up. Distance is measured
    // along the path, so the corner does not change the speed.
    frames(2, 0.5f);
    EXPECT_EQ(o.transform().localPosition(), glm::vec3(1, 0.5f, 0));
    // The position equals the one checked before, this time reached on the way back: 2.5 s is the
    // 2 units out and 0.5 in return.
    frames(2, 0.5f);  // at the end after 2 s, then half a unit back
    EXPECT_EQ(o.transform().localPosition(), glm::vec3(1, 0.5f, 0));
}

// Anchored moves and paths go by a UI rect's anchored position (and the local z), leaving the
// Transform's own x and y alone; an object without a rect moves by its local position.
TEST_F(TweenTest, AnchoredTweensMoveTheRectOrElseTheLocalPosition) {
    auto& ui = eng::GameObject::Create("Badge");
    auto& rect = ui.AddComponent<eng::RectTransform>();
    rect.anchoredPosition = {10, 20};
    ui.transform().setLocalPosition({1, 2, 3});
    Tween::Move(ui.transform(), {30, 40, 5}, 1, {.space = eng::TweenSpace::Anchored});
    frames(1, 0.5f);
    // Halfway from (10, 20) to (30, 40). The z of the target goes to the Transform instead, from 3
    // to 4 on its way to 5.
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(20, 30));
    EXPECT_EQ(ui.transform().localPosition(), glm::vec3(1, 2, 4));
    // Reading a position in Anchored space mixes the two in the same way: x and y from the rect, z
    // from the Transform.
    EXPECT_EQ(eng::tweenPosition(ui.transform(), eng::TweenSpace::Anchored), glm::vec3(20, 30, 4));

    auto& plain = eng::GameObject::Create("Plain");
    Tween::Path(plain.transform(), {{0, 0, 0}, {2, 0, 0}}, 1, {.space = eng::TweenSpace::Anchored});
    frames(1, 0.5f);
    EXPECT_EQ(plain.transform().localPosition(), glm::vec3(1, 0, 0));
}

TEST_F(TweenTest, ATweenOfADestroyedObjectEndsWithoutItsCallback) {
    auto& o = eng::GameObject::Create("Gone");
    bool called = false;
    auto h = Tween::Move(o.transform(), {1, 1, 1}, 1, {.onComplete = [&] { called = true; }});
    frames(1, 0.25f);
    eng::Destroy(o);
    // Two seconds of frames run well past the tween's 1 s end, so a callback that was merely late
    // would still be caught.
    frames(8, 0.25f);
    EXPECT_FALSE(h.isActive());
    EXPECT_FALSE(called);
    // The dead tween must also leave the list, not just go inactive.
    EXPECT_EQ(animation.tweens().count(), 0u);
}

TEST_F(TweenTest, BadArgumentsAreRefused) {
    auto& t = eng::GameObject::Create("T").transform();
    const float nan = std::nanf("");
    EXPECT_THROW(Tween::Move(t, {nan, 0, 0}, 1), std::invalid_argument);
    EXPECT_THROW(Tween::Move(t, {1, 0, 0}, -1), std::invalid_argument);
    EXPECT_THROW(Tween::Move(t, {1, 0, 0}, 1, {.delay = nan}), std::invalid_argument);
    EXPECT_THROW(Tween::Move(t, {1, 0, 0}, 1, {.loops = 0}), std::invalid_argument);
    // A zero duration is refused together with endless loops, since such a tween could pass any
    // number of loops without time moving on.
    EXPECT_THROW(Tween::Move(t, {1, 0, 0}, 0, {.loops = -1}), std::invalid_argument);
    EXPECT_THROW(Tween::Scale(t, {1, 1, 1}, 1, {.speedBased = true}), std::invalid_argument);
    // A quaternion of all zeros has no length to normalize and so stands for no rotation.
    EXPECT_THROW(Tween::Rotate(t, glm::quat(0, 0, 0, 0), 1), std::invalid_argument);
    EXPECT_THROW(Tween::Path(t, {}, 1), std::invalid_argument);
    // Each refusal has to come before the tween is registered, so that a throw leaves nothing
    // running on the Transform.
    EXPECT_EQ(animation.tweens().count(), 0u);
}

}  // namespace
}  // namespace anim_test
