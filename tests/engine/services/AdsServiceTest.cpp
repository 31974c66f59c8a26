/*
 * Checks the order and timing of the events that the two ads services send. Heard turns each
 * callback into a line of text, and the tests drive time by hand through poll. Loading and showing
 * only make a request: the events follow from later polls, so a test has to poll before it expects
 * any.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/FakeAdsService.h"
#include "engine/services/LocalAdsService.h"

namespace {

// Every event an ads service sends, in order.
struct Heard {
    std::vector<std::string> events;
    // The handlers fill AdsEvents by position, so their order must match its fields. They capture
    // this, so the Heard must stay in place while the service can send.
    eng::AdsEvents handlers() {
        return {[this] { events.push_back("loaded"); },
                [this](const std::string& m) { events.push_back("failed: " + m); },
                [this] { events.push_back("opening"); },
                [this] { events.push_back("started"); },
                [this](const std::string&, double) { events.push_back("rewarded"); },
                [this] { events.push_back("closed"); },
                [this] { events.push_back("left"); }};
    }
};

TEST(LocalAdsService, PlaysAVideoForItsRealTimeThenRewardsAndCloses) {
    eng::LocalAdsService ads(2.0);
    Heard heard;
    ads.setEvents(heard.handlers());
    ads.loadRewardedVideo("unit");
    // The load is only asked for here; the next poll completes it.
    EXPECT_FALSE(ads.isLoaded());
    ads.poll(0.016);
    ASSERT_TRUE(ads.isLoaded());
    ASSERT_TRUE(ads.show());
    EXPECT_FALSE(ads.show());  // one video at a time, and it is no longer loaded
    // show sends nothing itself, so "loaded" is still the only event.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded"}));
    for (int i = 0; i < 5; ++i)
        ads.poll(0.25);  // 1.25 s of the 2 s video
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opening", "started"}));
    for (int i = 0; i < 5; ++i)
        ads.poll(0.25);
    // Ten polls make 2.5 s, past the 2 s length, so the video has ended.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opening", "started", "rewarded", "closed"}));
}

TEST(LocalAdsService, AVideoClosedEarlyGrantsNoReward) {
    eng::LocalAdsService ads(2.0);
    Heard heard;
    ads.setEvents(heard.handlers());
    // Nothing is loaded yet, so show refuses and no event is logged.
    EXPECT_FALSE(ads.show());
    ads.loadRewardedVideo("unit");
    ads.poll(0.016);
    ads.show();
    ads.poll(0.5);
    ads.closeEarly();
    // Five more seconds, well past the video's length, so a late reward would be noticed.
    for (int i = 0; i < 10; ++i)
        ads.poll(0.5);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opening", "started", "closed"}));
}

TEST(FakeAdsService, ScriptedFailuresAndALateRewardArriveOnLaterFrames) {
    eng::FakeAdsService ads;
    Heard heard;
    ads.setEvents(heard.handlers());
    ads.loadFailure = "no fill";
    ads.loadRewardedVideo("unit");
    // The failure is not sent from inside the load call.
    EXPECT_TRUE(heard.events.empty());
    ads.poll(0.016);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"failed: no fill"}));
    EXPECT_FALSE(ads.show());

    heard.events.clear();
    // An empty text lets the next load succeed.
    ads.loadFailure.clear();
    ads.rewardAfterClose = true;
    ads.loadRewardedVideo("unit");
    ads.poll(0.016);
    ASSERT_TRUE(ads.show());
    ads.poll(0.016);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opening", "started", "closed"}));
    // The reward comes one poll after "closed", so code that settles the outcome at closing would
    // miss it.
    ads.poll(0.016);
    EXPECT_EQ(heard.events.back(), "rewarded");
}

}  // namespace
