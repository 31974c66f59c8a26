// Pointers on the UI: which graphic is hit (canvas order, drawing order, rects as drawn,
// targets only, nothing disabled), and the events handlers get from touches.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiTest;

// Hit testing is checked first by direct queries at screen points, then through whole presses that
// go from a touch to handler callbacks. The direct queries change one property at a time and ask
// again, with no frame in between. The press tests share a fixture whose centre point lies on a
// child without handlers, so events have to climb to the Recorder on its parent. Recorder keeps
// the callbacks in order, which lets one comparison check both what was heard and what was not.
TEST_F(UiTest, TheTopmostTargetUnderThePointIsHit) {
    auto& low = canvas("Low", 0);
    auto& high = canvas("High", 1);
    auto& back = image("Back", low, {400, 400});
    auto& front = image("Front", low, {100, 100});
    auto& corner = image("Corner", high, {50, 50}, {200, 0});
    const glm::vec2 centre{640, 360};
    EXPECT_EQ(eng::raycastGraphic(centre), &front);
    // Front reaches 50 pixels either side of 640 and Back reaches 200, so x = 760 is on Back
    // alone.
    EXPECT_EQ(eng::raycastGraphic({640 + 120, 360}), &back);
    EXPECT_EQ(eng::raycastGraphic({840, 360}), &corner);  // a higher canvas wins over a later sibling
    EXPECT_EQ(eng::raycastGraphic({0, 0}), nullptr);

    // Not a target, disabled or inactive: the one below is hit.
    front.raycastTarget = false;
    EXPECT_EQ(eng::raycastGraphic(centre), &back);
    front.raycastTarget = true;
    front.setEnabled(false);
    EXPECT_EQ(eng::raycastGraphic(centre), &back);
    front.setEnabled(true);
    front.gameObject().SetActive(false);
    EXPECT_EQ(eng::raycastGraphic(centre), &back);
    high.setEnabled(false);
    // Back's right edge is at 640 + 200 = 840, so this also requires a point exactly on the edge
    // to count as inside.
    EXPECT_EQ(eng::raycastGraphic({840, 360}), &back);
}

TEST_F(UiTest, HitsFollowTheRectAsDrawnScaledAndTurned) {
    auto& root = canvas();
    auto& bar = image("Bar", root, {200, 20});
    EXPECT_EQ(eng::raycastGraphic({730, 360}), &bar);
    // At half scale the bar spans 590 to 690 instead of 540 to 740, which leaves x = 730 outside.
    bar.transform().setLocalScale({0.5f, 1, 1});
    EXPECT_EQ(eng::raycastGraphic({730, 360}), nullptr);
    bar.transform().setLocalScale({1, 1, 1});
    bar.transform().setLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(eng::raycastGraphic({730, 360}), nullptr);
    // Turned, the bar is 20 wide and 200 high, spanning y from 260 to 460.
    EXPECT_EQ(eng::raycastGraphic({640, 450}), &bar);
    // A zero scale cannot be inverted to bring the point into the rect's own space, so even the
    // centre must be a miss.
    bar.transform().setLocalScale({0, 0, 1});  // a pop-in's first frame
    EXPECT_EQ(eng::raycastGraphic({640, 360}), nullptr);
}

// Writes down each event it hears.
class Recorder : public eng::Component,
                 public eng::PointerDownHandler,
                 public eng::PointerUpHandler,
                 public eng::PointerClickHandler,
                 public eng::DragHandler {
public:
    void onPointerDown(const eng::PointerEventData&) override { heard.push_back("down"); }
    void onPointerUp(const eng::PointerEventData&) override { heard.push_back("up"); }
    void onPointerClick(const eng::PointerEventData&) override { heard.push_back("click"); }
    void onBeginDrag(const eng::PointerEventData&) override { heard.push_back("begin"); }
    void onDrag(const eng::PointerEventData& e) override {
        heard.push_back("drag");
        // Overwritten by each drag event, so it holds the movement of the latest one only.
        lastDelta = e.delta;
    }
    void onEndDrag(const eng::PointerEventData&) override { heard.push_back("end"); }
    std::vector<std::string> heard;
    glm::vec2 lastDelta{0, 0};
};

class Pointers : public UiTest {
protected:
    void SetUp() override {
        auto& root = canvas();
        button = &image("Button", root, {200, 100});
        // The handler is on the parent; the hit graphic is its child's label area.
        recorder = &button->gameObject().AddComponent<Recorder>();
        icon = &image("Icon", *button, {50, 50});
        // Centred at (1040, 360), well clear of the button, whose right edge is at 740.
        other = &image("Other", root, {50, 50}, {400, 0});
    }
    eng::UIImage* button = nullptr;
    eng::UIImage* icon = nullptr;
    eng::UIImage* other = nullptr;
    Recorder* recorder = nullptr;
};

TEST_F(Pointers, ATapOnAChildClicksTheNearestHandlerAbove) {
    down({640, 360});
    up({642, 361});
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(Pointers, LiftingElsewhereOrAfterADragIsNoClick) {
    down({640, 360});
    // The finger jumps 400 pixels with no move before the lift, and no "begin" is expected:
    // lifting alone does not start a drag.
    up({1040, 360});  // over another graphic
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"down", "up"}));
    recorder->heard.clear();
    down({640, 360});
    move({645, 362});  // under the drag threshold
    move({680, 370});
    move({690, 370});
    up({690, 370});
    // The move that crosses the threshold gives both "begin" and the first "drag". The lift at x =
    // 690 is still over the button, so it is the drag that rules out the click, and "up" comes
    // before "end".
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
    EXPECT_EQ(recorder->lastDelta, glm::vec2(10, 0));
}

TEST_F(Pointers, DisabledHandlersAndCancelledTouchesHearNoClick) {
    recorder->setEnabled(false);
    down({640, 360});
    up({640, 360});
    EXPECT_TRUE(recorder->heard.empty());
    recorder->setEnabled(true);
    down({640, 360});
    input.touchCancel(0);
    frame();
    // A cancelled touch still pairs its "down" with an "up", so a handler is not left in its
    // pressed state.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(ui.pointers().pressCount(), 0u);
}

TEST_F(Pointers, AHandlerDestroyedDuringThePressIsSkipped) {
    down({640, 360});
    // From here button and recorder must not be read, so the test can check only that the press is
    // let go.
    eng::Destroy(button->gameObject());
    frame();
    up({640, 360});
    EXPECT_EQ(ui.pointers().pressCount(), 0u);
}

}  // namespace
