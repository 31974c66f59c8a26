/*
 * Runs the cycle of rewarded videos: load, show, note the reward, answer the requester, load
 * again. onCreate settles which instance lives and makes sure an ads service is installed,
 * onEnable attaches the event handlers, and onStart initialises the service, whose answer triggers
 * the first load. The state shared between events is rewardVideo, loadedRewad, rewardSuccess and
 * rewardAction. ADSController is the entry for offers and answers false at once when no video is
 * ready.
 */
#include "game/services/AdManager.h"

#include <utility>

#include "engine/base/Config.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/LocalAdsService.h"
#include "engine/services/ServicePump.h"
#include "game/content/LoaderComponents.h"
#include "game/services/PlatformServices.h"
#include "game/services/RequestObject.h"

namespace game {

namespace {
constexpr const char* kWho = "AdManager";
}

// Both are defined here because the header only forward-declares the service and pump types, and
// unique_ptr needs them complete to delete them.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::onCreate() {
    // A rejected instance never sets instance_, so its onDestroy returns early and leaves the
    // running manager's service alone.
    if (instance_ || !SceneHoldsTag(gameObject().scene(), kStartSceneTag)) {
        eng::Destroy(gameObject());
        return;
    }
    instance_ = this;
    // An already installed service is used as it is; ownService_ and pump_ then stay null.
    if (AdsServiceSlot::current()) return;
    ownService_ = std::make_unique<eng::LocalAdsService>();
    pump_ = std::make_unique<eng::ServicePump>(eng::Engine::current());
    pump_->add(*ownService_);
    AdsServiceSlot::install(ownService_.get());
}

void AdManager::onDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    // The slot is cleared only if it still holds this manager's own service, so one installed
    // later by others stays. The pump goes before the service because it was given a reference to
    // it.
    if (ownService_ && AdsServiceSlot::current() == ownService_.get()) AdsServiceSlot::install(nullptr);
    pump_.reset();
    ownService_.reset();
}

void AdManager::onEnable() {
    eng::AdsService* service = AdsServiceSlot::current();
    if (instance_ != this || !service) return;
    // The handlers hold a Ref instead of a raw this, so an event that arrives after the manager is
    // gone finds null and does nothing.
    eng::Ref<AdManager> self(this);
    eng::AdsEvents events;
    events.loaded = [self] {
        if (AdManager* m = self.get()) m->HandleLoaded();
    };
    events.failedToLoad = [self](const std::string& message) {
        if (AdManager* m = self.get()) m->HandleFailedToLoad(message);
    };
    events.opening = [] { eng::log::info("HandleRewardBasedVideoOpened event received"); };
    events.started = [self] {
        if (AdManager* m = self.get()) m->HandleStarted();
    };
    events.rewarded = [self](const std::string& type, double amount) {
        if (AdManager* m = self.get()) m->HandleRewarded(type, amount);
    };
    events.closed = [self] {
        if (AdManager* m = self.get()) m->HandleClosed();
    };
    events.leftApplication = [] { eng::log::info("HandleRewardBasedVideoLeftApplication event received"); };
    service->setEvents(std::move(events));
}

void AdManager::onDisable() {
    eng::AdsService* service = AdsServiceSlot::current();
    // Empty events replace the handlers, so a disabled manager no longer hears the service until
    // onEnable attaches them again.
    if (instance_ == this && service) service->setEvents({});
}

void AdManager::Initialize() {
    eng::AdsService* service = AdsServiceSlot::current();
    if (!service) {
        eng::log::warning("AdManager: there is no ads service, so no rewarded video will be offered");
        return;
    }
    eng::Ref<AdManager> self(this);
    service->initialize([self] {
        if (AdManager* m = self.get()) m->RequestRewardVideo();
    });
}

void AdManager::RequestRewardVideo() {
    eng::AdsService* service = AdsServiceSlot::current();
    // One load at a time: a ready video or an outstanding load makes the request a no-op, so
    // callers may ask freely.
    if (!service || IsReady() || loadedRewad) return;
    std::string adUnit = eng::Config::shared().getString(kAdUnitSetting);
    if (adUnit.empty()) {
        eng::log::error(std::string("AdManager: no rewarded ad unit is configured at ") + kAdUnitSetting);
        return;
    }
    rewardVideo = service;
    // Set before the load is asked for, because a service that answers within the call clears it
    // through HandleLoaded; set afterwards, it would stay true and block later loads.
    loadedRewad = true;
    service->loadRewardedVideo(adUnit);
}

bool AdManager::IsReady() const {
    return rewardVideo && rewardVideo->isLoaded();
}

void AdManager::ShowRewardVideo(std::function<void(bool)> handler) {
    // Only the requester of a video that really shows is remembered: one asking while another's
    // video plays must not take over that video's answer.
    if (IsReady()) {
        // Stored before show(), so the handler is already in place for events raised during that
        // call.
        rewardAction = std::move(handler);
        if (rewardVideo->show()) return;
        // show() refused, so the handler is taken back and answered with false below. Left in
        // rewardAction, it could be called a second time after a later close.
        handler = std::exchange(rewardAction, {});
    }
    ReportTo(kWho, handler, false);
}

void AdManager::HandleLoaded() {
    eng::log::info("HandleRewardBasedVideoLoaded event received");
    loadedRewad = false;
}

void AdManager::HandleFailedToLoad(const std::string& message) {
    eng::log::info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    // Clearing the flag lets the next RequestRewardVideo through; its guard would otherwise turn
    // away every later one.
    loadedRewad = false;
}

void AdManager::HandleStarted() {
    eng::log::info("HandleRewardBasedVideoStarted event received");
    // Dropping the pointer makes IsReady false while the video plays, so a second offer is refused
    // and cannot replace the waiting requester. It also lets the request made at the close pass
    // its guard.
    rewardVideo = nullptr;
    rewardSuccess = false;
}

void AdManager::HandleRewarded(const std::string& type, double amount) {
    eng::log::info("Rewarded event " + eng::format::number(amount, "0.###") + " - " + type);
    rewardSuccess = true;
}

void AdManager::HandleClosed() {
    eng::log::info("Video Closed ===============================");
    // The next load starts at once, while the requester's answer waits for the grace period in the
    // coroutine.
    RequestRewardVideo();
    StartCoroutine(AnswerAfterGrace());
}

eng::Routine AdManager::AnswerAfterGrace() {
    // rewardSuccess is read after this wait, not at the close: a reward arriving 0.3 s after the
    // close still counts, one at 0.7 s comes too late.
    co_await eng::WaitForSecondsRealtime(kRewardGrace);
    // rewardAction is emptied before the call, so a requester that asks for another video from
    // within its answer does not have its new handler wiped.
    std::function<void(bool)> requester = std::exchange(rewardAction, {});
    ReportTo(kWho, requester, rewardSuccess);
}

bool ADSController::IsVideoReady() {
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsReady();
}

void ADSController::ShowVideo(std::function<void(bool)> callback) {
    // A true result also proves that Instance() is not null, which the next line relies on.
    if (IsVideoReady()) {
        AdManager::Instance()->ShowRewardVideo(std::move(callback));
        return;
    }
    ReportTo("ADSController", callback, false);
}

void describe(eng::TypeBuilder<AdManager>& t) {
    t.name("AdManager");
    // Both flags describe only the running session, so they are kept out of stored data.
    t.field("loadedRewad", &AdManager::loadedRewad).notStored();
    t.field("rewardSuccess", &AdManager::rewardSuccess).notStored();
    t.method("Instance", &AdManager::Instance);
    t.method("RequestRewardVideo", &AdManager::RequestRewardVideo);
    t.method("IsReady", &AdManager::IsReady);
    t.method("ShowBanner", &AdManager::ShowBanner);
    t.method("LoadInitializeAd", &AdManager::LoadInitializeAd);
    t.method("TermShowInitializeAd", &AdManager::TermShowInitializeAd);
    t.method("ShowInitializeAd", &AdManager::ShowInitializeAd);
}

}  // namespace game
