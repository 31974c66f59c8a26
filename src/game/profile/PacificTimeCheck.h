#pragma once
// The data singleton's Pacific-day operations, on the live data of the installed DataHost
// (nothing happens while none is installed). A new Pacific day zeroes the elite daily best and
// drops the cached daily leaderboard, whatever the device's time zone.

#include "engine/scene/Routine.h"

namespace eng {
class Component;
}

namespace game {

struct UserData;

// Asks the time service and corrects the Pacific offset with its answer; without a time query
// in the scene the device-based offset stays.
void UpdateDiffToPDTTime();

// The check itself: when the Pacific date differs from the stored one (later, earlier or
// unreadable), stores today's Pacific date, drops the daily board and zeroes the daily best.
void CheckAndUpdatePDTDatePass();

// The check when the time query is ready; otherwise a routine on routineHost that waits up to
// 10 seconds for it first. Without a usable host the check runs at once.
void CheckPDTDayPass(eng::Component* routineHost);

// The waiting check. A profile that never saw a Pacific day only has its daily best zeroed.
eng::Routine CoCheckLastAttendanceDatePDT();

}  // namespace game
