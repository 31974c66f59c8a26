// Deployment configuration arrives as text (the data folder's file, a command-line override).
// A bad text must be a DataError; a good one must answer every look-up and find each of its keys.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Config.h"
#include "engine/base/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        eng::Config config = eng::Config::parse(text, "config.json");
        for (const char* pointer :
             {"", "/", "/a", "/a/0", "/~0/~1", "/0", "bad", "/a/-", "/~2", "/gamesService/leaderboards/0"}) {
            (void)config.getString(pointer, "x");
            (void)config.getNumber(pointer, 1.0);
        }
        // Every top-level key, escaped as a pointer, must lead back to its own value.
        for (const auto& [key, value] : config.root().items()) {
            const std::string pointer = (nlohmann::json::json_pointer() / key).to_string();
            if (config.find(pointer) != &value) std::abort();
        }
    } catch (const eng::DataError&) {
    }
    return 0;
}
