#pragma once
// A stored file's record: the stored object (its body) with a version, a label, the merge kind
// that lets a newer shipped default copy be merged into an older stored file, and the times of
// the last read and write.

#include <map>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/ObjectStream.h"
#include "game/profile/VelaFileVersion.h"

namespace game {

enum class VelaFileVersionControlType : int {
    VelaDefault = 0,
    noControl = 1,
    overwrite = 2,
    append = 3,
    update = 4
};

// A map from text to hashtable, one of the bodies a file may hold.
using HashtableMap = std::map<std::string, eng::Hashtable>;

struct VelaFileData {
    VelaFileVersion version;
    std::string fileName;  // a label: "userData" for the profile, "achieve" for the achievements
    VelaFileVersionControlType versionControlType = VelaFileVersionControlType::noControl;
    eng::DateTime readTime;   // last read from disk, local time
    eng::DateTime writeTime;  // last write, local time
    eng::StreamObject fileBody;

    VelaFileData() = default;
    explicit VelaFileData(std::string name,
                          VelaFileVersionControlType kind = VelaFileVersionControlType::noControl,
                          eng::StreamObject body = {})
        : fileName(std::move(name)), versionControlType(kind), fileBody(std::move(body)) {}
    VelaFileData(std::string name, eng::StreamObject body)
        : VelaFileData(std::move(name), VelaFileVersionControlType::noControl, std::move(body)) {}
    VelaFileData(VelaFileVersion v, std::string name,
                 VelaFileVersionControlType kind = VelaFileVersionControlType::noControl,
                 eng::StreamObject body = {})
        : version(std::move(v)),
          fileName(std::move(name)),
          versionControlType(kind),
          fileBody(std::move(body)) {}

    const eng::StreamObject& FileBody() const { return fileBody; }
    void FileBody(eng::StreamObject body) { fileBody = std::move(body); }

    // ---- Merging a newer record into this one (VelaFileMerge.cpp)

    // Merges by the newer record's kind (overwrite, append or update; any other kind changes
    // nothing) when both bodies exist and are of one type, then takes the newer version.
    void versionControl(const VelaFileData* newVersion);
    void versionControlOverwrite(const eng::StreamObject& newBody);
    // Hashtable and map bodies gain the keys only the newer body has.
    void versionControlAppend(const eng::StreamObject& newBody);
    // As append, then drop the keys the newer body lacks.
    void versionControlUpdate(const eng::StreamObject& newBody);
    // Keys present in both tables keep the old value; nothing happens when either is null.
    static void hashtableVersionAppend(eng::Hashtable* old, const eng::Hashtable* newer);
    static void hashtableVersionUpdate(eng::Hashtable* old, const eng::Hashtable* newer);
    static void dicHashtableVersionAppend(HashtableMap* old, const HashtableMap* newer);
    static void dicHashtableVersionUpdata(HashtableMap* old, const HashtableMap* newer);
};

void describe(eng::TypeBuilder<VelaFileData>& t);

// Holds one hashtable and merges a newer one into it.
struct VelaFileBodyHashtable {
    eng::Hashtable fileBody;

    // Replaces the table by an independent copy of the newer one.
    void versionOverwrite(const eng::Hashtable& newer);
    void versionAppend(const eng::Hashtable* newer) {
        VelaFileData::hashtableVersionAppend(&fileBody, newer);
    }
    void versionUpdate(const eng::Hashtable* newer) {
        VelaFileData::hashtableVersionUpdate(&fileBody, newer);
    }
};

}  // namespace game
