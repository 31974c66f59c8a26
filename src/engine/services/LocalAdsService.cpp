/*
 * Simulates rewarded videos through a cycle of load, show, play and close, with the events queued
 * in answers_ for a later poll. show() succeeds only once a load has been delivered, and a
 * successful show uses that load up. poll() delivers queued events first and then advances the
 * playing video.
 */
#include "engine/services/LocalAdsService.h"

#include <utility>

namespace eng {

void LocalAdsService::initialize(std::function<void()> done) {
    answers_.reply(std::move(done));
}

void LocalAdsService::loadRewardedVideo(const std::string& adUnit) {
    if (loading_ || loaded_) return;
    loading_ = true;
    answers_.post([this, ok = !adUnit.empty()] {
        loading_ = false;
        loaded_ = ok;
        if (ok) {
            if (events_.loaded) events_.loaded();
        } else if (events_.failedToLoad) {
            events_.failedToLoad("no ad unit");
        }
    });
}

bool LocalAdsService::show() {
    if (!loaded_ || playing_) return false;
    loaded_ = false;
    playing_ = true;
    played_ = 0.0;
    answers_.post([this] {
        if (events_.opening) events_.opening();
        if (events_.started) events_.started();
    });
    return true;
}

void LocalAdsService::poll(double realDelta) {
    answers_.poll(realDelta);
    if (!playing_) return;
    // The first frame after show() starts the clock.
    played_ += realDelta;
    // With 3.0 seconds and frames of 0.5, the sixth counted poll ends the video and the seventh
    // delivers the reward, then the close.
    if (played_ < videoSeconds_) return;
    playing_ = false;
    answers_.post([this] {
        if (events_.rewarded) events_.rewarded("coin", 1.0);
        if (events_.closed) events_.closed();
    });
}

void LocalAdsService::closeEarly() {
    if (!playing_) return;
    playing_ = false;
    answers_.post([this] {
        if (events_.closed) events_.closed();
    });
}

}  // namespace eng
