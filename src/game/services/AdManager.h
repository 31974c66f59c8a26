#pragma once
// The rewarded videos: initialises the ads service at start, keeps one video loaded, shows it
// when an offer asks, and tells that offer whether the reward was earned, half a second of real
// time after the video closed (a reward the service delivers after its close still counts).
// The game shows no banner and no interstitial.
//
// The first one created in a scene holding an object tagged "StartScene" becomes Instance();
// any other destroys its object. When nothing has installed an ads service by then, it brings
// up this machine's own (LocalAdsService, polled once a frame) for as long as it lives.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class AdsService;
class ServicePump;
}  // namespace eng

namespace game {

class AdManager : public eng::Component {
public:
    // Where the rewarded ad unit is configured (data/config.json).
    static constexpr const char* kAdUnitSetting = "/ads/rewardedAdUnit";
    // Real seconds between a video's close and its requester's answer.
    static constexpr float kRewardGrace = 0.5f;

    AdManager();
    ~AdManager() override;

    static AdManager* Instance() { return instance_; }

    // The video source; none from the moment a video starts until the next load is asked for.
    eng::AdsService* rewardVideo = nullptr;
    bool loadedRewad = false;    // a load is outstanding
    bool rewardSuccess = false;  // the video now showing granted its reward
    std::function<void(bool)> rewardAction;  // the requester of the video now showing

    // Initialises the ads service; once it is ready, asks for a video.
    void Initialize();
    // Asks for a video unless one is loaded or a load is outstanding.
    void RequestRewardVideo();
    bool IsReady() const;
    // Shows the loaded video for `handler`, which hears later whether it was rewarded; without
    // a video ready, `handler(false)` at once.
    void ShowRewardVideo(std::function<void(bool)> handler);

    // The game has no banners or interstitials: these show nothing.
    void ShowBanner() {}
    void LoadInitializeAd() {}
    void TermShowInitializeAd() {}
    void ShowInitializeAd() {}

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override { Initialize(); }
    void onDisable() override;
    void onDestroy() override;

private:
    void HandleLoaded();
    void HandleFailedToLoad(const std::string& message);
    void HandleStarted();
    void HandleRewarded(const std::string& type, double amount);
    void HandleClosed();
    eng::Routine AnswerAfterGrace();

    static inline AdManager* instance_ = nullptr;
    std::unique_ptr<eng::AdsService> ownService_;
    std::unique_ptr<eng::ServicePump> pump_;
};

// What the offers call.
struct ADSController {
    static bool IsVideoReady();
    // Shows a video when one is ready; otherwise `callback(false)` at once.
    static void ShowVideo(std::function<void(bool)> callback);
};

void describe(eng::TypeBuilder<AdManager>& t);

}  // namespace game
