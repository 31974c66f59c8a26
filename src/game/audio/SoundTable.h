#pragma once
// The sound table, data/sounds.json: a list of rows
//   {"name": "hit", "oType": 0, "clip": "hit.wav", "pitch": 1, "volume": 1, "range": 10, "spread": 10}
// where only name and clip are required. Clips are WAV files in the sounds folder.

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "game/audio/VelaAudioData.h"

namespace game {

// A table that cannot be used; the message names the file, the row and the field.
class SoundTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The rows in file order, each with its clip loaded from soundsDir. Throws SoundTableError.
std::vector<VelaAudioData> LoadSoundTable(const std::filesystem::path& tableFile,
                                          const std::filesystem::path& soundsDir);

// Where the clips are: the data folder's sounds/ when it has them (a shipped game), else the
// build's generated ones.
std::filesystem::path SoundsDir();

}  // namespace game
