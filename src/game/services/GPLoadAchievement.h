#pragma once
// One refresh of the achievements from the games service: asks for the player's achievement
// states and gives them to the achievement manager (if one is running when they arrive).

#include <functional>

#include "engine/services/GamesService.h"

namespace game {

class GPLoadAchievement {
public:
    // `loadReceive` hears true when the service returned at least one achievement.
    explicit GPLoadAchievement(std::function<void(bool)> loadReceive) : loadReceive(std::move(loadReceive)) {}
    void AchievementLoad(eng::GamesService& service) const;

    std::function<void(bool)> loadReceive;
};

}  // namespace game
