/*
 * Finds, reads and caches the game's stored records, and merges newer default copies into them. A
 * read goes from the cache to the stored file and then to the default copy; a record found on disk
 * is cached first and version-merged afterwards. The cache, the cipher and the two folder
 * overrides are function-local statics, so they are made on first use and shared by the whole
 * program. Records are shared pointers: a caller gets the cached object itself, and its changes
 * are what a later writeCacheFile stores.
 */
#include "game/profile/VelaFileManager.h"

#include <system_error>

#include "engine/base/Crypto.h"
#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "game/core/VelaConst.h"
#include "game/profile/StoredFileSlot.h"
#include "game/profile/UserData.h"

namespace game {

namespace fs = std::filesystem;

namespace {

fs::path& defaultCopyOverride() {
    static fs::path dir;
    return dir;
}

fs::path& internalOverride() {
    static fs::path dir;
    return dir;
}

std::optional<FileCipher>& cipherSetting() {
    static std::optional<FileCipher> cipher;
    return cipher;
}

std::string fileName(const std::string& key) {
    return key + std::string(VelaConst::fileExtString);
}

}  // namespace

// ---- Folders and settings

std::string VelaFileManager::internalPath() {
    return (internalOverride().empty() ? eng::paths::internalDir() : internalOverride()).string();
}

void VelaFileManager::setInternalDir(const fs::path& dir) {
    internalOverride() = dir;
}

void VelaFileManager::setDefaultCopyDir(const fs::path& dir) {
    defaultCopyOverride() = dir;
}

fs::path VelaFileManager::defaultCopyFile(const std::string& path) {
    if (!defaultCopyOverride().empty()) return defaultCopyOverride() / path;
    fs::path shipped = eng::paths::dataDir() / path;
#ifdef VELA_DEFAULT_COPIES_DIR
    // A build tree: the data folder is the source checkout's, the copies are built beside it.
    std::error_code ec;
    if (!fs::exists(shipped, ec)) return fs::path(VELA_DEFAULT_COPIES_DIR) / path;
#endif
    return shipped;
}

// Bodies are read by the type name in their bytes: the types the game stores must be known
// before the first read.
void VelaFileManager::RegisterStoredTypes() {
    // The initialiser of a static local runs once, so repeated calls register nothing twice.
    static const bool registered = [] {
        eng::registerStreamKind<VelaFileData>();
        eng::registerStreamKind<UserData>();
        eng::registerStreamKind<eng::Hashtable>();
        eng::registerStreamKind<HashtableMap>();
        return true;
    }();
    (void)registered;
}

const FileCipher& VelaFileManager::cipher() {
    // Built on first use, so a setCipher before then keeps the configured cipher from being built;
    // after setCipher(std::nullopt) the next call builds it anew.
    if (!cipherSetting()) cipherSetting() = FileCipher::fromConfig(eng::Config::shared());
    return *cipherSetting();
}

void VelaFileManager::setCipher(std::optional<FileCipher> cipher) {
    cipherSetting() = std::move(cipher);
}

std::map<std::string, VelaFileManager::Record>& VelaFileManager::cache() {
    static std::map<std::string, Record> records;
    return records;
}

fs::path VelaFileManager::storedFile(const std::string& key) {
    return eng::paths::writableDir() / fileName(key);
}

fs::path VelaFileManager::innerFile(const std::string& key) {
    std::string folder = internalPath();
    return folder.empty() ? fs::path() : fs::path(folder) / fileName(key);
}

eng::StreamObject VelaFileManager::openRecord(eng::ByteView bytes) {
    RegisterStoredTypes();
    return cipher().open<VelaFileData>(bytes);
}

eng::Bytes VelaFileManager::readBytes(const fs::path& file) {
    // Turns the Result error into an exception, which lets the reading templates and
    // readVelaFileData return the object directly.
    auto bytes = eng::files::readAll(file);
    if (!bytes) throw eng::DataError(bytes.error());
    return std::move(bytes).value();
}

eng::Bytes VelaFileManager::base64Bytes(const std::string& text) {
    auto bytes = eng::crypto::base64Decode(text);
    if (!bytes) throw eng::DataError(bytes.error());
    return std::move(bytes).value();
}

// ---- Reading

VelaFileManager::Record VelaFileManager::getFileData(const std::string& path) {
    std::string key = userID + path;
    if (auto cached = cache().find(key); cached != cache().end()) return cached->second;
    Record record = StoredFileSlot(storedFile(key)).load(openRecord).as<VelaFileData>();
    if (!record) {
        // The default copy is looked up by path, without the userID, so it is the same for each
        // userID.
        record = LoadOriginalData(path);
        if (!record) {
            eng::log::error("file store: \"" + key +
                            "\" has neither a readable stored file nor a default copy");
            return nullptr;
        }
        eng::log::info("file store: \"" + key + "\" starts from its default copy");
    }
    record->readTime = eng::DateTime::Now();
    // Must come before the merge: versionUpdate calls getFileData again, and without the cached
    // entry that call would load the record and merge again without end.
    cache()[key] = record;
    // The record's own kind only decides whether to look for a newer copy (overwrite, append and
    // update pass, 2 to 4); the default copy's kind decides how it is merged.
    if (record->versionControlType > VelaFileVersionControlType::noControl) versionUpdate(path);
    return record;
}

eng::StreamObject VelaFileManager::readFileBody(const std::string& path) {
    Record record = getFileData(path);
    return record ? record->fileBody : eng::StreamObject();
}

VelaFileManager::Record VelaFileManager::getInnerFileData(const std::string& path) {
    fs::path file = innerFile(userID + path);
    Record record = file.empty() ? nullptr : StoredFileSlot(file).load(openRecord).as<VelaFileData>();
    return record ? record : LoadOriginalData(path);
}

eng::StreamObject VelaFileManager::readInnerFileBody(const std::string& path) {
    Record record = getInnerFileData(path);
    return record ? record->fileBody : eng::StreamObject();
}

VelaFileManager::Record VelaFileManager::LoadOriginalData(const std::string& path) {
    fs::path file = defaultCopyFile(path);
    try {
        return readVelaFileData(file);
    } catch (const std::exception& e) {
        eng::log::warning("file store: no default copy " + file.string() + ": " + e.what());
        return nullptr;
    }
}

VelaFileManager::Record VelaFileManager::GetVelaFileData(const std::string& path) {
    // Uses find rather than operator[], which would leave a null entry that getFileData would then
    // return as a hit.
    auto cached = cache().find(userID + path);
    return cached == cache().end() ? nullptr : cached->second;
}

void VelaFileManager::InsertFileDataToCache(const std::string& path, Record data) {
    if (data) cache().try_emplace(userID + path, std::move(data));
}

void VelaFileManager::versionUpdate(const std::string& path) {
    Record cached = getFileData(path);
    Record shipped = LoadOriginalData(path);
    // Stored 1.0.2 against shipped 1.1.0 goes on to merge; an equal or newer stored version stops
    // here. The merge changes the record in memory only, and the file follows with the next write.
    if (!cached || !shipped || cached->version >= shipped->version) return;
    try {
        cached->versionControl(shipped.get());
    } catch (const std::exception& e) {
        // versionControl assigns the version last, so a merge that throws earlier leaves the old
        // version and is tried again when versionUpdate next runs, though keys added up to then
        // stay in the record.
        eng::log::warning("file store: merging the default copy into \"" + path + "\" stopped: " + e.what());
    }
}

void VelaFileManager::ClearCache() {
    cache().clear();
}

VelaFileManager::Record VelaFileManager::readVelaFileData(const fs::path& fullPath) {
    return openRecord(readBytes(fullPath)).as<VelaFileData>();
}

eng::StreamObject VelaFileManager::readVelaFileBody(const fs::path& fullPath) {
    return readVelaFileData(fullPath)->fileBody;
}

}  // namespace game
