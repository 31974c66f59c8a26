/*
 * Reads the JSON sound table into rows with their clips loaded, all or nothing: the first bad row
 * throws and no rows are returned. The file is parsed without exceptions, then each row is checked
 * field by field, its name first so that later messages can carry it. The helpers number and text
 * check single fields, and clip names are normalized before they are joined to the sounds folder.
 * AudioProvider passes the folder that SoundsDir picks.
 */
#include "game/audio/SoundTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Paths.h"
#include "engine/store/Resources.h"

namespace game {

namespace {

using nlohmann::json;

// Only a missing field takes the fallback; one that is present but null is refused as not a
// number. Both limits are allowed values.
float number(const json& row, const char* field, float fallback, float low, float high,
             const std::string& where) {
    if (!row.contains(field)) return fallback;
    const json& v = row[field];
    if (!v.is_number()) throw SoundTableError(where + ": '" + field + "' is not a number");
    // Checked as read: a double beyond float's range has no float to become.
    const auto f = v.get<double>();
    if (!std::isfinite(f) || f < low || f > high)
        throw SoundTableError(where + ": '" + field + "' out of range " + std::to_string(low) + " to " +
                              std::to_string(high) + ": " + v.dump());
    return static_cast<float>(f);
}

std::string text(const json& row, const char* field, const std::string& where) {
    // The order matters: reading a missing key of a const object is undefined in this JSON
    // library, and get on a value that is not text would throw the library's own error instead of
    // SoundTableError.
    if (!row.contains(field) || !row[field].is_string() || row[field].get<std::string>().empty())
        throw SoundTableError(where + ": '" + field + "' must be a non-empty text");
    return row[field].get<std::string>();
}

}  // namespace

std::vector<VelaAudioData> LoadSoundTable(const std::filesystem::path& tableFile,
                                          const std::filesystem::path& soundsDir) {
    const std::string file = tableFile.string();
    std::ifstream in(tableFile, std::ios::binary);
    if (!in) throw SoundTableError(file + ": cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions switched off, bad text gives a discarded value, so the caller still sees a
    // SoundTableError.
    json doc = json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded()) throw SoundTableError(file + ": not valid JSON");
    if (!doc.is_array()) throw SoundTableError(file + ": the table must be a list of rows");

    std::vector<VelaAudioData> rows;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const json& row = doc[i];
        // Rows count from 0, so the third row reads "row 2", and "row 2 (hit)" once its name is
        // known.
        std::string where = file + " row " + std::to_string(i);
        if (!row.is_object()) throw SoundTableError(where + ": not an object");
        VelaAudioData d;
        d.name = text(row, "name", where);
        where += " (" + d.name + ")";
        if (row.contains("oType")) {
            // A value written as 20.0 is refused too, since the parser stores it as a
            // floating-point number.
            if (!row["oType"].is_number_integer())
                throw SoundTableError(where + ": 'oType' is not a whole number");
            // Read whole: as an int, 4294967316 would pass for 20.
            const auto kind = row["oType"].get<std::int64_t>();
            // These are the values of VelaObjectType. A kind added there must be added here as
            // well, or rows that use it are refused.
            const std::int64_t known[] = {0, 1, 10, 20, 21, 22, 23, 24, 25, 26, 27, 28, 100, 110};
            if (std::find(std::begin(known), std::end(known), kind) == std::end(known))
                throw SoundTableError(where + ": 'oType' " + row["oType"].dump() + " is no object kind");
            d.oType = static_cast<VelaObjectType>(kind);
        }
        // The low limit keeps pitch above zero; VelaAudioControl divides a clip's length by its
        // source's pitch.
        d.pitch = number(row, "pitch", 1, 0.01f, 3, where);
        d.volume = number(row, "volume", 1, 0, 1, where);
        d.range = number(row, "range", 10, 0.01f, 1e6f, where);
        d.spread = number(row, "spread", 10, 0, 360, where);
        const std::string clip = text(row, "clip", where);
        // Clips are files of the sounds folder, never a path to anywhere else.
        std::string refused;
        const auto inFolder = eng::Resources::normalize(clip, refused);
        if (!inFolder) throw SoundTableError(where + ": 'clip' " + clip + ": " + refused);
        try {
            d.clip = eng::AudioClip::LoadWav(soundsDir / *inFolder);
        } catch (const eng::AudioClipError& e) {
            // The clip's error is passed on with the file and row in front, in the one type that
            // AudioProvider catches.
            throw SoundTableError(where + ": " + e.what());
        }
        rows.push_back(std::move(d));
    }
    return rows;
}

std::filesystem::path SoundsDir() {
    std::filesystem::path shipped = eng::paths::dataDir() / "sounds";
    std::error_code ec;
    // One known clip stands for the whole folder. The error code form returns false on a file
    // system error instead of throwing.
    if (std::filesystem::exists(shipped / "shot.wav", ec)) return shipped;
#ifdef VELA_SOUNDS_DIR
    return VELA_SOUNDS_DIR;
#else
    // Returned even though the clip was not found there, so a missing folder shows up only when
    // clips are loaded.
    return shipped;
#endif
}

}  // namespace game
