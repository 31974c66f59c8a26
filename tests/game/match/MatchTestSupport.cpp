/*
 * Builds the state that the match tests start from: a data singleton with real content, a fresh
 * profile and a seeded generator. The choose helpers set the mode first, then the season, then the
 * round, and the distance helpers turn wanted scores into hits.
 */
#include "MatchTestSupport.h"

#include <algorithm>

#include "game/content/LoaderComponents.h"

namespace match_test {

std::shared_ptr<game::UserData> freshProfile() {
    auto profile = std::make_shared<game::UserData>();
    profile->purchasedItem = {"bw01", "aw01", "bs01", "qv01", "gl01", "ch01"};
    profile->currentEquippedItem = profile->purchasedItem;
    // The season records are grown from the content, so they have to exist before a test selects a
    // season.
    profile->recordData.GrowSeasonLists(testsupport::realContent().huntingMissionCountRatioPerLevel);
    return profile;
}

float distanceScoring(int score) {
    if (score <= 0) return 2.0f;
    // Aims at the middle of a ring, away from its edges: 7 gives 0.35.
    return 0.1f * static_cast<float>(10 - score) + 0.05f;
}

// A total of 24 in three shots becomes 10, 10 and 4. Anything above ten points a shot is left out.
std::vector<float> distancesScoring(int total, int shots) {
    std::vector<float> out;
    for (int shot = 0; shot < shots; ++shot) {
        int score = std::min(total, 10);
        out.push_back(distanceScoring(score));
        total -= score;
    }
    return out;
}

namespace {
game::DataClass& makeDataSingleton() {
    eng::GameObject::Create("start").setTag(game::kStartSceneTag);
    return eng::GameObject::Create("managers").AddComponent<game::DataClass>();
}
}  // namespace

// g refers into the singleton, so data has to be initialized before it.
MatchTest::MatchTest() : data(&makeDataSingleton()), g(data->gameData) {
    eng::Rng::seedShared(20240611);
    data->appData = testsupport::realContent();
    data->SetUserData(freshProfile());
    data->UpdateFinalOption();
}

void MatchTest::chooseSingle(int season, int round) {
    g.gameMode = game::VelaGameMode::single;
    g.SelectSingleSeason(season);
    g.SelectSingleRound(round);
}
void MatchTest::chooseDuel(int season, int round) {
    g.gameMode = game::VelaGameMode::dual;
    g.SelectDualSeason(season);
    g.SelectDualRound(round);
}
void MatchTest::chooseHunting(int season, int round) {
    g.gameMode = game::VelaGameMode::hunting;
    g.SelectHuntingSeason(season);
    g.SelectHuntingRound(round);
}

eng::GameObject& MatchTest::placeTarget(float depth) {
    eng::GameObject& target = eng::GameObject::Create("target");
    target.transform().setPosition({0, 1.5f, depth});
    g.currentTarget = &target.transform();
    return target;
}

}  // namespace match_test
