/*
 * Turns loads and shows into queued lambdas that poll() runs, so handlers fire on later frames.
 * The outcome of a load sets loaded_, which show() needs and uses up.
 */
#include "engine/services/FakeAdsService.h"

#include <utility>

namespace eng {

void FakeAdsService::initialize(std::function<void()> done) {
    ++initializeCalls;
    answers_.replyIn(answerFrames, std::move(done));
}

void FakeAdsService::loadRewardedVideo(const std::string&) {
    ++loadCalls;
    answers_.post(
        [this, failure = loadFailure] {
            // A failed load also drops a video loaded earlier.
            loaded_ = failure.empty();
            if (loaded_) {
                if (events_.loaded) events_.loaded();
            } else if (events_.failedToLoad) {
                events_.failedToLoad(failure);
            }
        },
        answerFrames);
}

void FakeAdsService::rewarded() const {
    if (events_.rewarded) events_.rewarded("coin", 1.0);
}

bool FakeAdsService::show() {
    ++showCalls;
    if (!loaded_) return false;
    // Cleared at once, so a second show() before another load lands returns false.
    loaded_ = false;
    bool reward = rewardOnShow;
    bool late = rewardAfterClose;
    answers_.post(
        [this, reward, late] {
            if (events_.opening) events_.opening();
            if (events_.started) events_.started();
            if (reward && !late) rewarded();
            if (events_.closed) events_.closed();
            if (reward && late) answers_.post([this] { rewarded(); });
        },
        answerFrames);
    return true;
}

}  // namespace eng
