// Where playback stands in each wrap mode, and which keyframe events each step passes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ClipPlayhead.h"

namespace {

using eng::AnimWrap;
using eng::ClipPlayhead;
using Names = std::vector<std::string>;

// One second, with events at its start, middle and end.
const eng::AnimationClip& clip() {
    // Built on the first call and shared by the tests here. Its own wrap is Loop, but start() is
    // handed the wrap to play with, so the one clip serves each mode.
    static const eng::AnimationClip c("beat", 1, AnimWrap::Loop, {},
                                      {{0, "start", {}}, {0.5f, "mid", {}}, {1, "end", {}}});
    return c;
}

// Advances before it collects, so the names are those passed by the step just made, in the order
// forEachEvent visits them.
Names step(ClipPlayhead& head, double dt) {
    head.advance(dt);
    Names fired;
    head.forEachEvent([&](const eng::AnimationEvent& e) {
        fired.push_back(e.operation);
        return true;
    });
    return fired;
}

// The events of n steps of dt each, step by step.
std::vector<Names> steps(ClipPlayhead& head, int n, double dt) {
    std::vector<Names> out;
    for (int i = 0; i < n; ++i)
        out.push_back(step(head, dt));
    return out;
}

TEST(ClipPlayhead, MapsPlayedTimeIntoTheClipByWrapMode) {
    struct Case {
        AnimWrap wrap;
        double played;
        float clipTime;
    };
    // PingPong at 1.25 is 0.25 past the turn, so it stands at 1 - 0.25 = 0.75; at 2.25 a full trip
    // of 2 s is over and it is 0.25 into the next. Loop at exactly 2.0 is at the start of a pass,
    // not at the end of one.
    const Case cases[] = {
        {AnimWrap::Once, 0.25, 0.25f},       {AnimWrap::Once, 1.25, 1.0f},
        {AnimWrap::ClampForever, 7.5, 1.0f}, {AnimWrap::Loop, 1.25, 0.25f},
        {AnimWrap::Loop, 2.0, 0.0f},         {AnimWrap::PingPong, 0.75, 0.75f},
        {AnimWrap::PingPong, 1.25, 0.75f},   {AnimWrap::PingPong, 2.25, 0.25f},
    };
    for (const Case& c : cases) {
        ClipPlayhead head;
        head.start(clip(), c.wrap, c.played);
        EXPECT_FLOAT_EQ(head.clipTime(), c.clipTime)
            << "wrap " << static_cast<int>(c.wrap) << " at " << c.played;
    }
}

TEST(ClipPlayhead, FramesLandingOnKeysFireEachEventOncePerLoop) {
    ClipPlayhead head;
    head.start(clip(), AnimWrap::Loop, 0);
    // The fourth step lands on 1.0, which is both the end of one pass and the start of the next,
    // so it fires both events and the fifth step must not fire "start" again.
    const std::vector<Names> expected = {{"start"}, {"mid"}, {}, {"end", "start"},
                                         {},        {"mid"}, {}, {"end", "start"}};
    EXPECT_EQ(steps(head, 8, 0.25), expected);
}

TEST(ClipPlayhead, OneBigStepFiresEveryLoopItCrosses) {
    ClipPlayhead head;
    head.start(clip(), AnimWrap::Loop, 0);
    // 2.6 s is two whole passes of three events and then 0.6 s, which takes in "start" and "mid":
    // eight names in playing order.
    EXPECT_EQ(step(head, 2.6), (Names{"start", "mid", "end", "start", "mid", "end", "start", "mid"}));
    EXPECT_EQ(step(head, 0.1), Names{});
    EXPECT_FLOAT_EQ(head.clipTime(), 0.7f);
}

TEST(ClipPlayhead, PingPongFiresOnTheWayBackAndTurningPointsOnce) {
    ClipPlayhead head;
    head.start(clip(), AnimWrap::PingPong, 0);
    // The steps land on 0.5, 1, 1.5, 2, 2.5 and 3 s. A turning point is one moment shared by both
    // directions, so "end" at 1 s and "start" at 2 s come once, unlike the pair at a loop's seam.
    const std::vector<Names> expected = {{"start", "mid"}, {"end"}, {"mid"}, {"start"}, {"mid"}, {"end"}};
    EXPECT_EQ(steps(head, 6, 0.5), expected);
}

TEST(ClipPlayhead, OnceAndClampForeverFireNothingPastTheEnd) {
    for (AnimWrap wrap : {AnimWrap::Once, AnimWrap::ClampForever}) {
        ClipPlayhead head;
        head.start(clip(), wrap, 0);
        EXPECT_EQ(step(head, 5), (Names{"start", "mid", "end"}));
        EXPECT_TRUE(head.reachedEnd());
        EXPECT_EQ(step(head, 1), Names{});
    }
}

TEST(ClipPlayhead, AJumpTakesInItsOwnMomentAndSkipsWhatLiesBetween) {
    ClipPlayhead head;
    head.start(clip(), AnimWrap::Once, 0);
    EXPECT_EQ(step(head, 0.1), Names{"start"});
    head.jump(0.5);
    // A step of zero is enough to fire the event at the place jumped to; the second one finds it
    // already spent.
    EXPECT_EQ(step(head, 0), Names{"mid"});
    EXPECT_EQ(step(head, 0), Names{});
}

TEST(ClipPlayhead, AHugeDeltaOverATinyLoopIsCapped) {
    const eng::AnimationClip tiny("tiny", 0.001f, AnimWrap::Loop, {}, {{0, "tick", {}}});
    ClipPlayhead head;
    head.start(tiny, AnimWrap::Loop, 0);
    // 1000 s over a 0.001 s loop would be a million passes. The bounds leave one event of slack on
    // either side of the cap.
    const auto fired = step(head, 1000);
    EXPECT_GE(fired.size(), static_cast<std::size_t>(ClipPlayhead::kMaxPasses - 1));
    EXPECT_LE(fired.size(), static_cast<std::size_t>(ClipPlayhead::kMaxPasses + 1));
}

}  // namespace
