/*
 * Picks the data folder and the writable folder by trying sources in a fixed order and taking the
 * first that answers. Nothing but the overrides is kept between calls, so a changed override or
 * environment variable shows at the next call. The overrides are function-local statics without a
 * lock, so set them before other threads ask for a folder.
 */
#include "engine/base/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/base/Log.h"

namespace eng::paths {

namespace {
std::optional<std::filesystem::path>& overrideDir() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

std::optional<std::filesystem::path>& writableOverride() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

// Follows the Linux link to the running program, so the working directory plays no part; a link
// that cannot be read gives an empty path, not an exception.
std::filesystem::path exeDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// A variable set to an empty text counts as unset, so callers go on to their next choice.
const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// The user database serves a process started without HOME; the temporary folder is the last
// resort.
std::filesystem::path homeDir() {
    if (const char* home = env("HOME")) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::filesystem::temp_directory_path();
}

std::filesystem::path chooseWritableDir() {
    if (writableOverride()) return *writableOverride();
    if (const char* dir = env("VELA_WRITABLE_DIR")) return dir;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "windrise";
    return homeDir() / ".local" / "share" / "windrise";
}
}  // namespace

std::filesystem::path dataDir() {
    if (overrideDir()) return *overrideDir();
    if (const char* dir = env("VELA_DATA_DIR")) return dir;
    std::error_code ec;
    // With the error_code overload a missing folder reads as false and does not throw.
    if (auto beside = exeDir() / "data"; !beside.empty() && std::filesystem::is_directory(beside, ec))
        return beside;
    return VELA_SOURCE_DATA_DIR;
}

void setDataDir(const std::filesystem::path& dir) {
    overrideDir() = dir;
}

std::filesystem::path writableDir() {
    std::filesystem::path dir = chooseWritableDir();
    std::error_code ec;
    // A folder that already exists is no error here, so repeated calls are harmless.
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec))
        log::error("the writable folder " + dir.string() +
                   " cannot be created: " + (ec ? ec.message() : std::string("a file is in the way")));
    return dir;
}

void setWritableDir(const std::filesystem::path& dir) {
    if (dir.empty())
        writableOverride().reset();
    else
        writableOverride() = dir;
}

std::filesystem::path internalDir() {
    return writableDir();
}

}  // namespace eng::paths
