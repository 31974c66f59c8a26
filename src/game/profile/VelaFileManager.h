#pragma once
// The file store: the game's stored objects (the profile "userData", the achievements) in
// encrypted files of the writable folder, with default copies shipped in the data folder, a
// cache that keeps every record it has read or been given for the whole run, and version merges
// of newer default copies into older stored files.
//
// Stored file of name n: userID + n + ".bytes" in the writable folder, beside its backup; the
// internal copy is the file of the same name in the internal folder; the default copy is the
// file n in the data folder (or, in a build tree, in the build's data folder, where the
// default-copy builder puts it). Reads fall back from the stored file to its backup and then to
// the default copy; a stored file that cannot be read is moved aside, never overwritten. Writes
// are atomic and keep the previous good file as the backup; a failed write is logged, leaves
// the file and the record in memory as they were, and answers false.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"
#include "engine/reflect/ObjectStream.h"
#include "game/profile/FileCipher.h"
#include "game/profile/VelaFileData.h"

namespace game {

class VelaFileManager {
public:
    using Record = std::shared_ptr<VelaFileData>;

    // Put in front of every stored file name when not empty; never set by the game.
    static inline std::string userID;

    // ---- Folders and settings

    // The platform's private files folder (on the desktop the writable folder) unless set;
    // empty when the platform cannot tell, and then there is no internal copy.
    static std::string internalPath();
    // Sets the internal folder (tests of two folders); an empty path restores the platform's.
    static void setInternalDir(const std::filesystem::path& dir);
    // The folder of the default copies; the data folder unless set (tests, tools). An empty path
    // restores the default.
    static void setDefaultCopyDir(const std::filesystem::path& dir);
    static std::filesystem::path defaultCopyFile(const std::string& path);
    // The cipher in use; from the shared configuration unless set.
    static const FileCipher& cipher();
    static void setCipher(std::optional<FileCipher> cipher);
    // Makes the types the game stores readable by name; every read does it first, tools that
    // read stored or readable forms themselves call it.
    static void RegisterStoredTypes();

    // ---- Reading (VelaFileManager.cpp)

    // The cached record of the name, else the stored file (or its backup), else the default copy,
    // which is then cached with its read time set; a newer default copy is merged in by the
    // record's merge kind. Null when nothing can be read (nothing is cached then).
    static Record getFileData(const std::string& path);
    static Record readFile(const std::string& path) { return getFileData(path); }
    static eng::StreamObject readFileBody(const std::string& path);
    // The internal copy (or its backup), else the default copy; not cached.
    static Record getInnerFileData(const std::string& path);
    static eng::StreamObject readInnerFileBody(const std::string& path);
    // The default copy; null on any failure.
    static Record LoadOriginalData(const std::string& path);
    // The cached record, without reading anything.
    static Record GetVelaFileData(const std::string& path);
    // Caches `data` under the name unless the name is cached already (the cached record stays).
    static void InsertFileDataToCache(const std::string& path, Record data);
    // Merges a newer default copy into the cached record, by the default copy's merge kind.
    static void versionUpdate(const std::string& path);
    // Empties the cache: for tests and tools; the game never forgets a record.
    static void ClearCache();

    // ---- Writing (VelaFileManagerWrite.cpp); true when the file was written

    // Writes the cached record (its write time set to now) over the stored file.
    static bool writeCacheFile(const std::string& path);
    static bool saveDataFile(const std::string& path) { return writeCacheFile(path); }
    // Writes `data` (its write time set to now) as the stored file of the name, without the
    // userID in front, and caches it under the name.
    static bool writeFileData(const std::string& path, Record data);
    // Replaces the internal copy with the default copy.
    static bool writeInitInnerFile(const std::string& path);
    // The encrypted bytes of the cached record, its write time set to now; none when the name is
    // not cached or the record cannot be stored.
    static std::optional<eng::Bytes> ObjectToByteArray(const std::string& path);

    // ---- Files by full path; failures reach the caller

    // Sets the write time to now and writes the record encrypted (atomically, with a backup).
    static eng::Result<void> writeVelaFileData(const std::filesystem::path& fullPath, VelaFileData& data);
    // Throws eng::DataError or eng::StreamError naming the fault.
    static Record readVelaFileData(const std::filesystem::path& fullPath);
    static eng::StreamObject readVelaFileBody(const std::filesystem::path& fullPath);
    static eng::Result<void> EncryptAndSerialize(const std::filesystem::path& fileName,
                                                 const eng::StreamObject& obj);
    template <typename T>
    static std::shared_ptr<T> DecryptAndDeserialize(const std::filesystem::path& fileName) {
        return cipher().open<T>(readBytes(fileName));
    }
    // The same for a default copy by name.
    template <typename T>
    static std::shared_ptr<T> DecryptAndDeserializeFromResource(const std::string& name) {
        return DecryptAndDeserialize<T>(defaultCopyFile(name));
    }
    // Decrypts and reads the bytes, discarding the object; throws like the reads above.
    static void FromString(eng::ByteView bytes) { cipher().open(bytes); }

    // ---- Plain object bytes, without encryption (the cloud copy)

    static eng::Bytes ToByteArray(const eng::StreamObject& obj) { return eng::writeStream(obj); }
    template <typename T>
    static std::shared_ptr<T> ByteArrayToObject(eng::ByteView bytes) {
        return eng::readStream<T>(bytes);
    }
    // Base64 text of plain object bytes; throws eng::DataError for bad Base64.
    template <typename T>
    static std::shared_ptr<T> StringToObject(const std::string& text) {
        return ByteArrayToObject<T>(base64Bytes(text));
    }

private:
    static std::map<std::string, Record>& cache();
    // The stored file and the internal copy of a name that has the userID in front already.
    static std::filesystem::path storedFile(const std::string& key);
    static std::filesystem::path innerFile(const std::string& key);
    // A file record of stored bytes; throws like readVelaFileData.
    static eng::StreamObject openRecord(eng::ByteView bytes);
    // Writes and logs; false on failure.
    static bool writeLogged(const std::filesystem::path& file, VelaFileData& data);
    static eng::Bytes readBytes(const std::filesystem::path& file);
    static eng::Bytes base64Bytes(const std::string& text);
};

}  // namespace game
