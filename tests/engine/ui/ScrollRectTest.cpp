// The scroll view: a drag moves its content along the allowed axes in canvas units, the speed
// is measured while dragging, and after the finger lifts the content glides on and comes to
// rest (or stops at once without inertia).

#include <glm/geometric.hpp>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestSupport.h"

namespace scroll_test {

using ui_test::UiTest;

class Scroll : public UiTest {
protected:
    void SetUp() override {
        auto& root = canvas();
        view = &image("View", root, {600, 400});
        scroll = &view->gameObject().AddComponent<eng::ScrollRect>();
        content = &rect("Content", *view, {600, 1600});
        scroll->content = content;
    }
    // A finger from the centre moved by `step` pixels each frame for n frames; not lifted.
    void drag(glm::vec2 step, int n) {
        glm::vec2 at{640, 360};
        down(at);
        for (int i = 0; i < n; ++i) {
            at += step;
            move(at);
        }
        last = at;
    }
    void lift() { up(last); }

    eng::UIImage* view = nullptr;
    eng::ScrollRect* scroll = nullptr;
    eng::RectTransform* content = nullptr;
    glm::vec2 last{0, 0};
};

TEST_F(Scroll, ADragMovesTheContentOnlyAlongTheAllowedAxes) {
    scroll->horizontal = false;
    drag({5, 20}, 6);
    EXPECT_TRUE(scroll->dragging());
    EXPECT_EQ(content->anchoredPosition.x, 0);
    // The first 10 pixels start the drag; everything after moves the content.
    EXPECT_GT(content->anchoredPosition.y, 100);
    EXPECT_LE(content->anchoredPosition.y, 120);
    EXPECT_GT(scroll->velocity().y, 0);
    EXPECT_EQ(scroll->velocity().x, 0);
}

TEST_F(Scroll, OnAScreenTwiceTheReferenceSizeADragMovesHalfAsManyCanvasUnits) {
    setScreen(2560, 1440);
    scroll->horizontal = false;
    glm::vec2 at{1280, 720};
    input.touchBegin(0, at);
    frame();
    input.touchMove(0, at + glm::vec2(0, 40));  // starts the drag
    frame();
    const float before = content->anchoredPosition.y;
    input.touchMove(0, at + glm::vec2(0, 240));
    frame();
    EXPECT_NEAR(content->anchoredPosition.y - before, 100, 1e-3f);
}

TEST_F(Scroll, AfterTheFingerLiftsTheContentGlidesOnAndComesToRest) {
    drag({0, 30}, 8);
    lift();
    EXPECT_FALSE(scroll->dragging());
    const float released = content->anchoredPosition.y;
    const float speed = scroll->velocity().y;
    ASSERT_GT(speed, 0);
    frame();
    EXPECT_GT(content->anchoredPosition.y, released) << "glides on";
    EXPECT_LT(scroll->velocity().y, speed) << "slowing";
    for (int i = 0; i < 600 && glm::length(scroll->velocity()) > 0; ++i)
        frame();
    EXPECT_EQ(glm::length(scroll->velocity()), 0);
    const float rest = content->anchoredPosition.y;
    frame();
    EXPECT_EQ(content->anchoredPosition.y, rest);
}

TEST_F(Scroll, WithoutInertiaItStopsWhereTheFingerLifted) {
    scroll->inertia = false;
    drag({0, 30}, 8);
    lift();
    const float at = content->anchoredPosition.y;
    frame();
    EXPECT_EQ(content->anchoredPosition.y, at);
    EXPECT_EQ(glm::length(scroll->velocity()), 0);
}

}  // namespace scroll_test
