#pragma once
// Files for the targets whose loaders read from disk. The scratch folder is memory-backed where
// the system has one (/dev/shm): a loader that syncs its file (SQLite does, on every commit)
// would otherwise spend most of each run waiting for the disk.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fuzz_files {

// A folder of this process, "vela-fuzz-<label>-<pid>", empty at first use and removed at exit.
// Call it with one label per program.
inline const std::filesystem::path& scratchDir(const std::string& label) {
    namespace fs = std::filesystem;
    static const fs::path dir = [&] {
        std::error_code ec;
        fs::path root = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path made = root / ("vela-fuzz-" + label + "-" + std::to_string(::getpid()));
        fs::remove_all(made);
        fs::create_directories(made);
        return made;
    }();
    static const bool cleanUp = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
        return true;
    }();
    (void)cleanUp;
    return dir;
}

// Writes exactly these bytes; a scratch file that cannot be written stops the run.
inline void writeFile(const std::filesystem::path& file, const void* bytes, std::size_t size) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) std::abort();
    if (size > 0 && std::fwrite(bytes, 1, size, out) != size) std::abort();
    if (std::fclose(out) != 0) std::abort();
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) std::abort();
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace fuzz_files
