// The timer label: counting down and up in game time, the exact end with its one event,
// pauses left out, stops, and the formats of the value.

#include "game/ui/VelaTimerNumberAnim.h"

#include <string>
#include <vector>

#include "CounterFixture.h"
#include "engine/scene/GameObject.h"

namespace ui_test {
namespace {

using game::VelaTimerNumberAnim;

class TimerLabel : public CounterTest {
protected:
    TimerLabel() {
        text = &label("Clock", *root, {200, 50}, "");
        // Set up before it is shown, as a template would be.
        text->gameObject().SetActive(false);
        timer = &text->gameObject().AddComponent<VelaTimerNumberAnim>();
        timer->onTimeEnd.OnAction(game::VelaCallback<>::closure([this] { ++ends; }));
    }
    void show(float from, float to, bool floor = false, bool startWithEnable = true) {
        timer->startTime = from;
        timer->finalTime = to;
        timer->floatToFloor = floor;
        timer->startWithEnable = startWithEnable;
        text->gameObject().SetActive(true);
    }
    double now() { return engine.time().time(); }

    eng::Text* text = nullptr;
    VelaTimerNumberAnim* timer = nullptr;
    int ends = 0;
};

TEST_F(TimerLabel, CountingDownWithFloorShowsTheStartForTheFirstSecondAndEndsOnceAtZero) {
    show(10, 0, true);
    EXPECT_EQ(text->text, "10");
    const double started = now();
    for (int i = 0; i < 150; ++i) {
        engine.tick(0.1f);
        const double elapsed = now() - started;
        if (elapsed < 0.999) {
            EXPECT_EQ(text->text, "10") << "at " << elapsed;
        } else if (elapsed > 1.001 && elapsed < 1.999) {
            EXPECT_EQ(text->text, "9") << "at " << elapsed;
        }
        if (elapsed < 9.999) {
            EXPECT_EQ(ends, 0) << "at " << elapsed;
        }
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(text->text, "0");
    EXPECT_FALSE(timer->timerRun);
    EXPECT_TRUE(timer->stopped());
    EXPECT_DOUBLE_EQ(timer->Value(), 0.0);
}

// Each case: from, to, floor, one frame's length, the format; the text at the end is exactly
// the final time however far the last frame went past it, and the value stays there.
TEST_F(TimerLabel, TheEndIsExactlyTheFinalTime) {
    struct Case {
        float from, to;
        bool floor;
        float dt;
        std::string format, last;
    };
    const Case cases[] = {
        {0, 1.5f, false, 0.4f, "0.00", "1.50"},
        {3, 0.25f, false, 0.7f, "0.0", "0.3"},  // 0.25 rounds half away from zero
        {2, 5, true, 0.9f, "", "5"},
        {5, 5, false, 0.1f, "", "5"},  // counts up: done on the first frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        text->gameObject().SetActive(false);
        ends = 0;
        timer->formatString = c.format;
        show(c.from, c.to, c.floor);
        for (int i = 0; i < 20; ++i)
            engine.tick(c.dt);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(text->text, c.last);
        EXPECT_NEAR(timer->Value(), c.to, 1e-4) << "the stop was moved back by the overshoot";
    }
}

TEST_F(TimerLabel, PausesAreLeftOutOfTheTime) {
    timer->formatString = "0.0";
    show(0, 100);
    engine.tick(0.5f);
    engine.tick(0.5f);
    EXPECT_EQ(text->text, "1.0");
    timer->pauseTimer();
    timer->pauseTimer();  // a second pause changes nothing
    for (int i = 0; i < 10; ++i)
        engine.tick(0.2f);
    EXPECT_EQ(text->text, "1.0") << "a paused clock holds";
    EXPECT_NEAR(timer->Value(), 1.0, 1e-6);
    timer->resumeTimer();
    timer->resumeTimer();
    engine.tick(0.5f);
    EXPECT_EQ(text->text, "1.5");

    // A stop closes a pause first; the value stays where it was stopped.
    timer->pauseTimer();
    engine.tick(1.0f);
    timer->stopTimer();
    engine.tick(1.0f);
    timer->stopTimer();
    EXPECT_NEAR(timer->Value(), 1.5, 1e-6);
    timer->UpdateLabel();
    EXPECT_EQ(text->text, "1.5");
    EXPECT_EQ(ends, 0);
}

TEST_F(TimerLabel, AFrozenGameHoldsTheClock) {
    show(30, 0);
    engine.tick(1.0f);
    EXPECT_EQ(text->text, "29");
    engine.time().setTimeScale(0);
    for (int i = 0; i < 10; ++i)
        engine.tick(1.0f);
    EXPECT_EQ(text->text, "29");
    engine.time().setTimeScale(2);
    engine.tick(1.0f);
    EXPECT_EQ(text->text, "27");
}

TEST_F(TimerLabel, StartingAgainAfterAStopIsANewRun) {
    show(0, 10, true, false);
    engine.tick(1.0f);
    EXPECT_EQ(text->text, "0") << "not started: the start time";
    EXPECT_FALSE(timer->timerRun);
    timer->pauseTimer();
    EXPECT_FALSE(timer->pause) << "nothing to pause";
    timer->startTimer();
    engine.tick(1.0f);
    engine.tick(1.0f);
    timer->pauseTimer();
    engine.tick(1.0f);
    timer->stopTimer();
    EXPECT_NEAR(timer->Value(), 2.0, 1e-6);
    timer->startTimer();
    EXPECT_NEAR(timer->Value(), 0.0, 1e-6) << "the old pause and stop do not count";
    engine.tick(1.0f);
    EXPECT_EQ(text->text, "1");
    for (int i = 0; i < 20; ++i)
        engine.tick(1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(text->text, "10");

    // Showing it again resets it.
    text->gameObject().SetActive(false);
    text->gameObject().SetActive(true);
    EXPECT_EQ(text->text, "0");
    EXPECT_FALSE(timer->stopped());
}

TEST_F(TimerLabel, AFormatTheFormatterRefusesIsLoggedAndWholeNumbersShown) {
    timer->formatString = "0E+0";
    show(7.6f, 0);
    EXPECT_EQ(text->text, "8");
    EXPECT_TRUE(log.saw("Clock: VelaTimerNumberAnim cannot use the format \"0E+0\""));
    engine.tick(0.1f);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(TimerLabel, ALabelElsewhere) {
    auto& other = label("Other", *root, {200, 50}, "");
    timer->timeText = &other;
    show(4, 0);
    EXPECT_EQ(other.text, "4");
    EXPECT_EQ(text->text, "");
}

}  // namespace
}  // namespace ui_test
