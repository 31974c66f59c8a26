// The games-service entry point: one instance in the start scene, sign-in with the achievement
// refresh after it, the service's screens, the sign-in switch and the stored choice to stay
// signed out, the rate prompt's flag; and once over this machine's own games service.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SocialFixture.h"
#include "engine/services/LocalGamesService.h"
#include "game/services/GPLoginUI.h"
#include "game/services/ScoreUpload.h"
#include "game/services/SocialManager.h"
#include "game/services/VelaAchievementManager.h"

namespace {

using game::GPLoginUI;
using game::SocialManager;
using socialtest::SocialTest;

// Checks SocialManager together with the parts that lean on it: the sign-in switch, the stored
// choice to stay signed out, the achievement refresh and the rate prompt's mark. SetUp adds the
// manager to the start scene's object while the fake service is installed, so the manager uses the
// fake; LocalServiceTest empties the slot first, and the manager then brings up a service of its
// own. Sign-in answers arrive in later frames, so tests tick between asking and checking.
class SocialManagerTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        social = &managers->AddComponent<SocialManager>();
    }
    // Reads the store directly, past any settings component. The default of -1 keeps "never
    // written" apart from the stored 0 and 1.
    static int storedSocialLogin() { return game::SettingData::Store().getInt("socialLogin", -1); }

    SocialManager* social = nullptr;
};

TEST_F(SocialManagerTest, OnlyTheFirstInTheStartSceneStaysAndItUsesTheInstalledService) {
    EXPECT_EQ(SocialManager::Instance(), social);
    EXPECT_EQ(game::GamesServiceSlot::current(), &service);
    auto& copy = eng::GameObject::Create("copy");
    // A second manager gives way to the first and takes its whole object with it, which shows a
    // frame later.
    copy.AddComponent<SocialManager>();
    frames();
    EXPECT_EQ(SocialManager::Instance(), social);
    EXPECT_EQ(eng::GameObject::Find("copy"), nullptr);
}

TEST_F(SocialManagerTest, SigningInRefreshesTheAchievementsOnlyWhenItSucceeds) {
    game::VelaAchievementManager achievements(service, {});
    ASSERT_TRUE(achievements.Start());
    // The refusal comes first: after a success the service would be signed in and the next round
    // would not ask it again.
    for (bool answer : {false, true}) {
        service.calls.clear();
        service.signInAnswer = answer;
        social->SignToSocial();
        frames(4);
        EXPECT_EQ(service.callsOf("signIn").size(), 1u);
        EXPECT_EQ(service.callsOf("loadAchievements").size(), answer ? 1u : 0u);
    }
    // Signed in already: straight to the refresh.
    service.calls.clear();
    social->SignToSocial();
    EXPECT_TRUE(service.callsOf("signIn").empty());
    EXPECT_EQ(service.callsOf("loadAchievements").size(), 1u);
}

TEST_F(SocialManagerTest, TheServicesScreensOpenOnlyWhileSignedIn) {
    // Each call returns whether the screen was opened, and the fake's own count shows that nothing
    // opened while signed out.
    EXPECT_FALSE(social->ShowLeaderboard());
    EXPECT_FALSE(social->ShowLeaderboard(board(2)));
    EXPECT_FALSE(social->ShowAchievement());
    EXPECT_EQ(service.screensShown, 0);
    service.signedIn = true;
    EXPECT_TRUE(social->ShowLeaderboard());
    EXPECT_TRUE(social->ShowLeaderboard(board(2)));
    EXPECT_TRUE(social->ShowAchievement());
    EXPECT_EQ(service.screensShown, 3);
    // The first call names no board, so the id is looked for in the second.
    EXPECT_EQ(service.callsOf("showLeaderboard")[1].id, board(2));
    EXPECT_FALSE(social->IsConnection());
}

TEST_F(SocialManagerTest, TheSwitchSignsOutAndRemembersItThenSignsInAgain) {
    service.signedIn = true;
    auto& ui = managers->AddComponent<GPLoginUI>();
    EXPECT_EQ(ui.loginState, GPLoginUI::kSignedIn);
    ui.ButtonAct_Log();
    EXPECT_FALSE(service.signedIn);
    EXPECT_EQ(ui.loginState, GPLoginUI::kSignedOut);
    // 1 stands for a player who chose to stay signed out, and PlayerSignedOut() reads that choice
    // back.
    EXPECT_EQ(storedSocialLogin(), 1);
    EXPECT_TRUE(SocialManager::PlayerSignedOut());

    ui.ButtonAct_Log();
    EXPECT_EQ(ui.loginState, GPLoginUI::kSigningIn);
    // The choice is taken back as soon as the attempt begins, before the service has answered.
    EXPECT_EQ(storedSocialLogin(), 0);
    ui.ButtonAct_Log();  // a tap while signing in does nothing
    frames(4);
    EXPECT_EQ(service.callsOf("signIn").size(), 1u);
    EXPECT_EQ(ui.loginState, GPLoginUI::kSignedIn);

    service.signedIn = false;
    service.signInAnswer = false;
    ui.ButtonAct_Log();
    frames(4);
    EXPECT_EQ(ui.loginState, GPLoginUI::kSignedOut);
}

TEST_F(SocialManagerTest, TheSettingsComponentHoldsTheChoiceWhenThereIsOne) {
    auto& settings = managers->AddComponent<game::SettingData>();
    service.signedIn = true;
    SocialManager::SignOut();
    // With a settings component present, its field and the store both have to change. Otherwise
    // the two would disagree about the player's choice.
    EXPECT_EQ(settings.socialLogin, 1);
    EXPECT_EQ(storedSocialLogin(), 1);
}

TEST_F(SocialManagerTest, TheSwitchFollowsASignOutMadeWhileTheGameWasAway) {
    service.signedIn = true;
    auto& ui = managers->AddComponent<GPLoginUI>();
    // The switch is not told of this change. It looks again only some time after the game comes
    // back: it still shows signed in at 0.4 s and has caught up by 0.6 s.
    service.signedIn = false;
    engine->raiseAppPause(true);
    engine->raiseAppPause(false);
    run(0.4f);
    EXPECT_EQ(ui.loginState, GPLoginUI::kSignedIn);
    run(0.2f);
    EXPECT_EQ(ui.loginState, GPLoginUI::kSignedOut);
}

TEST_F(SocialManagerTest, TheRatePromptIsMarkedOnceAfterFiveMinutesWhenThePlayerNeverRated) {
    social->RatePop();
    EXPECT_FALSE(social->ratePopAlready);
    // One long tick takes the clock past five minutes (300 s), so from here only the flag decides:
    // 0 leaves the prompt unmarked and -1, never rated, marks it.
    engine->tick(301.0f);
    profile().SetFlag("rate", 0);
    social->RatePop();
    EXPECT_FALSE(social->ratePopAlready);
    profile().SetFlag("rate", -1);
    social->RatePop();
    EXPECT_TRUE(social->ratePopAlready);
}

// Over this machine's own games service, which the manager brings up when none is installed.
class LocalServiceTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // The fixture has just installed the fake. The slot must be empty before the manager is
        // added, or the manager would use the fake and not bring up the local service.
        game::GamesServiceSlot::install(nullptr);
        social = &managers->AddComponent<SocialManager>();
    }
    SocialManager* social = nullptr;
};

TEST_F(LocalServiceTest, SignInSubmissionRankAndDailyPageGoThroughTheLocalService) {
    auto* local = dynamic_cast<eng::LocalGamesService*>(game::GamesServiceSlot::current());
    ASSERT_NE(local, nullptr);
    // Starts from signed out, so that the attempt below goes through a real sign-in and not the
    // short way for a player already signed in.
    local->signOut();
    std::vector<bool> signedIn;
    SocialManager::SignToSocialAction([&](bool ok) { signedIn.push_back(ok); });
    frames(3);
    EXPECT_EQ(signedIn, std::vector<bool>{true});
    EXPECT_EQ(local->popupPosition(), eng::PopupPosition::centredHorizontally);

    int rank = 0;
    // 1000 ranks below the five local rivals of 1500 and more.
    game::GPSubmitScoreHandler::NewGPSubmitScoreHandler(0, [&](int, int r) { rank = r; }).SubmitScore(1000);
    run(0.5f);
    EXPECT_EQ(rank, 6);

    auto& upload = managers->AddComponent<game::ScoreUpload>();
    // 2000 lies below four of the rivals, which makes the player fifth.
    profile().eliteTargetGameData.DailyBestScore(2000);
    std::vector<bool> completed;
    upload.OnRecievingRankComplete.OnAction(
        game::VelaCallback<int, bool>::closure([&](int, bool ok) { completed.push_back(ok); }));
    upload.UploadScore(3);
    run(0.5f);
    ASSERT_EQ(completed, std::vector<bool>{true});
    EXPECT_EQ(data->rankCache.leaderboardRank[3], 5);
    EXPECT_EQ(data->rankCache.leaderboardScore[3], 2000);
    // Everybody above, and up to five places below: the rivals of 25000 down to 150.
    EXPECT_EQ(data->rankCache.rankCache[3].size(), 8u);

    // The manager brought up this service, so the slot has to be empty once the manager is gone.
    // The destruction takes effect within the next frame.
    eng::Destroy(*social);
    frames();
    EXPECT_EQ(game::GamesServiceSlot::current(), nullptr);
}

}  // namespace
