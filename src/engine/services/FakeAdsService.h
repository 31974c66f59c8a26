#pragma once
// An ads service for tests: the test decides whether loads succeed and how a shown video ends,
// and counts the calls; events arrive on later polls, never inside the call.

#include <string>

#include "engine/services/AdsService.h"
#include "engine/services/PendingAnswers.h"

namespace eng {

class FakeAdsService : public AdsService {
public:
    // ---- Script
    std::string loadFailure;        // empty: loads succeed; else the failure's message
    bool rewardOnShow = true;       // whether a shown video grants its reward
    bool rewardAfterClose = false;  // the reward event comes one frame after "closed"
    int answerFrames = 1;

    // ---- Record
    int initializeCalls = 0;
    int loadCalls = 0;
    int showCalls = 0;

    void initialize(std::function<void()> done) override;
    void setEvents(AdsEvents events) override { events_ = std::move(events); }
    void loadRewardedVideo(const std::string& adUnit) override;
    bool isLoaded() const override { return loaded_; }
    bool show() override;
    void poll(double realDelta) override { answers_.poll(realDelta); }

private:
    void rewarded() const;

    AdsEvents events_;
    PendingAnswers answers_;
    bool loaded_ = false;
};

}  // namespace eng
