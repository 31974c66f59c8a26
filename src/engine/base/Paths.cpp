#include "engine/base/Paths.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace eng::paths {

namespace {
std::optional<std::filesystem::path>& overrideDir() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

std::filesystem::path exeDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}
}  // namespace

std::filesystem::path dataDir() {
    if (overrideDir()) return *overrideDir();
    if (const char* env = std::getenv("VELA_DATA_DIR"); env && *env) return env;
    std::error_code ec;
    if (auto beside = exeDir() / "data"; !beside.empty() && std::filesystem::is_directory(beside, ec))
        return beside;
    return VELA_SOURCE_DATA_DIR;
}

void setDataDir(const std::filesystem::path& dir) { overrideDir() = dir; }

}  // namespace eng::paths
