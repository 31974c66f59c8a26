#pragma once
// Where the game finds its read-only data folder and the folder it may write to.

#include <filesystem>

namespace eng::paths {

// The data folder: the VELA_DATA_DIR environment variable when set, else "data" beside the
// executable when it exists, else the data folder of the source checkout the build came from.
std::filesystem::path dataDir();
// Overrides the data folder for the rest of the run (command-line flag, tests).
void setDataDir(const std::filesystem::path& dir);

// The game's persistent folder (profile, settings store): the folder set by setWritableDir,
// else the VELA_WRITABLE_DIR environment variable, else $XDG_DATA_HOME/windrise, else
// ~/.local/share/windrise. Created when missing; a folder that cannot be created is reported
// through the log and still returned, so the writes into it fail and report in turn.
std::filesystem::path writableDir();
// Overrides the writable folder for the rest of the run (command-line flag, tests); an empty
// path removes the override.
void setWritableDir(const std::filesystem::path& dir);
// The platform's private files folder; on the desktop the writable folder.
std::filesystem::path internalDir();

}  // namespace eng::paths
