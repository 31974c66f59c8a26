#pragma once
// The Pacific day of the daily leaderboard: UTC minus a fixed 7 hours, all year. The clock
// offset starts from the device and is corrected by the time service's answer; from then on
// the device clock carries the service's time forward.

#include "engine/base/DateTime.h"

namespace game {

class PacificTime {
public:
    // Pacific time is this much behind UTC, daylight saving or not.
    static constexpr eng::TimeSpan kBehindUtc{7, 0, 0};

    // Local time minus Pacific time.
    eng::TimeSpan timeDiffToPDT;

    // From the device alone: its UTC offset plus 7 hours.
    void UpdateDiffFromDevice();
    // With the service's time `nowSave` (local time): Pacific time becomes the service's UTC
    // time minus 7 hours. A failed query keeps the offset as it is.
    void UpdateDiffToPDTTimeExecute(bool isSuccess, eng::DateTime nowSave);

    // Local now minus the offset.
    eng::DateTime PacificNow() const;
};

}  // namespace game
