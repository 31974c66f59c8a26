// The file store's writes. Each one is atomic and keeps the previous good file as its backup; a
// failure is logged and leaves the file and the record in memory as they were.

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "game/core/VelaConst.h"
#include "game/profile/StoredFileSlot.h"
#include "game/profile/VelaFileManager.h"

namespace game {

namespace fs = std::filesystem;

// Takes the record by reference because the write time is set in the caller's object before
// sealing, so the stored bytes carry it; on failure the old time is put back.
eng::Result<void> VelaFileManager::writeVelaFileData(const fs::path& fullPath, VelaFileData& data) {
    eng::DateTime before = data.writeTime;
    data.writeTime = eng::DateTime::Now();
    eng::Result<void> saved;
    try {
        // The file is written as the cipher hands on its parts.
        saved = StoredFileSlot(fullPath).save(
            [&](const eng::StreamPart& part) { cipher().sealTo(data, part); }, openRecord);
    } catch (const std::exception& e) {
        // An exception becomes an Error here so that the time is restored below on both kinds of
        // failure.
        saved = eng::Error{"write " + fullPath.string() + ": " + e.what()};
    }
    if (!saved) data.writeTime = before;
    return saved;
}

bool VelaFileManager::writeLogged(const fs::path& file, VelaFileData& data) {
    auto written = writeVelaFileData(file, data);
    if (!written)
        eng::log::error("file store: the save failed, the previous file is kept: " + written.error());
    return written.ok();
}

bool VelaFileManager::writeCacheFile(const std::string& path) {
    Record record = GetVelaFileData(path);
    // Only a record already in the cache is written: a name that is not cached answers false
    // without touching the disk.
    return record && writeLogged(storedFile(userID + path), *record);
}

bool VelaFileManager::writeFileData(const std::string& path, Record data) {
    if (!data || !writeLogged(storedFile(path), *data)) return false;
    // Caching waits for the write, so a failed save leaves the earlier cached record in place.
    cache()[path] = std::move(data);
    return true;
}

bool VelaFileManager::writeInitInnerFile(const std::string& path) {
    fs::path file = innerFile(userID + path);
    // Without an internal folder the path is empty; the default copy is then not even loaded and
    // the answer is false.
    Record shipped = file.empty() ? nullptr : LoadOriginalData(path);
    return shipped && writeLogged(file, *shipped);
}

std::optional<eng::Bytes> VelaFileManager::ObjectToByteArray(const std::string& path) {
    Record record = GetVelaFileData(path);
    if (!record) return std::nullopt;
    eng::DateTime before = record->writeTime;
    // On success the new time stays in the cached record although no file is written.
    record->writeTime = eng::DateTime::Now();
    try {
        return cipher().seal(*record);
    } catch (const std::exception& e) {
        record->writeTime = before;
        eng::log::error("file store: \"" + path + "\" cannot be turned into bytes: " + e.what());
        return std::nullopt;
    }
}

eng::Result<void> VelaFileManager::EncryptAndSerialize(const fs::path& fileName,
                                                       const eng::StreamObject& obj) {
    eng::Bytes bytes;
    try {
        // Sealing is finished in memory first, so an object that cannot be stored fails before the
        // slot is touched.
        bytes = cipher().seal(obj);
    } catch (const std::exception& e) {
        return eng::Error{"write " + fileName.string() + ": " + e.what()};
    }
    return StoredFileSlot(fileName).save(bytes, [](eng::ByteView b) { return cipher().open(b); });
}

}  // namespace game
