// The back-event sender, the page dots, and the pixel switch that follows a scroll view
// dragged by a real finger.

#include "WidgetFixture.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/CanvasSetupByScroll.h"
#include "game/ui/DotNaviagtor.h"
#include "game/ui/VelaButtonToEvent.h"

namespace ui_test {
namespace {

using eng::GameObject;

class SmallWidgets : public Widgets {};

TEST_F(SmallWidgets, BackEventSendsToTheRegisteredAndTheGivenMachineByName) {
    auto graph = eng::FsmGraph::parse(
        R"({"events": ["BACK"], "states": [{"name": "menu", "transitions": {"BACK": "title"}}, {"name": "title"}]})",
        "back.json");
    auto& named = GameObject::Create("controller").AddComponent<eng::StateMachineComponent>(graph);
    auto& given = GameObject::Create("popupFsm").AddComponent<eng::StateMachineComponent>(graph);
    auto& holder = GameObject::Create("registry");
    holder.SetActive(false);
    // Only this machine is listed in the registry, where it is found by its object's name. The
    // other is handed over by reference, so each can be reached in one way only.
    holder.AddComponent<game::SceneObjectProvider>().preparedFSM.emplace_back(&named);
    holder.SetActive(true);
    auto& back = GameObject::Create("Back").AddComponent<game::BackEventAct>();
    back.fsmObjName = "controller";
    back.fsmObj = &given;
    back.eventName = "BACK";
    // A frame to let the machines and the registry start before the event is sent.
    frames(1);
    // Bound to a back action by name, as the editor binds it.
    back.gameObject().SendMessage("BackEvent");
    // One call has to serve both targets: each machine has gone from menu to title.
    EXPECT_EQ(named.ActiveStateName(), "title");
    EXPECT_EQ(given.ActiveStateName(), "title");
}

TEST_F(SmallWidgets, DotsShowTheFirstFullDotAndHighlightOne) {
    auto& nav = GameObject::Create("Dots").AddComponent<game::DotNaviagtor>();
    for (int i = 0; i < 5; ++i)
        nav.dotImage.emplace_back(
            &GameObject::Create("dot", canvas->transform()).AddComponent<eng::UIImage>());
    nav.normalColor = {1, 1, 1, 0.4f};
    nav.highlightColor = {1, 0.8f, 0, 1};
    struct Case {
        int full, highlight;
    };
    // The first number is how many dots show, the second which one is highlighted. A highlight of
    // 6 is past the last dot, so all keep the normal colour. With 0 and 0 every dot is hidden, yet
    // dot 0 still takes the highlight colour: colour and visibility are set independently.
    for (const Case c : {Case{3, 1}, Case{5, 4}, Case{2, 6}, Case{0, 0}}) {
        nav.UpdateDot(c.full, c.highlight);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << c.full << " " << c.highlight << " dot " << i);
            EXPECT_EQ(nav.dotImage[i]->gameObject().activeSelf(), i < c.full);
            EXPECT_EQ(nav.dotImage[i]->color, i == c.highlight ? nav.highlightColor : nav.normalColor);
        }
    }
}

TEST_F(SmallWidgets, PixelPerfectIsOffWhileTheScrollViewMovesAndOnWhenItRests) {
    // On from the start, so the test can see it go off with the movement and come back.
    canvas->pixelPerfect = true;
    auto& view = GameObject::Create("View", canvas->transform());
    view.AddComponent<eng::RectTransform>().sizeDelta = {600, 400};
    view.AddComponent<eng::UIImage>();
    auto& scroll = view.AddComponent<eng::ScrollRect>();
    scroll.horizontal = false;
    auto& content = GameObject::Create("Content", view.transform()).AddComponent<eng::RectTransform>();
    // The content is 800 taller than the view, which leaves room to scroll well beyond this drag.
    content.sizeDelta = {600, 1200};
    scroll.content = &content;
    auto& setup = GameObject::Create("Setup").AddComponent<game::CanvasSetupByScroll>();
    setup.canvas = canvas;
    setup.scroll = &scroll;
    frames(1);
    EXPECT_TRUE(canvas->pixelPerfect);

    input.touchBegin(0, {640, 300});
    frames(1);
    // Seven moves of 20 carry the finger up by 140. The content is only required to pass 100, so
    // it need not follow the whole way.
    for (int y = 320; y <= 440; y += 20) {
        input.touchMove(0, {640, static_cast<float>(y)});
        frames(1);
    }
    EXPECT_FALSE(canvas->pixelPerfect) << "dragging";
    EXPECT_GT(content.anchoredPosition.y, 100);
    input.touchEnd(0, {640, 440});
    frames(1);
    // The finger is up but the content still moves, so the switch must follow the scroll view's
    // movement and not the touch.
    EXPECT_FALSE(canvas->pixelPerfect) << "gliding on";
    // The glide slows to rest within a few seconds.
    frames(100);
    // Exactly zero, not just small: the glide has to come to a real stop.
    EXPECT_EQ(glm::length(scroll.velocity()), 0);
    EXPECT_TRUE(canvas->pixelPerfect);
}

}  // namespace
}  // namespace ui_test
