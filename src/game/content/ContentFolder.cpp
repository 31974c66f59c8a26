/*
 * Turns a folder of JSON tables into loaders that each hold one record, and later registers them.
 * Reading collects problems across all the files; load() is the strict form that throws
 * afterwards, while read() hands back whatever could be kept. Registration is a separate step, so
 * a folder can be read and checked without calling any loader's Register.
 */
#include "game/content/ContentFolder.h"

#include "engine/base/Paths.h"
#include "game/content/ContentFile.h"

namespace game {

namespace {

// One loader per record of the file.
template <typename Loader, typename Record>
std::vector<Loader> loadersOf(const std::filesystem::path& file, const char* keyField,
                              ContentProblems& problems, RecordPtr<Record> Loader::*field) {
    // The member pointer says which field of the loader receives the record, and Record is deduced
    // from it, so one template serves tables whose loaders name that field differently.
    std::vector<Loader> out;
    for (auto& record : ReadRecordFile<Record>(file, keyField, problems)) {
        Loader loader;
        // The record is moved into a shared const object, so copies of a loader share it and
        // cannot change it through this pointer.
        loader.*field = std::make_shared<const Record>(std::move(record));
        out.push_back(std::move(loader));
    }
    return out;
}

template <typename Loader>
void registerAll(const std::vector<Loader>& loaders, bool startScenePresent) {
    for (const auto& loader : loaders)
        loader.Register(startScenePresent);
}

}  // namespace

ContentFolder ContentFolder::read(const std::filesystem::path& dir, ContentProblems& problems) {
    ContentFolder c;
    c.items = loadersOf(dir / kItemsFile, "id", problems, &ItemOriginalDataLoader::itemData);
    c.singleSeasons = loadersOf(dir / kSingleSeasonsFile, "seasonNumber", problems,
                                &SingleSeasonOrigianlDataLoader::gameInfoData);
    c.duelSeasons =
        loadersOf(dir / kDuelSeasonsFile, "seasonNum", problems, &DualSeasonOrigianlDataLoader::gameInfoData);
    c.huntingSeasons = loadersOf(dir / kHuntingSeasonsFile, "seasonNumber", problems,
                                 &HuntingSeasonOriginalDataLoader::gameInfoData);
    c.missions = loadersOf(dir / kMissionsFile, "id", problems, &MissionOriginalDataLoader::missionInfoData);
    c.rivals = loadersOf(dir / kRivalsFile, "id", problems, &RivalOriginalDataLoader::charInfoData);
    c.backgrounds = loadersOf(dir / kBackgroundsFile, "id", problems, &BGOriginalDataLoader::bgData);
    // This file holds a single object instead of a list. If it cannot be read or parsed, appData
    // keeps its default state and the problem is already recorded.
    if (auto root = ReadContentFile(dir / kAppDataFile, problems)) {
        RecordReader r(*root, kAppDataFile, "appData", problems);
        c.appData = AppData::fromJson(r);
        r.finish();
    }
    return c;
}

ContentFolder ContentFolder::load(const std::filesystem::path& dir) {
    ContentProblems problems;
    ContentFolder c = read(dir, problems);
    // Thrown only after every file has been tried, so one error covers the whole folder.
    problems.throwIfAny();
    return c;
}

std::filesystem::path ContentFolder::defaultDir() {
    return eng::paths::dataDir() / "content";
}

void ContentFolder::RegisterAll(bool startScenePresent) const {
    registerAll(items, startScenePresent);
    registerAll(singleSeasons, startScenePresent);
    registerAll(duelSeasons, startScenePresent);
    registerAll(huntingSeasons, startScenePresent);
    registerAll(missions, startScenePresent);
    registerAll(rivals, startScenePresent);
    registerAll(backgrounds, startScenePresent);
}

}  // namespace game
