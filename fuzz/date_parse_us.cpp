// US-style date texts come from stored data. Anything that is not a date must give nothing; a
// parsed date must print and parse back to the same instant.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/base/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = eng::DateTime::ParseUsDate(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const eng::DateTime& d = *parsed;
    (void)d.ToString();
    (void)d.DayOfWeek();
    (void)d.DayOfYear();
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", d.Month(), d.Day(), d.Year(), d.Hour(),
                  d.Minute(), d.Second());
    auto again = eng::DateTime::ParseUsDate(text);
    if (!again || again->Ticks() != d.Ticks()) std::abort();
    return 0;
}
