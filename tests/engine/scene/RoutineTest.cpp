/*
 * Starts coroutines on components, runs engine frames and checks in which frame, and at which
 * point of it, each one goes on. Routines record the frame number after a wait, and counters
 * raised and lowered by a local object show when a coroutine's memory is freed. These lists and
 * counters are passed by reference, so they must outlive the routines that use them. The lambda
 * routines take their data as parameters and not as captures, because captures live in the lambda
 * object, which may be gone when the routine resumes.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneTestSupport.h"
#include "engine/scene/Routine.h"

namespace {

using eng::GameObject;
using eng::NextFrame;
using eng::Routine;
using eng::RoutineHandle;
using scene_test::Lines;

class Host : public eng::Component {};

// The count is 0 until the first tick, so a mark of 0 means that the code ran inside
// StartCoroutine, before any frame.
std::uint64_t frame() {
    return eng::Engine::current().time().frameCount();
}

// Counts the routine frames alive, to see that stopped ones are freed.
struct Alive {
    explicit Alive(int& n) : n_(n) { ++n_; }
    ~Alive() { --n_; }
    // A copy would lower the count when destroyed without ever having raised it.
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
    int& n_;
};

// The tag is taken by value so that the coroutine keeps its own copy across waits. With times 3,
// started in frame 0, the marks are 0, 1 and 2, then the end mark in frame 3.
Routine marks(Lines& out, std::string tag, int times) {
    for (int i = 0; i < times; ++i) {
        out.push_back(tag + std::to_string(frame()));
        co_await NextFrame{};
    }
    out.push_back(tag + "end" + std::to_string(frame()));
}

// Has no end of its own, so its local Alive goes away only when the coroutine is destroyed from
// outside. The increment follows the wait, so the first run inside StartCoroutine is not counted
// as a resume.
Routine forever(int& alive, int& resumes) {
    Alive a(alive);
    for (;;) {
        co_await NextFrame{};
        ++resumes;
    }
}

class Routines : public scene_test::SceneTest {
protected:
    // Each call makes a new object, so switching one host off does not touch the routines of
    // another.
    Host& host(const std::string& name = "Host") { return GameObject::Create(name).AddComponent<Host>(); }
};

TEST_F(Routines, TheyResumeAfterUpdateAndAtTheEndOfTheFrameAsAsked) {
    auto& o = recorded("X");
    log.withUpdates = true;
    auto& h = o.AddComponent<Host>();
    // Gets the creation and start lines out of the way, so that the log holds only what repeats in
    // each frame.
    frames(1);
    log.take();
    auto phases = [](scene_test::HookLog& l) -> Routine {
        for (int i = 0; i < 2; ++i) {
            co_await NextFrame{};
            l.add("routine");
            co_await eng::WaitForEndOfFrame{};
            l.add("end of frame");
        }
    };
    // Adds nothing to the log yet, because the routine begins with a wait. After that, NextFrame
    // brings it back between update and late update, and WaitForEndOfFrame after late update of
    // the same frame.
    h.StartCoroutine(phases(log));
    frames(2);
    EXPECT_EQ(log.take(), (Lines{"X:update", "routine", "X:late", "end of frame", "X:update", "routine",
                                 "X:late", "end of frame"}));
}

TEST_F(Routines, ARoutineRunsAtOnceToItsFirstWaitThenOncePerFrame) {
    Lines out;
    RoutineHandle r = host().StartCoroutine(marks(out, "f", 3));
    EXPECT_EQ(out, (Lines{"f0"}));
    EXPECT_TRUE(r.running());
    frames(3);
    EXPECT_EQ(out, (Lines{"f0", "f1", "f2", "fend3"}));
    EXPECT_FALSE(r.running());
    // A finished routine must also leave the engine's list, not merely stop running.
    EXPECT_EQ(engine.routines().count(), 0u);
}

// The expected frame is the wait divided by the time that passes per frame. Game time advances by
// dt times timeScale: 1 second at 0.25 takes 4 frames, or 2 at double speed. Real time ignores the
// scale, so it stays at 4.
struct TimedCase {
    const char* name;
    float timeScale;
    float dt;
    bool realTime;
    float seconds;
    int resumesInFrame;  // 0: not within 40 frames
};

class TimedWaits : public Routines, public ::testing::WithParamInterface<TimedCase> {};

// Writes only after the wait, and even a wait of zero lasts one frame, so at can use 0 to mean
// that the routine is still waiting.
Routine waitThenMark(bool realTime, float seconds, std::uint64_t& at) {
    if (realTime)
        co_await eng::WaitForSecondsRealtime(seconds);
    else
        co_await eng::WaitForSeconds(seconds);
    at = frame();
}

TEST_P(TimedWaits, ResumeInTheFirstFrameTheTimeHasPassed) {
    const TimedCase& c = GetParam();
    engine.time().setTimeScale(c.timeScale);
    std::uint64_t at = 0;
    host().StartCoroutine(waitThenMark(c.realTime, c.seconds, at));
    // Stops at the first frame in which the routine went on. The limit lies above the longest
    // expected wait, 30 frames, and ends the loop for the frozen clock, which would otherwise run
    // forever.
    for (int i = 0; i < 40 && at == 0; ++i)
        engine.tick(c.dt);
    EXPECT_EQ(at, static_cast<std::uint64_t>(c.resumesInFrame));
}

// The row with 1/60 guards against rounding: that step is not exact in binary, and thirty of them
// must still count as half a second and not slip to frame 31. Zero and negative waits both end in
// frame 1.
INSTANTIATE_TEST_SUITE_P(Scene, TimedWaits,
                         ::testing::Values(TimedCase{"GameSeconds", 1, 0.25f, false, 1, 4},
                                           TimedCase{"GameSecondsAtDouble", 2, 0.25f, false, 1, 2},
                                           TimedCase{"GameSecondsFrozen", 0, 0.25f, false, 1, 0},
                                           TimedCase{"RealSecondsFrozenGame", 0, 0.25f, true, 1, 4},
                                           TimedCase{"RealSecondsAtDouble", 2, 0.25f, true, 1, 4},
                                           TimedCase{"SixtyFramesMakeASecond", 1, 1.0f / 60, false, 0.5f, 30},
                                           TimedCase{"ZeroStillWaitsAFrame", 1, 0.25f, false, 0, 1},
                                           TimedCase{"NegativeCountsAsZero", 1, 0.25f, true, -3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, ConditionsAreAskedAtOnceThenEveryFrame) {
    bool open = false;
    int asked = 0;
    // readyAt starts at 99 because its expected result is 0, which could not be told from a
    // variable that was never written.
    std::uint64_t untilAt = 0, whileAt = 0, readyAt = 99;
    auto until = [](bool& flag, int& n, std::uint64_t& at) -> Routine {
        co_await eng::WaitUntil([&] {
            ++n;
            return flag;
        });
        at = frame();
    };
    auto whileShut = [](bool& flag, std::uint64_t& at) -> Routine {
        co_await eng::WaitWhile([&] { return !flag; });
        at = frame();
    };
    auto ready = [](std::uint64_t& at) -> Routine {
        co_await eng::WaitUntil([] { return true; });
        at = frame();
    };
    auto& h = host();
    h.StartCoroutine(until(open, asked, untilAt));
    h.StartCoroutine(whileShut(open, whileAt));
    h.StartCoroutine(ready(readyAt));
    EXPECT_EQ(readyAt, 0u) << "a condition already true does not wait";
    frames(3);
    // One question when the routine starts and one in each of the 3 frames.
    EXPECT_EQ(asked, 4);
    // Changed between frames, so both routines notice it in frame 4, the next time they ask.
    open = true;
    frames(1);
    EXPECT_EQ(untilAt, 4u);
    EXPECT_EQ(whileAt, 4u);
}

// Has nothing to do with coroutines; isDone() alone must be enough to make it awaitable.
struct Op {
    bool done = false;
    bool isDone() const { return done; }
};

TEST_F(Routines, AnythingWithIsDoneCanBeAwaited) {
    Op op;
    auto shared = std::make_shared<Op>();
    std::uint64_t byRef = 0, byPointer = 0, byNull = 99;
    auto waitRef = [](Op& o, std::uint64_t& at) -> Routine {
        co_await o;
        at = frame();
    };
    // The pointer is taken by value, so the routine shares ownership of the operation while it
    // waits.
    auto waitPtr = [](std::shared_ptr<Op> o, std::uint64_t& at) -> Routine {
        co_await o;
        at = frame();
    };
    auto& h = host();
    h.StartCoroutine(waitRef(op, byRef));
    h.StartCoroutine(waitPtr(shared, byPointer));
    h.StartCoroutine(waitPtr(nullptr, byNull));
    EXPECT_EQ(byNull, 0u) << "nothing to wait for";
    frames(2);
    op.done = true;
    frames(1);
    EXPECT_EQ(byRef, 3u);
    // The two operations are independent: finishing op must not wake the routine that waits for
    // shared.
    EXPECT_EQ(byPointer, 0u);
    shared->done = true;
    frames(1);
    EXPECT_EQ(byPointer, 4u);
}

TEST_F(Routines, AWaitForAnotherRoutineEndsWhenThatOneEndsOrIsStopped) {
    Lines out;
    auto outer = [](Lines& o) -> Routine {
        // The outer routine goes on in the same frame in which the inner one ends, frame 2,
        // without losing another frame.
        co_await marks(o, "inner", 2);  // started here, on the same component
        o.push_back("outer" + std::to_string(frame()));
    };
    auto& h = host();
    h.StartCoroutine(outer(out));
    frames(3);
    EXPECT_EQ(out, (Lines{"inner0", "inner1", "innerend2", "outer2"}));

    int alive = 0, resumes = 0;
    RoutineHandle endless = h.StartCoroutine(forever(alive, resumes));
    auto waiter = [](RoutineHandle other, Lines& o) -> Routine {
        co_await other;
        o.push_back("waited" + std::to_string(frame()));
    };
    out.clear();
    h.StartCoroutine(waiter(endless, out));
    frames(2);
    EXPECT_TRUE(out.empty());
    // The waiter is not resumed from inside this call. Five frames have run by now, and it goes on
    // in the next one, hence "waited6".
    h.StopCoroutine(endless);
    EXPECT_EQ(alive, 0) << "the stopped routine's frame is freed at once";
    frames(1);
    EXPECT_EQ(out, (Lines{"waited6"}));
}

TEST_F(Routines, StoppingFreesTheirFrames) {
    int alive = 0, resumes = 0;
    auto& h = host();
    RoutineHandle one = h.StartCoroutine(forever(alive, resumes));
    h.StartCoroutine(forever(alive, resumes));
    h.StartCoroutine(forever(alive, resumes));
    frames(1);
    EXPECT_EQ(alive, 3);
    // Only the routine behind this handle ends; the other two on the same component keep running.
    h.StopCoroutine(one);
    h.StopCoroutine(one);  // stopping what has ended is nothing
    EXPECT_FALSE(one.running());
    EXPECT_EQ(alive, 2);
    h.StopAllCoroutines();
    EXPECT_EQ(alive, 0);
    // Reset so that a single resume after the stop would show.
    resumes = 0;
    frames(2);
    EXPECT_EQ(resumes, 0);
    // A routine never started frees its frame too.
    { Routine unused = forever(alive, resumes); }
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, DeactivationStopsThemAndDisablingDoesNot) {
    int alive = 0, resumes = 0;
    auto& o = recorded("Owner");
    auto& h = o.AddComponent<Host>();
    h.StartCoroutine(forever(alive, resumes));
    h.setEnabled(false);
    frames(2);
    EXPECT_EQ(resumes, 2) << "a disabled component keeps its routines";
    h.setEnabled(true);
    log.take();

    o.SetActive(false);
    // Only the recorder logs here. The point is that the routine is gone as soon as SetActive
    // returns, without waiting for a frame.
    EXPECT_EQ(log.take(), (Lines{"Owner:disable"}));
    EXPECT_EQ(alive, 0);
    o.SetActive(true);
    frames(2);
    EXPECT_EQ(resumes, 2) << "reactivation does not bring them back";
    // An inactive object refuses new routines with an exception, and the refused routine must not
    // leave its counter raised.
    EXPECT_THROW(
        {
            o.SetActive(false);
            h.StartCoroutine(forever(alive, resumes));
        },
        std::logic_error);
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, DestroyingTheComponentEndsThem) {
    int alive = 0, resumes = 0;
    auto& h = host();
    h.StartCoroutine(forever(alive, resumes));
    h.StartCoroutine(forever(alive, resumes));
    eng::Destroy(h);
    // The checks come after a full frame, so they ask only that the routines are gone by then, not
    // at the moment of the Destroy call.
    frames(1);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(Routines, ARoutineStartedOnAnotherComponentBelongsToIt) {
    int alive = 0, resumes = 0;
    auto& starter = host("Starter");
    auto& other = host("Other");
    RoutineHandle r;
    auto& trigger = GameObject::Create("Trigger").AddComponent<Host>();
    // Runs to its end without waiting, so the handle r is already filled when StartCoroutine
    // returns.
    auto start = [](Host& on, RoutineHandle& out, int& a, int& n) -> Routine {
        out = on.StartCoroutine(forever(a, n));
        co_return;
    };
    trigger.StartCoroutine(start(other, r, alive, resumes));
    // A handle can be stopped only through the component that owns the routine; another one gets
    // an exception, and the routine runs on.
    EXPECT_THROW(starter.StopCoroutine(r), std::invalid_argument);
    // Neither the object whose routine made the call nor an unrelated one has a hold on the new
    // routine, so it still resumes once. Only switching off Other ends it.
    trigger.gameObject().SetActive(false);
    starter.gameObject().SetActive(false);
    frames(1);
    EXPECT_EQ(resumes, 1);
    other.gameObject().SetActive(false);
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, ARoutineCanEndItsOwnObjectAndFinishesItsStepFirst) {
    Lines out;
    auto selfStop = [](Host& h, Lines& o) -> Routine {
        co_await NextFrame{};
        // This stops the routine while its own body is running. Its memory has to stay until the
        // next wait, since the line after this one still uses the parameter o; at that wait it
        // ends for good.
        h.gameObject().SetActive(false);
        o.push_back("still here");
        co_await NextFrame{};
        o.push_back("never");
    };
    auto& h = host();
    RoutineHandle r = h.StartCoroutine(selfStop(h, out));
    frames(3);
    EXPECT_EQ(out, (Lines{"still here"}));
    EXPECT_FALSE(r.running());
}

TEST_F(Routines, AThrowingRoutineIsLoggedAndEndsAlone) {
    auto boom = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    };
    auto badCondition = []() -> Routine {
        co_await eng::WaitUntil([]() -> bool { throw std::runtime_error("condition broke"); });
    };
    // Not a number can never be reached by a clock, so the wait is refused with an error instead
    // of hanging.
    auto badSeconds = []() -> Routine { co_await eng::WaitForSeconds(std::nanf("")); };
    int alive = 0, resumes = 0;
    auto& h = GameObject::Create("Troubled").AddComponent<Host>();
    h.StartCoroutine(boom());
    h.StartCoroutine(badSeconds());
    h.StartCoroutine(forever(alive, resumes));
    // The bad seconds fail as soon as that routine starts, while the first routine throws only in
    // frame 1. This is why the "finite" error is logged first although its routine was started
    // second.
    frames(2);
    h.StartCoroutine(badCondition());
    frames(1);
    // Resumed in all 3 frames: failures of other routines on the same component do not disturb
    // this one.
    EXPECT_EQ(resumes, 3);
    ASSERT_EQ(errors.lines.size(), 3u);
    EXPECT_NE(errors.lines[0].find("finite"), std::string::npos);
    EXPECT_NE(errors.lines[1].find("routine of 'Troubled' failed: routine broke"), std::string::npos);
    EXPECT_NE(errors.lines[2].find("condition broke"), std::string::npos);
    EXPECT_EQ(engine.routines().count(), 1u);
    h.StopAllCoroutines();  // its counters live in this test
    EXPECT_EQ(alive, 0);
}

}  // namespace
