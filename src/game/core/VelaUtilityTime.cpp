/*
 * Turns durations into clock text, either as a new string from a time span or into a caller's
 * string from a count of seconds with a chosen number of decimals.
 */
#include <cmath>
#include <stdexcept>

#include "engine/base/Format.h"
#include "game/core/VelaUtility.h"

namespace game {

std::string VelaUtility::GetTimeString(eng::TimeSpan span) {
    if (span < eng::TimeSpan()) return "-" + GetTimeString(-span);
    // From one day on the seconds are left out: 1 day 2 h 3 min gives "01:02:03", the same text as
    // 1 h 2 min 3 s.
    if (span.Days() > 0) {
        return eng::format::composite(
            "{0:D2}:{1:D2}:{2:D2}",
            {std::int64_t{span.Days()}, std::int64_t{span.Hours()}, std::int64_t{span.Minutes()}});
    }
    if (span.Hours() <= 0) {
        return eng::format::composite("{0:D2}:{1:D2}",
                                      {std::int64_t{span.Minutes()}, std::int64_t{span.Seconds()}});
    }
    return eng::format::composite(
        "{0:D2}:{1:D2}:{2:D2}",
        {std::int64_t{span.Hours()}, std::int64_t{span.Minutes()}, std::int64_t{span.Seconds()}});
}

void VelaUtility::GetTimeStringSB(std::string& builder, double seconds, int underDotLength) {
    if (underDotLength < 0 || underDotLength > 7) {
        throw std::invalid_argument("GetTimeStringSB: decimals must be 0 to 7, got " +
                                    std::to_string(underDotLength));
    }
    builder.clear();
    // NaN, infinities and negative values all read as zero.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    if (seconds >= 3600) builder += eng::format::number(std::floor(seconds / 3600), "0") + ":";
    // From a full minute on, so that 60 reads "01:00" and not "00".
    if (seconds >= 60) builder += eng::format::number(std::floor(std::fmod(seconds, 3600) / 60), "00") + ":";
    // Cut, not rounded: 59.96 with one decimal gives 599 / 10 = 59.9, where rounding would show
    // 60.0 seconds beside an unchanged minute.
    double scale = std::pow(10.0, underDotLength);
    double inMinute = std::floor(std::fmod(seconds, 60) * scale) / scale;
    std::string pattern =
        underDotLength == 0 ? "00" : "00." + std::string(static_cast<std::size_t>(underDotLength), '0');
    builder += eng::format::number(inMinute, pattern);
}

}  // namespace game
