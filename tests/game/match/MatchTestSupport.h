#pragma once
// What the match-rule tests share: the game's real content, a log of the achievements advanced,
// and an engine with a live data singleton holding a fresh profile whose records match the
// content, the shared random generator seeded.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Rng.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/AppData.h"
#include "game/match/DataClass.h"
#include "game/profile/AchievementProgress.h"
#include "game/profile/UserData.h"

namespace match_test {

// data/content, registered once; the tuning record read with it.
const game::AppData& content();

// Records every advance in order; names marked complete are reported as such.
class AchievementLog : public game::AchievementProgress {
public:
    AchievementLog() { Install(this); }
    ~AchievementLog() override { Install(nullptr); }
    bool IsComplete(const std::string& name) const override { return complete.count(name) != 0; }
    void Advance(const std::string& name, int steps) override {
        for (int i = 0; i < steps; ++i)
            advanced.push_back(name);
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& a : advanced)
            n += a == name ? 1 : 0;
        return n;
    }
    std::vector<std::string> advanced;
    std::set<std::string> complete;
};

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
