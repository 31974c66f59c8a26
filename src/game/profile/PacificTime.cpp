/*
 * Turns the device's local clock into Pacific time through an offset: two functions derive it, and
 * Now subtracts it.
 */
#include "game/profile/PacificTime.h"

#include <stdexcept>

namespace game {

eng::TimeSpan PacificTime::DiffFromDevice() {
    eng::DateTime now = eng::DateTime::Now();
    // At UTC+9, 20:00 local minus 04:00 gives 16 hours.
    return now - (now - kBehindUtc).ToUniversalTime();
}

std::optional<eng::TimeSpan> PacificTime::DiffFromService(eng::DateTime nowSave) {
    try {
        eng::DateTime pacific = (nowSave - kBehindUtc).ToUniversalTime();
        return eng::DateTime::Now() - pacific;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

eng::DateTime PacificTime::Now(eng::TimeSpan timeDiffToPDT) {
    return eng::DateTime::Now() - timeDiffToPDT;
}

}  // namespace game
