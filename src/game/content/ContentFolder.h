#pragma once
// The game's authored content as files: data/content/items.json, singleSeasons.json,
// duelSeasons.json, huntingSeasons.json, missions.json, rivals.json, backgrounds.json and
// appData.json. Reading a folder gives one loader per record, in file order; registering them
// fills the static registries.

#include <filesystem>
#include <vector>

#include "game/content/AppData.h"
#include "game/content/ContentProblems.h"
#include "game/content/OriginalDataLoaders.h"

namespace game {

struct ContentFolder {
    static constexpr const char* kItemsFile = "items.json";
    static constexpr const char* kSingleSeasonsFile = "singleSeasons.json";
    static constexpr const char* kDuelSeasonsFile = "duelSeasons.json";
    static constexpr const char* kHuntingSeasonsFile = "huntingSeasons.json";
    static constexpr const char* kMissionsFile = "missions.json";
    static constexpr const char* kRivalsFile = "rivals.json";
    static constexpr const char* kBackgroundsFile = "backgrounds.json";
    static constexpr const char* kAppDataFile = "appData.json";

    std::vector<ItemOriginalDataLoader> items;
    std::vector<SingleSeasonOrigianlDataLoader> singleSeasons;
    std::vector<DualSeasonOrigianlDataLoader> duelSeasons;
    std::vector<HuntingSeasonOriginalDataLoader> huntingSeasons;
    std::vector<MissionOriginalDataLoader> missions;
    std::vector<RivalOriginalDataLoader> rivals;
    std::vector<BGOriginalDataLoader> backgrounds;
    AppData appData;

    // Reads every file of the folder, adding what is wrong to problems; records whose key
    // cannot be read are left out.
    static ContentFolder read(const std::filesystem::path& dir, ContentProblems& problems);
    // As read, but throws eng::DataError listing every problem.
    static ContentFolder load(const std::filesystem::path& dir);
    // The content folder of the game's data folder.
    static std::filesystem::path defaultDir();

    // Every loader's registration, table by table in file order.
    void RegisterAll(bool startScenePresent) const;
};

}  // namespace game
