// Deployment configuration is read from a file; the bytes go through a real file so the whole
// load is exercised. A bad file must be a DataError; a good one must answer every look-up.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Config.h"
#include "engine/base/Errors.h"

namespace {

const std::filesystem::path& scratchFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vela-fuzz-config-" + std::to_string(::getpid()) + ".json");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(scratchFile().c_str(), "wb");
    if (!out) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
    try {
        eng::Config config = eng::Config::load(scratchFile());
        for (const char* pointer :
             {"", "/", "/a", "/a/0", "/~0/~1", "/0", "bad", "/a/-", "/~2", "/gamesService/leaderboards/0"}) {
            (void)config.getString(pointer, "x");
            (void)config.getNumber(pointer, 1.0);
        }
        for (const auto& [key, value] : config.root().items()) {
            (void)value;
            (void)config.find("/" + key);
        }
    } catch (const eng::DataError&) {
    }
    return 0;
}
