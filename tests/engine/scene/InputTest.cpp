/*
 * Plays scripted touches, back key presses and application notices into the engine and compares
 * what comes out with expected text. A touch test queues events on the script, then seen() runs
 * one frame and turns that frame's touches into lines, so one call stands for one frame. The
 * notice tests raise pause, focus and quit on the engine and read the order of the component hooks
 * from the shared log.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/ScriptedInput.h"

namespace {

using eng::TouchPhase;
using scene_test::Lines;

class Touches : public scene_test::SceneTest {
protected:
    Touches() { engine.input().setSource(&script); }
    // The script belongs to this class and is gone before the engine in the base class, so the
    // input has to let go of it here.
    ~Touches() override { engine.input().setSource(nullptr); }

    // This frame's touches as "finger:phase@x,y".
    Lines seen() {
        engine.tick(1.0f / 60);
        Lines out;
        for (const eng::Touch& t : engine.input().touches()) {
            // The phase is the index, so the names must stand in the order of the TouchPhase
            // values.
            static const char* names[] = {"began", "moved", "still", "ended", "canceled"};
            out.push_back(std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + "@" +
                          std::to_string(static_cast<int>(t.position.x)) + "," +
                          std::to_string(static_cast<int>(t.position.y)));
        }
        return out;
    }

    eng::ScriptedInput script;
};

TEST_F(Touches, AScriptedDragGoesThroughEveryPhase) {
    script.touchBegin(0, {10, 20});
    EXPECT_EQ(seen(), (Lines{"0:began@10,20"}));
    EXPECT_EQ(seen(), (Lines{"0:still@10,20"}));
    script.touchMove(0, {15, 20});
    script.touchMove(0, {18, 25});
    EXPECT_EQ(seen(), (Lines{"0:moved@18,25"}));
    // The delta spans both moves of the frame: from (10, 20) to (18, 25), not just the last step
    // of (3, 5).
    EXPECT_EQ(engine.input().GetTouch(0).deltaPosition, glm::vec2(8, 5));
    script.touchMove(0, {18, 25});
    EXPECT_EQ(seen(), (Lines{"0:still@18,25"})) << "a move to the same place is no move";
    script.touchEnd(0, {20, 25});
    EXPECT_EQ(seen(), (Lines{"0:ended@20,25"}));
    EXPECT_TRUE(seen().empty());
    EXPECT_THROW(engine.input().GetTouch(0), std::out_of_range);
}

TEST_F(Touches, ATapWithinOneFrameStillShowsBothEnds) {
    script.touchBegin(1, {5, 5});
    script.touchMove(1, {6, 6});
    script.touchEnd(1, {7, 7});
    script.touchBegin(1, {50, 50});
    script.touchEnd(1, {50, 50});
    script.touchBegin(2, {9, 9});
    // A finger shows one phase per frame. Begin and move merge into began at 6,6; the end waits a
    // frame, and the second tap waits until the first has been shown as ended. Finger 2 is not
    // held up by this queue.
    EXPECT_EQ(seen(), (Lines{"1:began@6,6", "2:began@9,9"}));
    EXPECT_EQ(seen(), (Lines{"1:ended@7,7", "2:still@9,9"}));
    EXPECT_EQ(seen(), (Lines{"2:still@9,9", "1:began@50,50"}));
    EXPECT_EQ(seen(), (Lines{"2:still@9,9", "1:ended@50,50"}));
    script.touchCancel(2);
    EXPECT_EQ(seen(), (Lines{"2:canceled@9,9"}));
    // A cancelled touch still counts in the frame that reports it.
    EXPECT_EQ(engine.input().touchCount(), 1);
}

TEST_F(Touches, TheBackKeyCountsForTheFrameItWasPressedIn) {
    script.pressBack();
    engine.tick(0.016f);
    EXPECT_TRUE(engine.input().backKeyPressed());
    engine.tick(0.016f);
    EXPECT_FALSE(engine.input().backKeyPressed());
}

TEST_F(Touches, ScriptsThatCannotHappenAreRefused) {
    EXPECT_THROW(script.touchMove(0, {0, 0}), std::logic_error);
    EXPECT_THROW(script.touchEnd(0, {0, 0}), std::logic_error);
    EXPECT_THROW(script.touchBegin(-1, {0, 0}), std::invalid_argument);
    EXPECT_THROW(script.touchBegin(0, {std::nanf(""), 0}), std::invalid_argument);
    script.touchBegin(0, {0, 0});
    EXPECT_THROW(script.touchBegin(0, {1, 1}), std::logic_error);
    EXPECT_TRUE(script.isDown(0));
}

class AppNotices : public scene_test::SceneTest {};

TEST_F(AppNotices, ReachEveryCreatedComponentOfActiveObjects) {
    recorded("On");
    recorded("Disabled").GetComponent<scene_test::Recorder>()->setEnabled(false);
    recorded("Inactive").SetActive(false);
    // Drops the lines of the setup, so that only the notices are compared.
    log.take();
    engine.raiseAppPause(true);
    engine.raiseAppFocus(false);
    engine.raiseAppFocus(true);
    engine.raiseAppPause(false);
    EXPECT_EQ(log.take(), (Lines{"On:pause", "Disabled:pause", "On:blur", "Disabled:blur", "On:focus",
                                 "Disabled:focus", "On:resume", "Disabled:resume"}));
    EXPECT_FALSE(engine.quitRequested());
    engine.raiseQuitRequest();
    EXPECT_EQ(log.take(), (Lines{"On:quit", "Disabled:quit"}));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(AppNotices, RaisedDuringAFrameTheyArriveAtItsEnd) {
    auto& r = *recorded("On").GetComponent<scene_test::Recorder>();
    r.atUpdate = [&] {
        engine.raiseAppPause(true);
        log.add("raised");
    };
    r.atLateUpdate = [&] { log.add("late"); };
    frames(1);
    EXPECT_EQ(log.take(), (Lines{"On:create", "On:enable", "On:start", "raised", "late", "On:pause"}));
    // Replacing the hook keeps the second frame from raising pause again.
    r.atUpdate = [&] {
        engine.raiseQuitRequest();
        EXPECT_TRUE(engine.quitRequested()) << "seen at once, so the app loop stops after this frame";
    };
    frames(1);
    EXPECT_EQ(log.take(), (Lines{"late", "On:quit"}));
}

}  // namespace
