// The big-target bonus clock and its gauge over the profile's stored window, with real frames
// and a hand-set wall clock, across a closed and reopened game.
#include "game/profile/EnlargerTimer.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DayTestSupport.h"
#include "engine/fsm/FsmHosts.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/profile/EnlargerTimerGauge.h"

namespace {

using daytest::Utc;
using eng::TimeSpan;
using game::EnlargerTimer;
using game::EnlargerTimerGauge;
using game::TimerState;

// The clock and the profile data belong to the fixture, while the engine, timer and gauge belong
// to a Run. Ending a Run's scope therefore closes the game, and a second Run reopens it on the
// same stored window.
class Enlarger : public ::testing::Test {
protected:
    // One run of the game: a timer and a gauge, enabled with the data singleton present.
    struct Run {
        eng::Engine engine;
        EnlargerTimer* timer = nullptr;
        EnlargerTimerGauge* gauge = nullptr;
        eng::GameObject* anchor = nullptr;
        eng::GameObject* text = nullptr;
        eng::GameObject* button = nullptr;
        std::vector<std::string> events;

        // Both objects are built inactive so that listeners and widget fields are in place before
        // enabling. The timer is enabled first, so its state is already set when the gauge is
        // enabled and settles a complete one to Idle.
        Run() {
            auto& timerObject = eng::GameObject::Create("EnlargerTimer");
            timerObject.SetActive(false);
            timer = &timerObject.AddComponent<EnlargerTimer>();
            timer->updateInterval = 1.0f;
            timer->OnTimerUpdate.OnAction(
                game::VelaCallback<float>::closure([this](float) { events.push_back("update"); }));
            timer->OnTimerComplete.OnAction(
                game::VelaCallback<>::closure([this] { events.push_back("complete"); }));
            timerObject.SetActive(true);

            auto& gaugeObject = eng::GameObject::Create("Gauge");
            gaugeObject.SetActive(false);
            gauge = &gaugeObject.AddComponent<EnlargerTimerGauge>();
            anchor = &eng::GameObject::Create("anchor", gaugeObject.transform());
            text = &eng::GameObject::Create("text", anchor->transform());
            button = &eng::GameObject::Create("button", gaugeObject.transform());
            gauge->timerAnchor = anchor;
            gauge->leftTimeText = text;
            gauge->getBonusButton = button;
            gaugeObject.SetActive(true);
        }
        // The default step of 0.25 s makes four frames one updateInterval. Frames move only engine
        // time; the stored window is measured against the hand-set clock.
        void frames(int n, float dt = 0.25f) {
            for (int i = 0; i < n; ++i)
                engine.tick(dt);
        }
    };

    bool bonusApplies() { return data.user.IsEnlargerBonusTime(); }

    daytest::TestClock clock{Utc(2026, 3, 1, 12), TimeSpan(9, 0, 0)};
    daytest::TestData data;
    daytest::TestWidgets widgets;
};

TEST_F(Enlarger, AWindowKeepsRunningWhileTheGameIsClosed) {
    {
        Run run;
        EXPECT_EQ(run.timer->state, TimerState::Idle) << "the gauge settles a complete timer to idle";
        run.timer->StartTimer(10);
        EXPECT_EQ(run.timer->state, TimerState::Updated);
        EXPECT_TRUE(run.anchor->activeSelf());
        EXPECT_EQ(widgets.texts[run.text], "10:00");
        EXPECT_TRUE(bonusApplies());
    }
    // Four of the ten minutes pass with no engine alive, which leaves 06:00 and a progress of 0.4:
    // progress is the elapsed share, not the remaining one.
    clock.advance(TimeSpan(0, 4, 0));
    {
        Run run;
        EXPECT_EQ(run.timer->state, TimerState::Updated);
        EXPECT_TRUE(run.anchor->activeSelf());
        EXPECT_FALSE(run.button->activeSelf());
        EXPECT_EQ(widgets.texts[run.text], "06:00");
        EXPECT_NEAR(run.timer->GetTimerProgress(), 0.4f, 1e-6);
        // A window found running on opening updates on the first frame, only 0.25 s in; one begun
        // by StartTimer waits for the interval first.
        run.frames(1);
        EXPECT_EQ(run.events, std::vector<std::string>{"update"});
        EXPECT_TRUE(bonusApplies());
    }
}

TEST_F(Enlarger, AWindowThatEndedWhileClosedIsClearedOnReopening) {
    {
        Run run;
        run.timer->StartTimer(10);
    }
    // Twelve minutes outlast the ten-minute window, so enabling finds it over. Both stored moments
    // go back to zero and no complete event is raised for it.
    clock.advance(TimeSpan(0, 12, 0));
    Run run;
    EXPECT_FALSE(run.anchor->activeSelf());
    EXPECT_EQ(run.timer->state, TimerState::Idle);
    EXPECT_EQ(data.user.startEnlargerBonusTime, 0.0);
    EXPECT_EQ(data.user.endEnlargerBonusTime, 0.0);
    EXPECT_FALSE(bonusApplies());
    run.frames(3);
    EXPECT_TRUE(run.events.empty());
}

TEST_F(Enlarger, TheWindowRunsOutDuringPlay) {
    Run run;
    run.timer->StartTimer(1);
    run.frames(3);  // the first update waits for updateInterval
    EXPECT_TRUE(run.events.empty());
    run.frames(2);
    EXPECT_EQ(run.events, std::vector<std::string>{"update"});
    // Only 1.25 s of engine time has passed, yet the text falls to 00:01: the time left comes from
    // the wall clock, and frames only decide when it is read.
    clock.advance(TimeSpan(0, 0, 59));
    run.frames(1, 1.5f);
    EXPECT_EQ(widgets.texts[run.text], "00:01");
    clock.advance(TimeSpan(0, 0, 1));
    // At exactly 60 s the window counts as over, and the last update comes before complete in the
    // same frame.
    run.frames(1, 1.5f);
    EXPECT_EQ(run.events, (std::vector<std::string>{"update", "update", "update", "complete"}));
    EXPECT_FALSE(run.anchor->activeSelf());
    EXPECT_EQ(data.user.endEnlargerBonusTime, 0.0);
}

TEST_F(Enlarger, TimeSkipCompletesTheWindowAtTheNextFrame) {
    Run run;
    run.timer->StartTimer(10);
    run.timer->TimeSkipTimer();
    // One 0.25 s frame is enough although the interval is 1 s, so a skip does not wait for the
    // next regular update.
    run.frames(1);
    EXPECT_EQ(run.events, (std::vector<std::string>{"update", "complete"}));
    EXPECT_FALSE(run.anchor->activeSelf());
    EXPECT_FALSE(bonusApplies());
    run.frames(5);
    EXPECT_EQ(run.events.size(), 2u);
}

TEST_F(Enlarger, TurningTheClockBackPastTheStartEndsTheWindow) {
    Run run;
    run.timer->StartTimer(10);
    clock.advance(-TimeSpan(0, 0, 30));  // 5% of the window: still running
    run.frames(5);
    EXPECT_EQ(run.timer->state, TimerState::Updated);
    // The two steps add up to 90 s of the 600 s window. A small step back is tolerated, and the
    // limit lies somewhere between 5% and 15%.
    clock.advance(-TimeSpan(0, 1, 0));  // 15% before the start
    run.frames(5);
    EXPECT_EQ(run.events.back(), "complete");
}

TEST_F(Enlarger, ExitStopsTheTimerAndTheGaugeClearsTheWindow) {
    Run run;
    run.timer->StartTimer(10);
    run.timer->ExitTimer();
    EXPECT_EQ(run.timer->state, TimerState::Idle);
    EXPECT_FALSE(run.anchor->activeSelf());
    EXPECT_FALSE(bonusApplies());
}

TEST_F(Enlarger, WithoutAWindowTheProgressIsOneAndTheTimerComplete) {
    data.user.startEnlargerBonusTime = 0;
    data.user.endEnlargerBonusTime = 0;
    Run run;
    EXPECT_EQ(run.timer->GetTimerProgress(), 1.0f);
    // Unreadable stored moments count as no window.
    data.user.endEnlargerBonusTime = std::numeric_limits<double>::quiet_NaN();
    // Comparisons with NaN are false, so a plain test for an end at or below zero would let this
    // value through.
    EXPECT_EQ(run.timer->GetTimerProgress(), 1.0f);
    EXPECT_EQ(run.timer->GetLeftTime(), TimeSpan());
    // The gauge had already settled the timer to Idle while the Run was built, so Complete here
    // comes from this call.
    run.timer->InitTimer();
    EXPECT_EQ(run.timer->state, TimerState::Complete);
}

TEST_F(Enlarger, ANegativeLengthIsRefused) {
    Run run;
    EXPECT_THROW(run.timer->StartTimer(-1), std::invalid_argument);
    EXPECT_EQ(data.user.endEnlargerBonusTime, 0.0);
}

TEST_F(Enlarger, TheGaugeUnsubscribesWhenDisabled) {
    Run run;
    run.gauge->gameObject().SetActive(false);
    run.timer->StartTimer(10);
    EXPECT_FALSE(run.anchor->activeSelf()) << "a disabled gauge no longer reacts";
    // The window was started unseen, so the gauge must take up the timer's present state on
    // enabling instead of waiting for an event.
    run.gauge->gameObject().SetActive(true);
    EXPECT_TRUE(run.anchor->activeSelf());
}

TEST_F(Enlarger, TheBonusButtonOpensTheOffer) {
    struct Objects : eng::NamedObjectHost {
        void startObject(const std::string& name, const std::optional<eng::Value>&) override {
            started.push_back(name);
        }
        void quitObject(const std::string&, const std::optional<eng::Value>&) override {}
        void killObject(const std::string&, const std::optional<eng::Value>&) override {}
        std::vector<std::string> started;
    } objects;
    Run run;
    run.gauge->ButtonAct_ActiveBonus();  // nothing is installed: nothing happens
    eng::NamedObjectHost::install(&objects);
    run.gauge->ButtonAct_ActiveBonus();
    // The host is a local of this test and is registered by pointer, so it is taken out before it
    // goes out of scope.
    eng::NamedObjectHost::install(nullptr);
    EXPECT_EQ(objects.started, std::vector<std::string>{"enlargerBonusDlg"});
}

}  // namespace
