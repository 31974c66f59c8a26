// The in-match touch input and the aim start: the first finger as begin, move and end in the UI
// camera's plane; presses on the UI left alone; a drag past 0.05 starting the aim, which the
// bow then follows to the release.

#include <vector>

#include "HudFixture.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/shooting/HudUI.h"

namespace {

using game::TouchHandler;

// Drives the touch path from a finger's screen pixel, through the handler's conversion to UI world
// points, to the HUD, which starts the aim, and the bow, which follows it. The fixture adds its
// own listeners to the handler and records every begin, move and end they receive. Some tests
// script the finger; others call the handler's callbacks directly to pass exact points. Since an
// aim can start only from a press made while waiting, tests that run several presses send the
// cancel event to get back to that state.
class HudTouches : public shooting_test::HudTest {
protected:
    HudTouches() : handler(*TouchHandler::Instance()), hud(*named("hudUI").GetComponent<game::HudUI>()) {
        handler.OnTouchBegin.OnAction(
            game::VelaCallback<glm::vec2>::closure([this](glm::vec2 p) { begins.push_back(p); }));
        handler.OnTouchMove.OnAction(
            game::VelaCallback<glm::vec2>::closure([this](glm::vec2 p) { moves.push_back(p); }));
        handler.OnTouchEnd.OnAction(
            game::VelaCallback<glm::vec2>::closure([this](glm::vec2 p) { ends.push_back(p); }));
    }
    static void expectPoints(const std::vector<glm::vec2>& got, const std::vector<glm::vec2>& want,
                             const char* what) {
        // The sizes must match before the loop, which indexes both lists by the length of the
        // first.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, 1e-4f) << what << " " << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-4f) << what << " " << i;
        }
    }
    void cancelAim() { eng::StateMachineComponent::sendEvent("storyboard", "CANCEL"); }

    TouchHandler& handler;
    game::HudUI& hud;
    std::vector<glm::vec2> begins, moves, ends;
};

TEST_F(HudTouches, TheFirstFingerBecomesBeginMovesAndEndInUiWorldUnits) {
    EXPECT_EQ(game::TouchEvents::current(), &handler) << "the HUD's handler is the aim's touch source";
    // The screen is 720 pixels for 10 units, or 72 a unit, so this point is 72 pixels right of the
    // centre and 144 below it. The handler has to turn the pixel back into the same point.
    down({1, -2});
    expectPoints(begins, {{1, -2}}, "begin");
    EXPECT_TRUE(handler.touchStart);
    run(0.2f);  // resting: nothing
    move({-6.5f, 4.5f});
    move({2, 0.5f});
    input.touchBegin(1, pixel({3, 3}));  // a second finger counts for nothing
    run(0.02f);
    input.touchMove(1, pixel({4, 4}));
    run(0.02f);
    input.touchEnd(1, pixel({4, 4}));
    run(0.02f);
    expectPoints(moves, {{-6.5f, 4.5f}, {2, 0.5f}}, "moves");
    up({2, 0.5f});
    expectPoints(ends, {{2, 0.5f}}, "end");
    EXPECT_FALSE(handler.touchStart);
    // Further frames without a finger must not report the end again.
    run(0.1f);
    EXPECT_EQ(ends.size(), 1u) << "one end per press";
    EXPECT_EQ(begins.size(), 1u);
}

TEST_F(HudTouches, AFingerThatVanishesEndsAtTheOriginOnceNoFingerIsLeft) {
    down({1, 1});
    move({1.5f, 1});
    // A cancelled touch gives no last position, so the end comes at the origin and not at {1.5,
    // 1}, where the finger was.
    input.touchCancel(0);
    run(0.06f);
    expectPoints(ends, {{0, 0}}, "end");
    EXPECT_FALSE(handler.touchStart);
    EXPECT_FALSE(hud.pressStart) << "the HUD heard the end too";
}

TEST_F(HudTouches, APressOnAButtonStaysWithTheUiAndNeverReachesTheBowOrTheHud) {
    // A button at the top right of the HUD's canvas.
    eng::GameObject& pause = eng::GameObject::Create("Pause", hudRoot().transform());
    auto& r = pause.AddComponent<eng::RectTransform>();
    // Anchored to the top right corner and set 60 in from both edges, the 120 square covers the
    // corner. The press at {8.5, 4.6} is about 0.4 units from each edge of the screen.
    r.anchorMin = r.anchorMax = {1, 1};
    r.sizeDelta = {120, 120};
    r.anchoredPosition = {-60, -60};
    pause.AddComponent<eng::UIImage>();
    int clicks = 0;
    pause.AddComponent<eng::Button>().addListener([&clicks] { ++clicks; });
    const glm::vec2 onIt{8.5f, 4.6f};
    down(onIt);
    // A slip of 0.01 during the press still counts as a click.
    move(onIt + glm::vec2(0.01f, 0));
    up(onIt + glm::vec2(0.01f, 0));
    EXPECT_EQ(clicks, 1);
    // The handler drops the whole press, not just its begin; a lone move or end would reach the
    // bow and the HUD.
    EXPECT_TRUE(begins.empty() && moves.empty() && ends.empty());
    EXPECT_EQ(state(), "waitForAim");
    // The same drag beside it starts the aim.
    down({6, 4.6f});
    move({6.5f, 4.6f});
    EXPECT_EQ(state(), "aim");
}

TEST_F(HudTouches, ADragOfMoreThanAFiftiethStartsTheAimAndTheBowTakesItToTheRelease) {
    down({0, 0});
    // 0.03 across and 0.02 up make a drag about 0.036 long, under the 0.05 needed.
    move({0.03f, 0.02f});
    EXPECT_EQ(state(), "waitForAim") << "a small drag starts nothing";
    EXPECT_FALSE(named("timeGauge").activeSelf());
    EXPECT_EQ(bow->objectPos, bow->randStart) << "the bow waits for the aim";
    move({0.3f, 0.1f});
    EXPECT_EQ(state(), "aim");
    EXPECT_TRUE(hud.aimIsStart);
    EXPECT_TRUE(named("timeGauge").activeSelf()) << "the aim timer shows";
    // The start was stamped within the last frame, so it may lag the clock by one step of 0.02 and
    // a little rounding.
    EXPECT_NEAR(g->shotStartTime, engine.time().time(), 0.021f);
    // The HUD hears the move first and starts the aim, so the bow follows this move already.
    EXPECT_GT(bow->objectPos.x, bow->randStart.x) << "the bow follows the finger now";
    up({0.3f, 0.1f});
    EXPECT_EQ(state(), "shot");
    EXPECT_NE(bow->LastArrow(), nullptr);
}

TEST_F(HudTouches, TheAimStartsStrictlyBeyondTheThreshold) {
    struct Case {
        glm::vec2 to;
        bool starts;
    };
    // Exactly 0.05 is not enough, on either axis or in the negative direction; 0.051 is.
    const Case cases[] = {
        {{0.05f, 0}, false}, {{0, -0.05f}, false}, {{0.051f, 0}, true}, {{0, 0.051f}, true}};
    for (const Case& c : cases) {
        // The callbacks are called directly, because a trip through screen pixels could round 0.05
        // to the wrong side of the limit.
        handler.OnTouchBegin.doAction({0, 0});
        handler.OnTouchMove.doAction(c.to);
        EXPECT_EQ(state() == "aim", c.starts) << c.to.x << ", " << c.to.y;
        // Sent whether or not the aim started, so the next case presses while waiting again.
        cancelAim();  // before the end, which would release
        handler.OnTouchEnd.doAction(c.to);
    }
}

TEST_F(HudTouches, OnlyAPressBegunWhileWaitingForTheAimCanStartIt) {
    // The event starts the aim without a touch, so the press that follows begins during an aim and
    // must not count later, however far it is dragged.
    eng::StateMachineComponent::sendEvent("storyboard", "AIMSTART");
    handler.OnTouchBegin.doAction({0, 0});
    cancelAim();  // back to waiting, the press still down
    handler.OnTouchMove.doAction({1, 1});
    EXPECT_EQ(state(), "waitForAim");
    handler.OnTouchEnd.doAction({1, 1});
    handler.OnTouchBegin.doAction({0, 0});
    handler.OnTouchEnd.doAction({0, 0});
    handler.OnTouchMove.doAction({1, 1});
    EXPECT_EQ(state(), "waitForAim") << "a move after the end starts nothing";
}

TEST_F(HudTouches, StartedReadyTheHudShowsTheWindOnlyAndOtherwiseTheTimerToo) {
    struct Case {
        eng::Value arg;
        bool timer;
    };
    // Only the text "ready" hides the timer; any other text, no argument and a number all show it.
    // The last case repeats "ready" to show that the timer is hidden again after having been
    // shown.
    const Case cases[] = {{"ready", false}, {"aim", true}, {eng::Value(), true}, {3, true}, {"ready", false}};
    for (const Case& c : cases) {
        game::SceneObjectProvider::Instance()->QuitObject("hudUI");
        EXPECT_FALSE(hud.aimIsStart) << "closing forgets the aim";
        if (c.arg.isNone())
            game::SceneObjectProvider::Instance()->StartupObject("hudUI");
        else
            startup("hudUI", c.arg);
        EXPECT_TRUE(named("hudUI").activeSelf());
        EXPECT_EQ(named("timeGauge").activeSelf(), c.timer) << c.arg.describe();
        EXPECT_TRUE(named("windGauge").activeSelf()) << c.arg.describe();
        EXPECT_EQ(hud.aimIsStart, c.timer) << c.arg.describe();
    }
}

TEST_F(HudTouches, ListenersOutliveAHandlerThatGoesAndHearTheNextOneOnceEnabledAgain) {
    eng::Destroy(handler);
    // The destroyed handler is gone only after a frame, and the handler reference of this fixture
    // must not be used from here on.
    run(0.02f);
    EXPECT_EQ(TouchHandler::Instance(), nullptr);
    EXPECT_EQ(game::TouchEvents::current(), nullptr);
    bow->setEnabled(false);  // lets go of a handler that is gone
    hud.setEnabled(false);
    // Adding the component is enough to make it the current instance.
    auto& next = eng::GameObject::Create("touches").AddComponent<TouchHandler>();
    EXPECT_EQ(TouchHandler::Instance(), &next);
    // Enabling subscribes to whichever handler is current, so the new one has to exist before
    // this.
    bow->setEnabled(true);
    hud.setEnabled(true);
    down({0, 0});
    move({0.4f, 0.2f});
    EXPECT_EQ(state(), "aim") << "the HUD hears the new handler";
    up({0.4f, 0.2f});
    EXPECT_NE(bow->LastArrow(), nullptr) << "and so does the bow";
}

}  // namespace
