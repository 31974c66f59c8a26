// The pause panels from their real templates: opening one pauses the match controller and
// closing it resumes, panels over each other nest, opening one mid-aim cancels the aim, and
// the elite panel's exit uploads the score first when signed in.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/services/FakeGamesService.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/services/PlatformServices.h"
#include "game/services/ScoreUpload.h"

namespace menu_test {
namespace {

constexpr glm::vec2 kResume{0, 50};
constexpr glm::vec2 kHelp{0, -40};
constexpr glm::vec2 kExit{0, -130};

class PauseUITest : public Menus {
protected:
    void open(const std::string& name) {
        game::SceneObjectProvider::Instance()->StartupObject(name);
        frames(10);  // past the opening clip
    }
    std::string controllerState() { return control->fsm->machine()->activeStateName(); }
};

TEST_F(PauseUITest, APanelPausesWhileShownAndResumesWhenClosedEvenWithTheGameStopped) {
    for (const char* name :
         {"pauseSingle", "pauseDuel", "pauseHunting", "pauseBonus", "pauseFriend", "pauseEliteTarget"}) {
        open(name);
        EXPECT_EQ(control->depth, 1) << name;
        // The controller stops game time; the closing clip still runs.
        engine.time().setTimeScale(0);
        tap(kResume);
        frames(10);
        EXPECT_TRUE(openPanels().empty()) << name;
        EXPECT_EQ(control->depth, 0) << name;
        engine.time().setTimeScale(1);
    }
    EXPECT_EQ(control->pauses, 6);
}

TEST_F(PauseUITest, PanelsOverEachOtherNestTheirPauses) {
    open("pauseSingle");
    open("pauseBonus");
    EXPECT_EQ(control->depth, 2);
    panel("pauseBonus")->SetActive(false);
    EXPECT_EQ(control->depth, 1);
    // The help pages open over the panel without a pause of their own.
    tap(kHelp);
    EXPECT_EQ(openPanels(), (std::vector<std::string>{"pauseSingle", "helpPage"}));
    EXPECT_EQ(control->depth, 1);
    panel("pauseSingle")->SetActive(false);
    EXPECT_EQ(control->depth, 0);
}

TEST_F(PauseUITest, WithoutAControllerThePanelsStillOpenAndCloseAndOweItNothing) {
    eng::Destroy(control->gameObject());
    frames(1);
    open("pauseSingle");
    tap(kResume);
    frames(10);
    EXPECT_TRUE(openPanels().empty());

    // A panel opened before the controller came gives back no pause it never took.
    open("pauseSingle");
    control = &eng::GameObject::Create("GameControl").AddComponent<StandInControl>();
    frames(1);
    panel("pauseSingle")->SetActive(false);
    EXPECT_EQ(control->depth, 0);
}

TEST_F(PauseUITest, OpeningMidAimCancelsTheAimButNotWhileWaitingToAim) {
    open("pauseSingle");
    EXPECT_EQ(storyboard->activeStateName(), "waitForAim");
    panel("pauseSingle")->SetActive(false);

    for (const char* aim : {"AIMSTART", "AIMSTART-BONUS"}) {
        storyboard->sendEvent(aim);
        frames(1);
        ASSERT_NE(storyboard->activeStateName(), "waitForAim");
        open("pauseBonus");
        EXPECT_EQ(storyboard->activeStateName(), "waitForAim") << aim;
        panel("pauseBonus")->SetActive(false);
    }
}

TEST_F(PauseUITest, TheEliteExitLeavesAtOnceWhenSignedOut) {
    open("pauseEliteTarget");
    tap(kExit);
    EXPECT_EQ(controllerState(), "title");
}

TEST_F(PauseUITest, TheEliteExitUploadsTheScoreAndLeavesAFifthOfASecondLater) {
    eng::FakeGamesService service;
    service.signedIn = true;
    game::GamesServiceSlot::install(&service);
    auto& upload =
        eng::GameObject::Create("ScoreUpload", root->transform()).AddComponent<game::ScoreUpload>();
    open("pauseEliteTarget");
    engine.time().setTimeScale(0);

    tap(kExit);
    EXPECT_TRUE(upload.isUploading);
    EXPECT_EQ(controllerState(), "singleGame");
    frames(2);  // 0.1 s of real time after the press
    EXPECT_EQ(controllerState(), "singleGame");
    frames(3);
    EXPECT_EQ(controllerState(), "title");
    game::GamesServiceSlot::install(nullptr);
}

}  // namespace
}  // namespace menu_test
