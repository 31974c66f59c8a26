// The controller in the real start scene: one for the run, pauses that nest, the back key over
// the open panels and the exit dialogue, the return from the background, and the events it sends.
#include <gtest/gtest.h>

#include "ControlFixture.h"
#include "engine/fsm/StateMachine.h"
#include "engine/platform/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/match/BridgeButtons.h"
#include "game/match/BridgeTarget.h"
#include "game/match/DataClass.h"
#include "game/shop/ShopHosts.h"
#include "game/ui/Dialogue.h"

namespace control_test {

using game::GameControl;

namespace {
// Reads the scale from the current engine, the one the pauses act on, so tests see what the game
// sees.
float scale() {
    return eng::Engine::current().time().timeScale();
}
}  // namespace

// ---- One controller for the run

TEST_F(ControlTest, TheStartSceneMakesTheOnlyControllerAndItServesTheMatchSlots) {
    EXPECT_EQ(game::GamePause::current(), control);
    EXPECT_EQ(game::ArrowField::current(), control);
    ASSERT_NE(game::ShopMatchHost::current(), nullptr);
    // The second controller is added to a live scene. One frame passes before the checks, which
    // gives it time to notice the first and remove its object.
    auto& copy = eng::GameObject::Create("copy");
    copy.AddComponent<GameControl>();
    frames(1);
    EXPECT_EQ(GameControl::Instance(), control);
    EXPECT_EQ(eng::GameObject::Find("copy"), nullptr) << "a second controller removes its object";
    EXPECT_EQ(eng::device::screenSleep(), eng::device::ScreenSleep::SystemSetting)
        << "the screen sleeps as the system says";
}

TEST_F(ControlTest, SurvivesSceneLoadsAndRaisesTheLoadEndAfterEach) {
    int loads = 0;
    // The subscription comes after the fixture's own load of scene 0, so the count starts with the
    // load of scene 1.
    control->OnLevelLoadEnd.OnAction(game::VelaCallback<>::closure([&loads] { ++loads; }));
    engine.scenes().LoadScene(1);
    frames(3);
    EXPECT_EQ(GameControl::Instance(), control);
    EXPECT_EQ(loads, 1);
}

// Uses a bare engine and not the fixture, so no start scene has run and the types have to be
// registered by hand. Being the first controller is not enough to stay.
TEST(ControlAlone, AControllerOutsideTheStartSceneRemovesItself) {
    eng::Engine engine;
    game::registerControlTypes();
    auto& o = eng::GameObject::Create("stray");
    o.AddComponent<GameControl>();
    engine.tick(0.02f);
    EXPECT_EQ(GameControl::Instance(), nullptr);
    EXPECT_EQ(eng::GameObject::Find("stray"), nullptr);
}

// ---- Pauses

TEST_F(ControlTest, PausesNestAndTheLastResumeRestoresTheFirstSavedScale) {
    // 2.5 differs from both the paused 0 and the normal 1. The second pause sees a scale of 0 and
    // must not save it over the 2.5, or the last resume would leave time stopped.
    engine.time().setTimeScale(2.5f);
    GameControl::PauseGame();
    GameControl::PauseGame();
    EXPECT_EQ(scale(), 0);
    EXPECT_TRUE(game::GamePause::IsPaused());
    GameControl::ResumeGame();
    EXPECT_EQ(scale(), 0) << "one pause is still open";
    GameControl::ResumeGame();
    EXPECT_EQ(scale(), 2.5f);
    EXPECT_FALSE(game::GamePause::IsPaused());
    // The count is held at 0. If it went to -1, the next pause would only bring it back to 0 and
    // its resume would no longer match.
    GameControl::ResumeGame();
    EXPECT_EQ(GameControl::pauseDepth, 0) << "an unmatched resume stays at 0";
    EXPECT_EQ(scale(), 2.5f);
}

TEST_F(ControlTest, AResumeAfterAPauseAtZeroScaleGivesNormalTimeAndTheShopPausesThroughItsSlot) {
    // Time is already stopped when the pause begins, so restoring the scale found there would
    // freeze the game for good. The resume gives 1 instead.
    engine.time().setTimeScale(0);
    game::ShopMatchHost::current()->PauseGame();
    EXPECT_EQ(GameControl::pauseDepth, 1);
    game::ShopMatchHost::current()->ResumeGame();
    EXPECT_EQ(scale(), 1);
    GameControl::PauseGame();
    // This restores the running time but leaves the pause open, so the count is still 1 at the
    // end. The fixture's destructor puts it back to 0 for the next test.
    GameControl::ForcedResume();
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(GameControl::pauseDepth, 1) << "a forced resume leaves the count alone";
}

// ---- The back key and the exit dialogue

TEST_F(ControlTest, BackWithNoPanelOpensOneExitDialogueThatPausesAndResumeAnswersIt) {
    pressBack();
    game::Dialogue* dlg = exitDialogue();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->titleText->text, "Exit Game");
    EXPECT_EQ(dlg->messageText->text, "Do you want to leave the game?");
    EXPECT_EQ(dlg->yesText->text, "Exit");
    EXPECT_EQ(dlg->noText->text, "Resume");
    // The flag marks that a dialogue is up. PopAppExitDialogue does nothing while it is set, which
    // keeps the pause count at 1 and lets one answer bring time back.
    EXPECT_TRUE(control->exitMenuIsPop);
    EXPECT_EQ(scale(), 0);
    control->PopAppExitDialogue();
    EXPECT_EQ(GameControl::pauseDepth, 1) << "a second request is ignored";

    // The dialogue is on top now: back answers it with "resume".
    pressBack();
    frames(40);  // the closing clip
    EXPECT_EQ(exitDialogue(), nullptr);
    EXPECT_FALSE(control->exitMenuIsPop);
    EXPECT_EQ(scale(), 1);
    EXPECT_FALSE(engine.quitRequested());
}

TEST_F(ControlTest, ChoosingExitQuitsTheApplication) {
    control->PopAppExitDialogue();
    ASSERT_NE(exitDialogue(), nullptr);
    // Button 0 is the exit answer and button 1 is resume. Leaving also closes the dialogue's
    // pause, so the count does not stay raised.
    exitDialogue()->ButtonActSelect(0);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(GameControl::pauseDepth, 0);
}

TEST_F(ControlTest, BackActsOnTheTopmostActiveTaggedPanel) {
    // Later panels lie on top. Back passes over "Untagged", whose tag means nothing to it, and the
    // inactive "UIBase", and reaches this one at the bottom. Had the hidden panel counted, the
    // exit dialogue would have opened instead.
    panel("UIBackable");
    eng::GameObject& hidden = panel("UIBase");
    hidden.SetActive(false);
    panel("Untagged");
    pressBack();
    EXPECT_EQ(flow(), "backed") << "the backable panel sends BACK to the controller machine";
    EXPECT_EQ(exitDialogue(), nullptr);
}

TEST_F(ControlTest, BackOnTheBasePanelAsksToExitButNotWhileASceneLoads) {
    panel("UIBase");
    control->BackKey();
    frames(1);
    ASSERT_NE(exitDialogue(), nullptr);
    exitDialogue()->ButtonActSelect(1);
    // The flag is cleared as soon as the answer is given, before the closing clip has played, so
    // the frames below are only for the object to go.
    ASSERT_FALSE(control->exitMenuIsPop);
    frames(40);
    ASSERT_EQ(exitDialogue(), nullptr) << "the start scene has no registry: the dialogue closes itself";

    // The start scene again, over the coming frames: the key waits, and the scene's copy of the
    // controller goes while the first one stays.
    auto load = engine.scenes().LoadSceneAsync(0);
    pressBack();
    EXPECT_EQ(exitDialogue(), nullptr) << "ignored while a scene loads";
    frames(3);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(GameControl::Instance(), control);
    pressBack();
    EXPECT_NE(exitDialogue(), nullptr);
}

// ---- The return from the background

TEST_F(ControlTest, ReturningFromTheBackgroundPausesOnlyAMatchWithNothingInFront) {
    // False means the application has come back and true that it is going away. The machine is not
    // in a match state yet, so nothing opens.
    engine.raiseAppPause(false);
    EXPECT_EQ(exitDialogue(), nullptr) << "outside a match";

    // The match is recognised by the state of the controller machine, so sending the event is
    // enough and no real match has to run.
    control->machine()->sendEvent("SINGLE");
    ASSERT_EQ(flow(), "singleGame");
    eng::GameObject& backable = panel("UIBackable");
    engine.raiseAppPause(false);
    EXPECT_EQ(exitDialogue(), nullptr) << "a panel is already in front";

    // The panel is destroyed and a frame passes before the next step, so it no longer counts as
    // being in front.
    eng::Destroy(backable);
    frames(1);
    // A base panel does not block the dialogue the way a backable one does: it is the screen
    // behind the match, not something opened over it.
    panel("UIBase");
    engine.raiseAppPause(true);
    EXPECT_EQ(exitDialogue(), nullptr) << "going away does nothing";
    engine.raiseAppPause(false);
    EXPECT_NE(exitDialogue(), nullptr);
    EXPECT_EQ(scale(), 0);
}

// ---- Events to the controller machine

TEST_F(ControlTest, BranchOnGameSelectSendsTheEventOfTheMode) {
    // Pairs each mode with the state its event should lead to in the fixture's graph.
    struct Case {
        game::VelaGameMode mode;
        const char* state;
    };
    for (const Case& c : {Case{game::VelaGameMode::single, "singleGame"}, Case{game::VelaGameMode::dual, "dualGame"},
                          Case{game::VelaGameMode::hunting, "huntingGame"},
                          Case{game::VelaGameMode::friend_, "friendGame"},
                          Case{game::VelaGameMode::elite, "eliteGame"}}) {
        game::DataClass::Instance()->gameData.gameMode = c.mode;
        // No frame runs between the call and the check, so the event has to be handled within the
        // call.
        control->BranchOnGameSelect();
        EXPECT_EQ(flow(), c.state);
        // Returns the machine to "title", so every mode starts from the same state and a failure
        // in one does not hide in the next.
        control->ExitToTitle();
        EXPECT_EQ(flow(), "title");
    }
}

TEST_F(ControlTest, TheMachinesReachTheControllerByName) {
    const eng::TypeInfo* type = eng::TypeRegistry::shared().find("GameControl");
    ASSERT_NE(type, nullptr);
    // State machines name their target as text, so the type is looked up by name and the live
    // controller is found from it. The address check rules out another instance.
    EXPECT_EQ(game::findBridgeTarget(*type), control);
    EXPECT_EQ(game::controllerMachine(), control->machine()) << "the buttons' way back finds the fsm field";

    game::DataClass::Instance()->gameData.gameMode = game::VelaGameMode::elite;
    ASSERT_TRUE(type->findOperation("BranchOnGameSelect")->call(control, {}).ok());
    EXPECT_EQ(flow(), "eliteGame");
    // PauseGame and ResumeGame are static and are called with a null object. AimStart and
    // BranchOnGameSelect act on the controller and are given it.
    ASSERT_TRUE(type->findOperation("PauseGame")->call(nullptr, {}).ok());
    EXPECT_EQ(scale(), 0);
    ASSERT_TRUE(type->findOperation("ResumeGame")->call(nullptr, {}).ok());
    frames(5);
    ASSERT_TRUE(type->findOperation("AimStart")->call(control, {}).ok());
    // No frame passes after AimStart, so the stored time can be compared with the engine's present
    // time.
    EXPECT_FLOAT_EQ(game::DataClass::Instance()->gameData.aimStartTime, static_cast<float>(engine.time().time()));
    EXPECT_GT(game::DataClass::Instance()->gameData.aimStartTime, 0);
}

// ---- Creation

TEST(SaleDiscount, ASaleRunsUntilTheTwentySecondOfAugust2016) {
    // The 21st still has the 0.3 discount and the 22nd has none. The other two dates show that the
    // year decides first: December 2015 is on sale although its month is later, and January 2026
    // is not although its month is earlier.
    EXPECT_FLOAT_EQ(GameControl::SaleDiscountAt(2016, 8, 21), 0.3f);
    EXPECT_FLOAT_EQ(GameControl::SaleDiscountAt(2015, 12, 31), 0.3f);
    EXPECT_FLOAT_EQ(GameControl::SaleDiscountAt(2016, 8, 22), 0);
    EXPECT_FLOAT_EQ(GameControl::SaleDiscountAt(2026, 1, 1), 0);
}

TEST_F(ControlTest, TheStartSetsTodaysDiscountOnTheContent) {
    // The start uses the real date of the machine, so this expectation needs a clock set past the
    // end of the sale.
    EXPECT_EQ(game::DataClass::Instance()->appData.dcRate.get(), 0) << "the sale has long ended";
}

}  // namespace control_test
