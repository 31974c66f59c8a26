// Closing with an exit clip: the real pop-up controller's close clip ends the quit, a clip that
// never signals is cut short after quitDuration of game time, and a pause holds the fallback.

#include "game/ui/VelaAnimateClose.h"

#include <nlohmann/json.hpp>

#include "UiObjectFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Resources.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/ui/VelaAnimation.h"

namespace ui_test {
namespace {

using game::SceneObjectProvider;
using game::VelaAnimateClose;

class UiAnimateClose : public UiObjects {
protected:
    void TearDown() override { engine.time().setTimeScale(1); }

    // A dialogue with the pop-up controller of the data folder (its close clip raises
    // ActionEnd after 0.2 s).
    VelaAnimateClose& popup() {
        auto& o = eng::GameObject::Create("dlg");
        o.AddComponent<eng::Animator>().setControllerPath("anim/popup.controller.json");
        return o.AddComponent<VelaAnimateClose>();
    }
    // One whose close clip has no end signal.
    VelaAnimateClose& silent() {
        auto j = nlohmann::json::parse(R"({
            "parameters": [{"name": "exitTrigger", "type": "trigger"}],
            "layers": [{"states": [{"name": "open"}, {"name": "close", "clip": {"length": 0.2, "tracks": []}}],
                        "transitions": [{"from": "open", "to": "close", "conditions": [{"trigger": "exitTrigger"}]}]}]
        })");
        auto& o = eng::GameObject::Create("silent");
        o.AddComponent<eng::Animator>().setController(std::make_shared<const eng::AnimatorController>(
            eng::AnimatorController::fromJson(j, "silent", eng::Resources::shared())));
        return o.AddComponent<VelaAnimateClose>();
    }
};

TEST_F(UiAnimateClose, TheExitClipsEndClosesTheDialogue) {
    auto& d = popup();
    frames(2);
    SceneObjectProvider::QuitObject(d.gameObject());
    EXPECT_TRUE(d.quitting());
    frames(2);
    EXPECT_TRUE(d.gameObject().activeSelf()) << "the close clip plays";
    frames(5);  // 0.25 s after the quit
    EXPECT_FALSE(d.gameObject().activeSelf());
    EXPECT_FALSE(d.quitting());
    EXPECT_EQ(d.OnActionEnd.subscriberCount(), 0u);
}

// Quit and kill alike: still there 0.45 s after, closed 0.55 s after.
TEST_F(UiAnimateClose, AClipThatNeverSignalsClosesAfterHalfASecond) {
    for (bool kill : {false, true}) {
        auto& d = silent();
        eng::Ref<eng::GameObject> ref(&d.gameObject());
        frames(1);
        if (kill)
            d.Kill();
        else
            d.Quit();
        frames(9);
        ASSERT_TRUE(ref);
        EXPECT_TRUE(d.gameObject().activeSelf()) << (kill ? "kill" : "quit");
        EXPECT_TRUE(kill ? d.killing() : d.quitting());
        frames(2);
        if (kill) {
            frames(1);  // the kill's own 0.001 s
            EXPECT_FALSE(ref);
        } else {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(d.gameObject().activeSelf());
            EXPECT_FALSE(d.quitting());
        }
    }
}

// A close asked for before the object's first frame (a dialogue answered at once) is not
// forgotten by its start step.
TEST_F(UiAnimateClose, ACloseAskedBeforeTheFirstFrameStillHappens) {
    for (bool kill : {false, true}) {
        auto& d = silent();
        eng::Ref<eng::GameObject> ref(&d.gameObject());
        if (kill)
            d.Kill();
        else
            d.Quit();
        frames(13);
        if (kill) {
            EXPECT_FALSE(ref);
        } else {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(d.gameObject().activeSelf());
        }
    }
}

TEST_F(UiAnimateClose, WithoutAnAnimatorItClosesAtOnce) {
    auto& o = eng::GameObject::Create("bare");
    auto& d = o.AddComponent<VelaAnimateClose>();
    d.Quit();
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FALSE(d.quitting());
    eng::Ref<eng::GameObject> ref(&o);
    o.SetActive(true);
    d.Kill();
    frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(UiAnimateClose, APauseHoldsTheFallbackAndTheClip) {
    auto& d = silent();
    frames(1);
    engine.time().setTimeScale(0);
    d.Quit();
    frames(40);
    EXPECT_TRUE(d.gameObject().activeSelf());
    engine.time().setTimeScale(1);
    frames(11);
    EXPECT_FALSE(d.gameObject().activeSelf());
}

TEST_F(UiAnimateClose, AReopenedDialogueClosesAgainOnlyWhenAsked) {
    auto& d = popup();
    frames(1);
    d.Quit();
    frames(8);
    ASSERT_FALSE(d.gameObject().activeSelf());
    SceneObjectProvider::StartupObject(d.gameObject());
    frames(20);
    EXPECT_TRUE(d.gameObject().activeSelf());
    d.Quit();
    frames(8);
    EXPECT_FALSE(d.gameObject().activeSelf()) << "the open clip again, then the close clip";

    // Deactivated from outside while its exit clip plays: nothing is left pending to close it
    // once it is opened again.
    SceneObjectProvider::StartupObject(d.gameObject());
    frames(2);
    d.Quit();
    d.gameObject().SetActive(false);
    EXPECT_FALSE(d.quitting());
    d.Startup();
    frames(20);
    EXPECT_TRUE(d.gameObject().activeSelf());
}

TEST_F(UiAnimateClose, AKillDeactivatedFromOutsideStillRemovesTheObject) {
    auto& d = popup();
    eng::Ref<eng::GameObject> ref(&d.gameObject());
    frames(1);
    d.Kill();
    d.gameObject().SetActive(false);
    frames(2);
    EXPECT_FALSE(ref);
}

// The engine goes down with a kill and a quit waiting on their clips and a timer running: no
// finish callback reaches a test that is over.
TEST_F(UiAnimateClose, ShuttingDownMidExitCallsNothingBack) {
    auto& killed = silent();
    auto& quit = popup();
    frames(1);
    killed.Kill();
    quit.Quit();
    game::VelaAnimation::AddWaitAnim(killed.gameObject(), 5, [] { ADD_FAILURE() << "finished at shutdown"; });
    game::VelaAnimation::AddWaitAnim(
        quit.gameObject(), 5, [] { ADD_FAILURE() << "finished at shutdown"; }, true, true);
    frames(1);
}

}  // namespace
}  // namespace ui_test
