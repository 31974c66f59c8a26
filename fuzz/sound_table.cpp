// The sound table (data/sounds.json) names a WAV clip and how it plays for each sound. A bad
// table must be a SoundTableError; a good one must give every row with its clip, each value in
// its range and the object kind the file wrote. Clips come from a scratch sounds folder holding
// a tiny clip for every clip the real table names and a damaged one; a clip next to that folder
// (another sample rate) must never be reached from the table.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "QuietLog.h"
#include "ScratchFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Paths.h"
#include "game/audio/SoundTable.h"

namespace {

namespace fs = std::filesystem;

constexpr int kInsideRate = 8000;
constexpr int kOutsideRate = 11025;

void writeClip(const fs::path& file, int rate) {
    const std::string wav = eng::AudioClip("tiny", rate, 1, {0, 1000, -1000, 0}).ToWav();
    fuzz_files::writeFile(file, wav.data(), wav.size());
}

// The scratch folder: sounds/ with the clips, outside.wav beside it.
fs::path setUp() {
    const fs::path dir = fuzz_files::scratchDir("sound-table");
    fs::create_directories(dir / "sounds");
    std::ifstream real(eng::paths::dataDir() / "sounds.json");
    for (const auto& row : nlohmann::json::parse(real))
        writeClip(dir / "sounds" / row.at("clip").get<std::string>(), kInsideRate);
    fuzz_files::writeFile(dir / "sounds" / "broken.wav", "RIFF....WAVE", 12);
    writeClip(dir / "outside.wav", kOutsideRate);
    return dir;
}

bool within(float v, float low, float high) {
    return v >= low && v <= high;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_log::quiet();
    static const fs::path dir = setUp();
    const fs::path table = dir / "sounds.json";
    fuzz_files::writeFile(table, data, size);

    std::vector<game::VelaAudioData> rows;
    try {
        rows = game::LoadSoundTable(table, dir / "sounds");
    } catch (const game::SoundTableError&) {
        return 0;
    }
    const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!json.is_array() || json.size() != rows.size()) std::abort();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const game::VelaAudioData& row = rows[i];
        if (row.name.empty() || !row.clip || row.clip->sampleRate() != kInsideRate) std::abort();
        if (!within(row.pitch, 0.01f, 3) || !within(row.volume, 0, 1) || !within(row.range, 0.01f, 1e6f) ||
            !within(row.spread, 0, 360))
            std::abort();
        const int kind = static_cast<int>(row.oType);
        if (json[i].contains("oType") ? json[i]["oType"] != nlohmann::json(kind) : kind != 0) std::abort();
    }
    return 0;
}
