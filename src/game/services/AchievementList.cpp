/*
 * Builds the authored achievement list by joining a fixed table of names with identifiers from the
 * configuration. The result is all or nothing: a single missing identifier makes the whole call
 * throw, so a caller never receives a partly usable list. The describe function covers the stored
 * form of the list, whose one field is the vector of entities.
 */
#include "game/services/AchievementList.h"

#include <string>

#include "engine/base/Errors.h"

namespace game {

namespace {

// Each name serves both as achieveName and as the last part of its configuration key, so renaming
// one needs the same change in the configuration. The table's order is the order of the returned
// list.
constexpr const char* kNames[] = {"lucky_beginner",
                                  "sharpshooter",
                                  "lucky_number",
                                  "orbit_analysis",
                                  "hawk_eye",
                                  "archer_miracle",
                                  "season_1",
                                  "season_2",
                                  "season_3",
                                  "season_4",
                                  "season_5",
                                  "first_win",
                                  "beating_rivalry",
                                  "start_expert",
                                  "experts_efforts",
                                  "millionaire",
                                  "unremitting_efforts",
                                  "great_effort"};

}  // namespace

void describe(eng::TypeBuilder<VelaAchievementList>& t) {
    t.name("VelaAchievementList");
    t.field("achieveEntity", &VelaAchievementList::achieveEntity);
}

std::vector<VelaAchievementEntity> AuthoredAchievements(const eng::Config& config) {
    std::vector<VelaAchievementEntity> list;
    std::string missing;
    for (const char* name : kNames) {
        VelaAchievementEntity entity;
        entity.achieveName = name;
        entity.identifierGPG = config.getString(std::string("/gamesService/achievements/") + name);
        // Missing names are gathered rather than thrown one at a time, so one run reports them
        // all, as in "season_1, season_2". The name is read here, before the entity is moved into
        // the list.
        if (entity.identifierGPG.empty()) missing += (missing.empty() ? "" : ", ") + entity.achieveName;
        list.push_back(std::move(entity));
    }
    if (!missing.empty())
        throw eng::DataError("configuration: no games-service identifier for the achievements " + missing +
                             " (/gamesService/achievements)");
    return list;
}

}  // namespace game
