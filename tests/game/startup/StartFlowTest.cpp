// Taps on the start screen through the permission questions (held, SDK 22, refused, granted,
// closed, asked twice), sign-in by the stored setting and the platform, and the load that
// brings in the title scene with the bar never past 0.8 of its width.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "StartupFixture.h"
#include "engine/scene/GameObject.h"
#include "game/match/DataClass.h"
#include "game/services/GPLoginHandler.h"
#include "game/startup/LoadedScene.h"
#include "game/startup/StartupTypes.h"

namespace startup_test {
namespace {

using game::LoadedScene;

constexpr const char* kStorage = LoadedScene::kStoragePermission;

// One case in which the start tap needs no question: either the system is older than run-time
// permissions, which came with SDK 23, or the permission is already held.
struct NoAsking {
    const char* what;
    int sdk;
    bool held;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NoAsking. Without it a failing case would be printed as raw bytes.
void PrintTo(const NoAsking& c, std::ostream* out) {
    *out << c.what;
}

class WithoutAsking : public Startup, public ::testing::WithParamInterface<NoAsking> {};

TEST_P(WithoutAsking, TheStartTapGoesStraightToLoading) {
    // The platform is set up before start(), because the start scene already looks at the
    // permission to decide on its notice.
    platform.sdk = GetParam().sdk;
    if (GetParam().held) platform.granted.insert(kStorage);
    start();
    EXPECT_EQ(dialogue(), nullptr);
    ASSERT_TRUE(startButtonShown());
    tapStart();
    EXPECT_TRUE(loader().loading());
    // An empty request list shows that the system was never asked, which the missing dialogue
    // alone would not prove.
    EXPECT_TRUE(platform.requests.empty());
    EXPECT_NE(eng::GameObject::Find("Effect"), nullptr) << "the tap's effect shows";
    EXPECT_FALSE(startButtonShown());
    loadToTitle();
    EXPECT_EQ(activeScene(), game::kTitleSceneName);
}

// The lambda makes the case's text part of the test name, so the texts must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Permission, WithoutAsking,
                         ::testing::Values(NoAsking{"sdk22", 22, false}, NoAsking{"held", 23, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Startup, ARefusedPermissionOpensTheSettingsPageAndTheStartButtonAsksAgain) {
    start();
    ASSERT_EQ(dialogueTitle(), "Permission") << "the notice at start";
    tapYes();  // "OK" only hides it
    seconds(0.6f);
    EXPECT_EQ(dialogue(), nullptr);

    tapStart();
    ASSERT_EQ(dialogueTitle(), "Storage");
    tapYes();  // "Request"
    EXPECT_TRUE(startButtonShown()) << "any answer shows the start button again";
    // The system's question is expected within three frames of the tap, and answerRequest needs it
    // open, hence the ASSERT on the next line.
    frames(3);
    ASSERT_TRUE(platform.dialogueOpen());
    platform.answerRequest(false);
    seconds(0.5f);
    // The refusal opens the settings page once and also ends the check. With onCheck false again,
    // the next tap can offer the request anew.
    EXPECT_EQ(platform.settingsOpened, 1);
    EXPECT_FALSE(loader().loading());
    EXPECT_FALSE(loader().onCheck);
    EXPECT_TRUE(startButtonShown());

    tapStart();
    EXPECT_EQ(dialogueTitle(), "Storage") << "the request is offered again";
}

TEST_F(Startup, AGrantedPermissionGoesOnToLoadingAndASecondRequestMeanwhileAsksNothing) {
    start();
    tapYes();
    seconds(0.6f);
    tapStart();
    tapYes();
    frames(3);
    ASSERT_TRUE(platform.dialogueOpen());
    // While the system asks, the start button is back: tapping it and asking again starts no
    // second check.
    seconds(0.6f);
    tapStart();
    ASSERT_EQ(dialogueTitle(), "Storage");
    tapYes();
    // The first check is still waiting for its answer here. The single entry in platform.requests
    // below shows that this second "Request" never reached the system.
    EXPECT_TRUE(loader().onCheck);
    // One answer settles the one open request, and the load then begins without another tap.
    platform.answerRequest(true);
    frames(3);
    EXPECT_EQ(platform.requests.size(), 1u);
    EXPECT_EQ(platform.settingsOpened, 0);
    EXPECT_TRUE(loader().loading());
    loadToTitle();
    EXPECT_EQ(activeScene(), game::kTitleSceneName);
}

TEST_F(Startup, ClosingTheRequestLoadsNothingAndShowsTheStartButton) {
    start();
    tapYes();
    seconds(0.6f);
    tapStart();
    ASSERT_EQ(dialogueTitle(), "Storage");
    tapNo();  // "Close"
    seconds(0.6f);
    EXPECT_TRUE(startButtonShown());
    // "Close" ends the matter before the system is involved: no request is made, and the start
    // button is the way to try again.
    EXPECT_TRUE(platform.requests.empty());
    EXPECT_FALSE(loader().loading());
    EXPECT_EQ(dialogue(), nullptr);
}

TEST_F(Startup, AFailingLevelQueryAsksAboutThePermissionItself) {
    // With the SDK level unknown, the code falls back to asking whether the permission is held. It
    // is not at start, so the notice appears.
    platform.sdkQueryFails = true;
    start();
    EXPECT_EQ(dialogueTitle(), "Permission");
    EXPECT_TRUE(log.saw("asking for the permission itself"));
    tapYes();
    seconds(0.6f);
    // Granted between the notice and the tap: the tap has to look at the permission afresh, and it
    // loads without a dialogue.
    platform.granted.insert(kStorage);
    tapStart();
    EXPECT_TRUE(loader().loading());
}

TEST_F(Startup, ALoadThatFailsShowsTheStartButtonAgain) {
    platform.sdk = 22;
    start();
    // The name is replaced after start(), since the loader comes with the start scene, and before
    // the tap that begins the load.
    loader().sceneName = "noSuchScene";
    tapStart();
    seconds(0.3f);
    EXPECT_TRUE(log.saw("the scene 'noSuchScene' did not load"));
    EXPECT_FALSE(loader().loading());
    EXPECT_TRUE(startButtonShown());
    EXPECT_EQ(activeScene(), game::kStartSceneName);
}

class SignIn : public Startup {
protected:
    // SDK 22 keeps the permission questions out of these tests, so a single tap on the start
    // button leads straight to sign-in and loading.
    SignIn() { platform.sdk = 22; }
};

TEST_F(SignIn, APlayerWhoSignedOutIsNotSignedInAndTheTitleLoadsWithTheBarBelowItsShare) {
    // A stored 1 marks a player who signed out. The Android cases below leave the key unset, and
    // there the sign-in is tried.
    settings->setInt("socialLogin", 1);
    start();
    tapStart();
    const float widest = loadToTitle();
    EXPECT_EQ(activeScene(), game::kTitleSceneName);
    EXPECT_TRUE(games.callsOf("signIn").empty());
    // A bar that never moved would also satisfy the upper limit, so the lower one is checked as
    // well.
    EXPECT_GT(widest, 0.0f) << "the bar moved";
    EXPECT_LE(widest, LoadedScene::kGaugeShare);
    EXPECT_NE(game::DataClass::Instance(), nullptr) << "the managers came along";
    EXPECT_NE(eng::GameObject::FindWithTag("UIAnchor"), nullptr) << "the title is in";
    EXPECT_EQ(eng::GameObject::Find("Loading"), nullptr) << "the loading screen is gone";
}

class SignInAnswer : public SignIn, public ::testing::WithParamInterface<bool> {};

TEST_P(SignInAnswer, OnAndroidTheStartSignsInFirstAndLoadsWhateverTheAnswer) {
    // The answer is chosen before the tap, because the sign-in call is expected as soon as the tap
    // is done, ahead of the load.
    games.signInAnswer = GetParam();
    start();
    tapStart();
    EXPECT_EQ(games.callsOf("signIn").size(), 1u);
    loadToTitle();
    EXPECT_EQ(activeScene(), game::kTitleSceneName);
    EXPECT_EQ(games.signedIn, GetParam());
    EXPECT_EQ(games.callsOf("loadAchievements").size(), GetParam() ? 1u : 0u)
        << "the achievements refresh only after a sign-in";
}

// Bool() runs the test with false and with true, so both a failed and a successful sign-in have to
// reach the title.
INSTANTIATE_TEST_SUITE_P(Service, SignInAnswer, ::testing::Bool());

TEST_F(SignIn, OffAndroidNoSignInIsTried) {
    platform.android = false;
    start();
    tapStart();
    loadToTitle();
    EXPECT_EQ(activeScene(), game::kTitleSceneName);
    EXPECT_TRUE(games.callsOf("signIn").empty());
}

}  // namespace
}  // namespace startup_test
