#pragma once
// Where the game finds its read-only data folder.

#include <filesystem>

namespace eng::paths {

// The data folder: the VELA_DATA_DIR environment variable when set, else "data" beside the
// executable when it exists, else the data folder of the source checkout the build came from.
std::filesystem::path dataDir();
// Overrides the data folder for the rest of the run (command-line flag, tests).
void setDataDir(const std::filesystem::path& dir);

}  // namespace eng::paths
