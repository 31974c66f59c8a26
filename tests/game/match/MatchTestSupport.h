#pragma once
// What the match-rule tests share: the game's real content, a log of the achievements advanced,
// and an engine with a live data singleton holding a fresh profile whose records match the
// content, the shared random generator seeded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AchievementLog.h"
#include "engine/base/Rng.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/AppData.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "support/RealContent.h"

namespace match_test {

// Subscribes a closure to an event for the rest of the test.
template <typename... A, typename F>
void listen(game::VelaAction<A...>& event, F f) {
    event.OnAction(game::VelaCallback<A...>::closure(std::move(f)));
}

// A profile as the default copy starts it: the free first item of each kind owned and equipped,
// one record per content season.
std::shared_ptr<game::UserData> freshProfile();

// Hit distances of `shots` shots that score `total` in single mode: 10s first, then the rest,
// then misses.
std::vector<float> distancesScoring(int total, int shots);
// The distance that scores `score` (0 to 10) in single mode.
float distanceScoring(int score);

class MatchTest : public ::testing::Test {
protected:
    MatchTest();

    game::UserData& profile() { return *data->userData(); }
    // Chooses the mode's season and round, as the selection screens do.
    void chooseSingle(int season, int round);
    void chooseDuel(int season, int round);
    void chooseHunting(int season, int round);
    void chooseMode(game::VelaGameMode mode) { g.gameMode = mode; }
    // A target standing `depth` units down the field, current in the match.
    eng::GameObject& placeTarget(float depth);

    eng::Engine engine;
    AchievementLog achievements;
    game::DataClass* data = nullptr;
    game::GameData& g;
};

}  // namespace match_test
