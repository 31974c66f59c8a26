#include "game/profile/PacificTime.h"

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"

namespace game {

void PacificTime::UpdateDiffFromDevice() {
    eng::DateTime now = eng::DateTime::Now();
    timeDiffToPDT = now - (now - kBehindUtc).ToUniversalTime();
}

void PacificTime::UpdateDiffToPDTTimeExecute(bool isSuccess, eng::DateTime nowSave) {
    if (!isSuccess) return;
    try {
        eng::DateTime pacific = (nowSave - kBehindUtc).ToUniversalTime();
        timeDiffToPDT = eng::DateTime::Now() - pacific;
    } catch (const std::out_of_range&) {
        // A moment at the very start of the calendar has no Pacific time: keep what we have.
        eng::log::warning("PacificTime: the time " + nowSave.ToString() +
                          " has no Pacific time; offset kept");
    }
}

eng::DateTime PacificTime::PacificNow() const {
    return eng::DateTime::Now() - timeDiffToPDT;
}

}  // namespace game
