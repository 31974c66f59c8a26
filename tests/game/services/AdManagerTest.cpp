// Rewarded videos over the scriptable ads service: one video kept loaded, shown for one
// requester at a time, its answer half a real second after the close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/FakeAdsService.h"
#include "engine/services/ServicePump.h"
#include "game/services/AdManager.h"
#include "game/services/PlatformServices.h"

namespace {

using game::AdManager;
using game::ADSController;

// Runs the manager in a bare engine with a scripted ads service, which the pump drives from the
// engine's frames. Log lines and answers are collected, since much of what the manager does shows
// only there.
class AdManagerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        previousSink = eng::log::setSink([this](eng::log::Level, std::string_view text) { logged.emplace_back(text); });
        engine = std::make_unique<eng::Engine>();
        pump = std::make_unique<eng::ServicePump>(*engine);
        pump->add(ads);
        // The manager is given no service as an argument, so the slot is filled before the
        // component is added. The tag also comes first, because a manager outside the start scene
        // removes itself.
        game::AdsServiceSlot::install(&ads);
        managers = &eng::GameObject::Create("managers");
        managers->setTag("StartScene");
        manager = &managers->AddComponent<AdManager>();
    }
    void TearDown() override {
        // The pump was built on the engine, so it is taken down first. The log sink is put back
        // last, as it captures this fixture and should hear the teardown too.
        pump.reset();
        engine.reset();
        game::AdsServiceSlot::install(nullptr);
        eng::log::setSink(previousSink);
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine->tick(kFrame);
    }
    // Adds half a frame before cutting to an integer, so a quotient that falls just short is not a
    // frame too few: 0.6 s / 0.02 s gives 30 frames.
    void run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    std::function<void(bool)> recorder() {
        return [this](bool rewarded) { answers.push_back(rewarded); };
    }
    bool loggedLine(const std::string& line) const {
        for (const auto& l : logged)
            if (l == line) return true;
        return false;
    }

    eng::FakeAdsService ads;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::ServicePump> pump;
    eng::GameObject* managers = nullptr;
    AdManager* manager = nullptr;
    std::vector<bool> answers;
    std::vector<std::string> logged;
    eng::log::Sink previousSink;
};

TEST_F(AdManagerTest, AtStartTheServiceIsInitialisedAndOneVideoLoaded) {
    EXPECT_EQ(AdManager::Instance(), manager);
    frames(4);
    EXPECT_EQ(ads.initializeCalls, 1);
    EXPECT_EQ(ads.loadCalls, 1);
    EXPECT_TRUE(ADSController::IsVideoReady());
    // loadedRewad is true while a load is outstanding, not once a video is there: it drops back to
    // false when the load has answered.
    EXPECT_FALSE(manager->loadedRewad);
    EXPECT_TRUE(loggedLine("HandleRewardBasedVideoLoaded event received"));
    // Loaded already: no second load.
    manager->RequestRewardVideo();
    EXPECT_EQ(ads.loadCalls, 1);
}

TEST_F(AdManagerTest, AskingWhileALoadIsOutstandingStartsNoSecondLoad) {
    // Each answer now takes 20 frames. After 25 the initialisation has been answered and the load
    // that followed it has not, which is the gap the two requests fall into.
    ads.answerFrames = 20;
    frames(25);  // initialised, the load outstanding
    ASSERT_TRUE(manager->loadedRewad);
    manager->RequestRewardVideo();
    manager->RequestRewardVideo();
    EXPECT_EQ(ads.loadCalls, 1);
}

TEST_F(AdManagerTest, AWatchedVideoAnswersTrueHalfASecondAfterItClosesAndTheNextLoads) {
    frames(4);
    ADSController::ShowVideo(recorder());
    frames(2);
    EXPECT_TRUE(loggedLine("Video Closed ==============================="));
    EXPECT_TRUE(loggedLine("Rewarded event 1 - coin"));
    EXPECT_EQ(ads.loadCalls, 2);  // the next video, at the close
    // With the two frames above at most 0.44 s have passed since the close, short of the half
    // second. The next 0.2 s carry it past, to at least 0.6 s.
    run(0.4f);
    EXPECT_TRUE(answers.empty());
    run(0.2f);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(ADSController::IsVideoReady());
}

TEST_F(AdManagerTest, TheGraceRunsInRealTimeAndCountsARewardThatComesAfterTheClose) {
    // Game time stands still, so an answer can come only if the wait is counted in real time.
    engine->time().setTimeScale(0);
    // The reward arrives after the close, and the answer is still true because it is decided at
    // the end of the wait, not at the close.
    ads.rewardAfterClose = true;
    frames(4);
    ADSController::ShowVideo(recorder());
    run(0.6f);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AdManagerTest, AVideoClosedBeforeItsRewardAnswersFalse) {
    ads.rewardOnShow = false;
    frames(4);
    ADSController::ShowVideo(recorder());
    run(0.6f);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// The second request is refused within the call itself, before a frame runs. The first requester
// keeps its place and still gets its own answer later.
TEST_F(AdManagerTest, WithoutAVideoReadyTheAnswerIsFalseAtOnceAndDoesNotTakeOverAPlayingVideo) {
    frames(4);
    std::vector<bool> first;
    ADSController::ShowVideo([&](bool ok) { first.push_back(ok); });
    ADSController::ShowVideo(recorder());  // the same video is taken already
    EXPECT_EQ(answers, std::vector<bool>{false});
    run(0.6f);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(AdManagerTest, AFailedLoadIsNotRetriedUntilAShownVideoCloses) {
    ads.loadFailure = "no fill";
    frames(6);
    EXPECT_EQ(ads.loadCalls, 1);
    EXPECT_FALSE(manager->loadedRewad);
    EXPECT_FALSE(ADSController::IsVideoReady());
    EXPECT_TRUE(loggedLine("HandleRewardBasedVideoFailedToLoad event received with message: no fill"));
    // Asking for a video that failed to load gives false at once and starts no load either: after
    // another second, 50 frames, the count is still 1.
    ADSController::ShowVideo(recorder());
    EXPECT_EQ(answers, std::vector<bool>{false});
    run(1.0f);
    EXPECT_EQ(ads.loadCalls, 1);
}

TEST_F(AdManagerTest, ASecondManagerAndOneOutsideTheStartSceneRemoveThemselves) {
    // This object is both a second manager and without the start scene's tag. One frame is enough
    // for it to be gone, with the first manager still the instance.
    auto& copy = eng::GameObject::Create("copy");
    copy.AddComponent<AdManager>();
    frames();
    EXPECT_EQ(AdManager::Instance(), manager);
    EXPECT_EQ(eng::GameObject::Find("copy"), nullptr);
}

TEST_F(AdManagerTest, WhileDisabledItHearsNoEvents) {
    frames(4);
    ADSController::ShowVideo(recorder());
    // Disabled after the video was requested but before its close is delivered. The close goes
    // unheard, so the wait for the answer never begins and the requester hears nothing, even after
    // a full second.
    manager->setEnabled(false);
    run(1.0f);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(loggedLine("Video Closed ==============================="));
}

}  // namespace
