// One sign-in attempt: its answers, its real-time time-out, the late answer that says nothing,
// and the object that carries it through scene changes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "SocialFixture.h"
#include "game/services/GPLoginHandler.h"

namespace {

using game::GPLoginHandler;
using socialtest::SocialTest;

// Runs sign-in attempts against a fake service whose answer, delay and signed-in state are set
// beforehand. attempt() makes the handler and collects its reports in results; Login() starts it,
// and the report comes in a later frame, so tests tick before reading. An attempt reports once,
// whether the service agrees, refuses, answers too late or is absent.
class SignInTest : public SocialTest {
protected:
    GPLoginHandler& attempt() {
        return GPLoginHandler::NewGPLoginHandler([this](bool ok) { results.push_back(ok); });
    }
    std::vector<bool> results;
};

TEST_F(SignInTest, TheServicesAnswerIsReportedOnceOnALaterFrameAndTheAttemptEnds) {
    for (bool answer : {true, false}) {
        results.clear();
        // The first round leaves the service signed in, and then the second would report true
        // without asking it.
        service.signedIn = false;
        service.signInAnswer = answer;
        service.popupPosition = eng::PopupPosition::serviceDefault;
        attempt().Login();
        EXPECT_TRUE(results.empty());
        EXPECT_NE(eng::GameObject::Find("loginHandler"), nullptr);
        frames(3);
        EXPECT_EQ(results, std::vector<bool>{answer});
        EXPECT_EQ(eng::GameObject::Find("loginHandler"), nullptr);
        // Pop-ups go to the middle once signed in.
        EXPECT_EQ(service.popupPosition == eng::PopupPosition::centredHorizontally, answer);
    }
}

TEST_F(SignInTest, AlreadySignedInReportsTrueWithoutAskingTheService) {
    service.signedIn = true;
    attempt().Login();
    EXPECT_TRUE(results.empty());
    frames(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(service.callsOf("signIn").empty());
}

TEST_F(SignInTest, NoAnswerWithinSevenRealSecondsFailsAndTheLateAnswerSaysNothing) {
    service.answerFrames = 400;      // 8 s
    engine->time().setTimeScale(0);  // a paused game still times out
    attempt().Login();
    // No report after 6.9 s, a failure by 7.2 s, and the service's answer at 8 s, which the 2 s
    // run below takes in.
    run(6.9f);
    EXPECT_TRUE(results.empty());
    run(0.3f);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(loggedContaining("no answer to the sign-in"));
    run(2);
    EXPECT_TRUE(service.signedIn);  // the service did sign in, late
    EXPECT_EQ(results, std::vector<bool>{false});
    // The late success must not run the steps that follow a sign-in either, so the pop-ups stay
    // where they were.
    EXPECT_EQ(service.popupPosition, eng::PopupPosition::serviceDefault);
}

TEST_F(SignInTest, TheAttemptLivesOutsideTheSceneSoASceneChangeDoesNotEndIt) {
    GPLoginHandler& handler = attempt();
    // The persistent scene is not unloaded with the others, so the attempt can still report after
    // a scene change.
    EXPECT_EQ(&handler.gameObject().scene(), &engine->world().persistentScene());
}

TEST_F(SignInTest, WithoutAGamesServiceTheAttemptFails) {
    // An empty slot has to end as a reported failure with a log line, so that the receiver is not
    // left waiting.
    game::GamesServiceSlot::install(nullptr);
    attempt().Login();
    frames(2);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(loggedContaining("no games service"));
}

TEST_F(SignInTest, AReceiverThatThrowsIsLoggedAndTheFrameGoesOn) {
    GPLoginHandler::NewGPLoginHandler([](bool) { throw std::runtime_error("screen gone"); }).Login();
    frames(3);
    EXPECT_TRUE(loggedContaining("screen gone"));
    // The handler's object is removed even though its receiver threw.
    EXPECT_EQ(eng::GameObject::Find("loginHandler"), nullptr);
}

}  // namespace
