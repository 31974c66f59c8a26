// Composite format texts come from the localization sheet. A malformed one must be an
// std::invalid_argument; any other outcome is a formatted string.

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "engine/base/Format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view fmt(reinterpret_cast<const char*>(data), size);
    try {
        (void)eng::format::composite(fmt, {std::numeric_limits<std::int64_t>::min(), 1234.5678, std::nan(""),
                                           -1e300, -0.0, std::int64_t{7}, std::string("a{0}b")});
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
