#pragma once
// The achievement list as stored (the body of the "achieve" record) and the authored list the
// game ships: the names the game advances, each with its games-service identifier from the
// deployment configuration (/gamesService/achievements/<name>).

#include <vector>

#include "engine/base/Config.h"
#include "engine/reflect/ObjectStream.h"
#include "game/services/VelaAchievementEntity.h"

namespace game {

struct VelaAchievementList {
    std::vector<VelaAchievementEntity> achieveEntity;
};

void describe(eng::TypeBuilder<VelaAchievementList>& t);

// Every achievement the game advances, in the authored order; each is reached in one step and
// reported at once. Throws eng::DataError naming the achievements whose identifier is missing.
std::vector<VelaAchievementEntity> AuthoredAchievements(const eng::Config& config = eng::Config::shared());

}  // namespace game
