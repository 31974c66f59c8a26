/*
 * Describes a stored file's record to the object stream: its version, name, merge kind, times and
 * body. Members with a special stored form go through a pair of converters, one for writing and
 * one for reading, and each pair must stay an exact inverse or a saved record would come back
 * changed.
 */
#include "game/profile/VelaFileData.h"

#include <stdexcept>

namespace game {

namespace {

// Merge kinds are stored by name, so an authored default copy reads plainly.
constexpr std::pair<VelaFileVersionControlType, const char*> kKindNames[] = {
    {VelaFileVersionControlType::VelaDefault, "VelaDefault"},
    {VelaFileVersionControlType::noControl, "noControl"},
    {VelaFileVersionControlType::overwrite, "overwrite"},
    {VelaFileVersionControlType::append, "append"},
    {VelaFileVersionControlType::update, "update"},
};

// A kind without an entry in kKindNames is written as VelaDefault and would be read back as that,
// so a new kind needs its entry there.
std::string kindName(VelaFileVersionControlType kind) {
    for (const auto& [k, name] : kKindNames)
        if (k == kind) return name;
    return "VelaDefault";
}

// Reading is strict where writing falls back: the match is exact, including case, and an unknown
// name throws instead of choosing a merge kind silently.
VelaFileVersionControlType kindFromName(const std::string& text) {
    for (const auto& [k, name] : kKindNames)
        if (text == name) return k;
    throw std::invalid_argument("\"" + text +
                                "\" is no merge kind (VelaDefault, noControl, overwrite, append, update)");
}

}  // namespace

void describe(eng::TypeBuilder<VelaFileData>& t) {
    t.name("VelaFileData");
    t.property(
        "version", [](const VelaFileData& d) { return d.version.ToString(); },
        [](VelaFileData& d, const std::string& text) { d.version = VelaFileVersion::Parse(text); });
    t.field("fileName", &VelaFileData::fileName);
    t.property(
        "versionControlType", [](const VelaFileData& d) { return kindName(d.versionControlType); },
        [](VelaFileData& d, const std::string& text) { d.versionControlType = kindFromName(text); });
    // Times as their 64-bit binary form, which keeps the kind and every tick.
    t.property(
        "readTime", [](const VelaFileData& d) { return d.readTime.ToBinary(); },
        [](VelaFileData& d, std::int64_t binary) { d.readTime = eng::DateTime::FromBinary(binary); });
    t.property(
        "writeTime", [](const VelaFileData& d) { return d.writeTime.ToBinary(); },
        [](VelaFileData& d, std::int64_t binary) { d.writeTime = eng::DateTime::FromBinary(binary); });
    t.field("fileBody", &VelaFileData::fileBody);
}

}  // namespace game
