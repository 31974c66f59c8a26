/*
 * Checks that one engine tick polls the services added to the pump, and that they receive real
 * time, so a video runs to its end while game time stands still.
 */
#include "engine/services/ServicePump.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/Engine.h"
#include "engine/services/FakeGamesService.h"
#include "engine/services/LocalAdsService.h"

namespace {

TEST(ServicePump, AnswersArriveOnLaterFramesAndVideosRunOnRealTimeWhilePaused) {
    eng::Engine engine;
    eng::FakeGamesService games;
    eng::LocalAdsService ads(1.0);
    eng::ServicePump pump(engine);
    pump.add(games);
    pump.add(ads);

    std::optional<bool> signedIn;
    games.signIn([&](bool ok) { signedIn = ok; });
    bool closed = false;
    eng::AdsEvents events;
    events.closed = [&] { closed = true; };
    ads.setEvents(events);
    ads.loadRewardedVideo("unit");
    engine.tick(0.016f);
    EXPECT_EQ(signedIn, true);
    ASSERT_TRUE(ads.show());

    engine.time().setTimeScale(0);  // a paused game still plays the video
    // Ten ticks give at most 2.5 s. The limit makes a video that never closes fail the test
    // instead of hanging it.
    for (int i = 0; i < 10 && !closed; ++i)
        engine.tick(0.25f);
    EXPECT_TRUE(closed);
}

}  // namespace
