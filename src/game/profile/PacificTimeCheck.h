#pragma once
// The data singleton's Pacific-day operations, on the live data of the installed DataHost
// (nothing happens while none is installed or no profile is live). A new Pacific day zeroes the
// elite daily best and drops the cached daily leaderboard, whatever the device's time zone.

#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"

namespace eng {
class Component;
}

namespace game {

// The offset from the device clock, as when the data singleton is enabled.
void UpdateDiffFromDevice();
// Asks the time service; its answer goes to UpdateDiffToPDTTimeExecute. Without a time query in
// the scene the device-based offset stays.
void UpdateDiffToPDTTime();
// On success the offset follows the service's time `nowSave` (local time); otherwise it stays.
void UpdateDiffToPDTTimeExecute(bool isSuccess, eng::DateTime nowSave);
// Pacific time now by the data singleton's offset; by the device's without one.
eng::DateTime PacificNow();

// The check itself: when the Pacific date differs from the stored one (later, earlier or
// unreadable), stores today's Pacific date, drops the daily board and zeroes the daily best.
// True when it found a new day.
bool CheckAndUpdatePDTDatePass();

// The check when the time query is ready (true when it found a new day); otherwise a routine on
// routineHost that waits up to 10 seconds for the query first (false: the answer comes later).
// Without a usable host the check runs at once.
bool CheckPDTDayPass(eng::Component* routineHost);

// The waiting check. A profile that never saw a Pacific day only has its daily best zeroed.
eng::Routine CoCheckLastAttendanceDatePDT();

}  // namespace game
