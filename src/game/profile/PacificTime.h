#pragma once
// The Pacific day of the daily leaderboard: UTC minus a fixed 7 hours, all year. The data
// singleton keeps the clock offset `timeDiffToPDT` (local time minus Pacific time): first from
// the device, then corrected by the time service's answer; from then on the device clock carries
// the service's time forward.

#include <optional>

#include "engine/base/DateTime.h"

namespace game {

struct PacificTime {
    // Pacific time is this much behind UTC, daylight saving or not.
    static constexpr eng::TimeSpan kBehindUtc{7, 0, 0};

    // From the device alone: its UTC offset plus 7 hours.
    static eng::TimeSpan DiffFromDevice();
    // From the service's time `nowSave` (local time): the offset that makes Pacific time the
    // service's UTC time minus 7 hours. Nothing for a moment with no Pacific time (the very
    // start of the calendar).
    static std::optional<eng::TimeSpan> DiffFromService(eng::DateTime nowSave);
    // Local now minus the offset.
    static eng::DateTime Now(eng::TimeSpan timeDiffToPDT);
};

}  // namespace game
