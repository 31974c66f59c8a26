// The time service's answer arrives from the network and may be anything. A failure must be a
// result; a time that was read must be whole milliseconds and read back the same from the
// service's own form.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/profile/NTPTimeAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = game::ReadTimeAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) {
        if (read.error().empty()) std::abort();
        return 0;
    }
    const std::int64_t us = read.value().ToUnixMicroseconds();
    if (us % 1000 != 0) std::abort();
    auto again = game::ReadTimeAnswer("<timestamp time=\"" + std::to_string(us) + "\" delay=\"0\"/>");
    if (!again || again.value().Ticks() != read.value().Ticks()) std::abort();
    return 0;
}
