#include "game/profile/ProfileStore.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "game/profile/VelaFileManager.h"

namespace game {

namespace {

int sumOfCoins(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Two folders: the internal copy's coins join the stored profile; the one with the higher
// total score is the live profile.
std::shared_ptr<UserData> mergeInternalCopy(VelaFileData& record, std::shared_ptr<UserData> main) {
    auto inner = VelaFileManager::readInnerFileBody(ProfileStore::kFileName).as<UserData>();
    if (!inner) return main;
    main->CoinNum(sumOfCoins(main->CoinNum(), inner->CoinNum()));
    std::shared_ptr<UserData> live = main;
    if (main->recordData.GetTotalAllSasonScore() < inner->recordData.GetTotalAllSasonScore()) {
        int coins = main->CoinNum();
        record.FileBody(inner);
        inner->CoinNum(coins);
        live = inner;
    }
    if (inner->CoinNum() > 0) {
        // The internal copy is reset only once the merge is on disk: otherwise a crash before the
        // next save would lose the coins (or the whole internal profile) the merge took from it.
        if (VelaFileManager::writeCacheFile(ProfileStore::kFileName))
            VelaFileManager::writeInitInnerFile(ProfileStore::kFileName);
        else
            eng::log::error("file store: the merged profile could not be saved; the internal copy is kept");
    }
    return live;
}

}  // namespace

std::shared_ptr<UserData> ProfileStore::LoadAtStartup() {
    VelaFileManager::Record record = VelaFileManager::getFileData(kFileName);
    std::shared_ptr<UserData> live = record ? record->fileBody.as<UserData>() : nullptr;
    if (!live) {
        eng::log::error("file store: no profile could be read");
        return nullptr;
    }
    if (VelaFileManager::internalPath() != eng::paths::writableDir().string())
        live = mergeInternalCopy(*record, live);
    if (live->version <= UserData::kCurrentVersion) live->VersionMatch();
    return live;
}

bool ProfileStore::SaveUserData(UserData& profile) {
    profile.version = UserData::kCurrentVersion;
    return VelaFileManager::writeCacheFile(kFileName);
}

}  // namespace game
