#pragma once
// The ads service of this machine: every load succeeds on the next frame and a shown "video"
// plays for `videoSeconds` of real time, then rewards ("coin", 1) and closes. closeEarly() ends
// the playing video before the reward, as a player who skips it.

#include <string>

#include "engine/services/AdsService.h"
#include "engine/services/PendingAnswers.h"

namespace eng {

class LocalAdsService : public AdsService {
public:
    explicit LocalAdsService(double videoSeconds = 3.0) : videoSeconds_(videoSeconds) {}

    void initialize(std::function<void()> done) override;
    void setEvents(AdsEvents events) override { events_ = std::move(events); }
    void loadRewardedVideo(const std::string& adUnit) override;
    bool isLoaded() const override { return loaded_; }
    bool show() override;
    void poll(double realDelta) override;

    bool playing() const { return playing_; }
    // Stops the playing video now: closed, without the reward.
    void closeEarly();

private:
    AdsEvents events_;
    PendingAnswers answers_;
    double videoSeconds_;
    bool loaded_ = false;
    bool loading_ = false;
    bool playing_ = false;
    double played_ = 0.0;
};

}  // namespace eng
