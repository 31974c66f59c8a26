// The timer: waits and counts on game or real time, one step a frame, and what disabling,
// stopping and reuse do to it.

#include "game/ui/VelaAnimation.h"

#include <limits>
#include <stdexcept>

#include "UiObjectFixture.h"
#include "engine/scene/GameObject.h"

namespace ui_test {
namespace {

using game::VelaAnimation;

// Drives the timer component over controlled frames and records what its handlers are told. The
// tests add timers to an object through the static Add calls, and the handlers append lines to
// heard; frames then moves the engine on, and the lines are compared in order, so an early, late,
// missing or doubled call shows up. Finish lines carry the frame count since SetUp, which makes
// the exact frame part of the expectation. TearDown puts the time scale back to 1 for tests that
// froze it.
class UiTimer : public UiObjects {
protected:
    VelaAnimation::FinishHandler noteFinish() {
        return [this] { heard.push_back("finish at " + std::to_string(frame())); };
    }
    VelaAnimation::IntHandler noteInt() {
        return [this](std::int64_t v) { heard.push_back(std::to_string(v)); };
    }
    VelaAnimation::FloatHandler noteFloat() {
        return [this](float v) { heard.push_back(std::to_string(v)); };
    }
    // Frames since the fixture's start.
    long frame() { return static_cast<long>(engine.time().frameCount()) - startFrame; }
    void SetUp() override { startFrame = static_cast<long>(engine.time().frameCount()); }
    void TearDown() override { engine.time().setTimeScale(1); }

    eng::GameObject& obj = eng::GameObject::Create("Counter");
    Lines heard;
    long startFrame = 0;
    double finishedAt = -1;
};

TEST_F(UiTimer, AWaitOfNoTimeFinishesOnTheNextFrame) {
    VelaAnimation::AddWaitAnim(obj, 0, noteFinish());
    EXPECT_TRUE(heard.empty()) << "not inside the add";
    frames(1);
    EXPECT_EQ(heard, (Lines{"finish at 1"}));
    frames(3);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(obj.GetComponent<VelaAnimation>(), nullptr) << "a finished timer goes";
}

TEST_F(UiTimer, ACountReportsEachStepAndFinishesNoSoonerThanItsDuration) {
    VelaAnimation::AddCountAnim(obj, 0, 100, 4, 1.0f, noteInt(), [this] {
        heard.push_back("finish");
        finishedAt = now();
    });
    const double start = now();
    frames(40, 0.05f);
    EXPECT_EQ(heard, (Lines{"25", "50", "75", "100", "finish"}));
    EXPECT_GE(finishedAt - start, 1.0);
}

TEST_F(UiTimer, CountsFromAValueToItselfReportItOnceAtOnce) {
    VelaAnimation::AddCountAnim(obj, 7, 7, 3, 2.0f, noteInt(), [this] { heard.push_back("finish"); });
    // No frame has run yet: with nothing to count, the value and the finish both come from inside
    // the Add call.
    EXPECT_EQ(heard, (Lines{"7", "finish"}));
    VelaAnimation::AddCountFloatAnim(
        obj, 1.5f, 1.5f, 3, 2.0f, noteFloat(), [this] { heard.push_back("done"); }, false);
    EXPECT_EQ(heard, (Lines{"7", "finish", "1.500000", "done"}));
    frames(50);
    EXPECT_EQ(heard.size(), 4u);
}

// Each case: the steps reported by a count and whether the values truncate toward zero.
TEST_F(UiTimer, IntegerStepsTruncateAndFloatStepsDoNot) {
    struct Case {
        std::int64_t from, to, steps;
        Lines expected;
    };
    // The offset from the start is truncated, not the sum. From 10 to 0 in 3 steps the first
    // offset is -10 * 1 / 3 = -3, which gives 7; from -5 to 5 in 4 it is 10 * 1 / 4 = 2, which
    // gives -3.
    const Case cases[] = {
        {0, 10, 3, {"3", "6", "10"}},
        {10, 0, 3, {"7", "4", "0"}},
        {-5, 5, 4, {"-3", "0", "2", "5"}},
    };
    for (const auto& c : cases) {
        heard.clear();
        VelaAnimation::AddCountAnim(obj, c.from, c.to, c.steps, 0.3f, noteInt(), {});
        frames(30);
        EXPECT_EQ(heard, c.expected) << c.from << " to " << c.to;
    }
    heard.clear();
    VelaAnimation::AddCountFloatAnim(obj, 0, 1, 4, 0.4f, noteFloat(), {}, false);
    frames(30);
    EXPECT_EQ(heard, (Lines{"0.250000", "0.500000", "0.750000", "1.000000"}));
}

TEST_F(UiTimer, OneStepAFrameAtMostWhateverTheFrameTime) {
    VelaAnimation::AddCountAnim(obj, 0, 3, 3, 0.3f, noteInt(), noteFinish());
    frames(1, 5.0f);  // far longer than the whole count
    EXPECT_EQ(heard, (Lines{"1"}));
    frames(2, 5.0f);
    EXPECT_EQ(heard, (Lines{"1", "2", "3", "finish at 3"}));
}

TEST_F(UiTimer, ARealTimeWaitRunsWhileTheGameIsFrozen) {
    // 0.52 s lies between two frame ends, 0.50 and 0.55, so rounding in the summed frame times
    // cannot move the finish off frame 11.
    VelaAnimation::AddWaitAnim(obj, 0.52f, noteFinish(), true);
    engine.time().setTimeScale(0);
    frames(10, 0.05f);  // 0.5 s
    EXPECT_TRUE(heard.empty());
    frames(3, 0.05f);
    EXPECT_EQ(heard, (Lines{"finish at 11"}));
}

TEST_F(UiTimer, SpeedScalesTheElapsedTime) {
    auto& t = VelaAnimation::AddWaitAnim(obj, 0.9f, noteFinish(), true);
    // Each frame of 0.05 s now counts as 0.2 s: 0.8 after four frames is still short of 0.9, and
    // 1.0 after the fifth is past it.
    t.speed = 4;
    frames(6, 0.05f);
    EXPECT_EQ(heard, (Lines{"finish at 5"})) << "1 timer second after 0.25 real ones";
}

TEST_F(UiTimer, DisablingRemovesTimersWithoutTheirFinishUnlessTheyMayStay) {
    auto& keep = eng::GameObject::Create("Kept");
    VelaAnimation::AddWaitAnim(obj, 0.22f, noteFinish(), true, false);
    VelaAnimation::AddWaitAnim(
        keep, 0.22f, [this] { heard.push_back("kept finished"); }, true, true);
    // Two frames at the default 0.05 s use 0.1 s of the wait. The two after enabling bring it to
    // 0.2 s, and the next one, at 0.25 s, passes 0.22.
    frames(2);
    obj.SetActive(false);
    keep.SetActive(false);
    frames(40);  // 2 s disabled: not counted
    EXPECT_EQ(obj.GetComponent<VelaAnimation>(), nullptr);
    ASSERT_NE(keep.GetComponent<VelaAnimation>(), nullptr);
    obj.SetActive(true);
    keep.SetActive(true);
    frames(2);
    EXPECT_TRUE(heard.empty()) << "0.22 s of the wait have not passed while enabled yet";
    frames(2);
    EXPECT_EQ(heard, (Lines{"kept finished"}));
}

TEST_F(UiTimer, TheShortCountFormSurvivesDisablingTheStaticStopCallsNothing) {
    VelaAnimation::AddCountAnim(obj, 0, 2, 2, 0.2f, noteInt(), noteFinish());
    obj.SetActive(false);
    frames(2);
    obj.SetActive(true);
    frames(6);
    EXPECT_EQ(heard.size(), 3u) << "1, 2, finish";

    heard.clear();
    VelaAnimation::AddWaitAnim(obj, 0.1f, noteFinish());
    VelaAnimation::AddCountAnim(obj, 0, 9, 9, 0.9f, noteInt(), noteFinish());
    // Takes both the wait and the count off the object without calling their finish, unlike Stop
    // on a timer itself, which does call it.
    VelaAnimation::Stop(obj);
    frames(30);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(obj.GetComponents<VelaAnimation>().empty());
    VelaAnimation::Stop(obj);  // nothing left: nothing happens
}

TEST_F(UiTimer, StopFinishesOnceAndOverwriteReusesTheTimer) {
    auto& t = VelaAnimation::AddWaitAnim(obj, 10, noteFinish());
    t.Stop();
    t.Stop();
    EXPECT_EQ(heard, (Lines{"finish at 0"}));

    heard.clear();
    auto& first = VelaAnimation::AddCountAnim(
        obj, 0, 100, 10, 1.0f, false, noteInt(), [this] { heard.push_back("old finish"); }, false, false);
    frames(3);
    // The true after the duration makes the call take over the running timer instead of adding a
    // second one; its steps, handlers and clock are all replaced.
    auto& again =
        VelaAnimation::AddCountAnim(obj, 0, 2, 2, 0.18f, true, noteInt(), noteFinish(), true, false);
    EXPECT_EQ(&again, &first);
    // Drops what the first count reported. The new steps are 0.09 s apart, so they fall on the
    // second and fourth frame from here, which are frames 5 and 7.
    heard.clear();
    frames(10);
    EXPECT_EQ(heard, (Lines{"1", "2", "finish at 7"})) << "started over from the first step, in real time";
}

TEST_F(UiTimer, BadStepsAndDurationsAreRefusedAndAddNothing) {
    EXPECT_THROW(VelaAnimation::AddCountAnim(obj, 0, 10, 0, 1.0f, noteInt(), {}), std::invalid_argument);
    EXPECT_THROW(VelaAnimation::AddCountFloatAnim(obj, 0, 1, -2, 1.0f, noteFloat(), {}, false),
                 std::invalid_argument);
    EXPECT_THROW(VelaAnimation::AddWaitAnim(obj, -1, {}), std::invalid_argument);
    // NaN compares false with every number, so a plain test for a negative duration would let it
    // through.
    EXPECT_THROW(VelaAnimation::AddWaitAnim(obj, std::numeric_limits<float>::quiet_NaN(), {}),
                 std::invalid_argument);
    EXPECT_TRUE(obj.GetComponents<VelaAnimation>().empty());
}

}  // namespace
}  // namespace ui_test
