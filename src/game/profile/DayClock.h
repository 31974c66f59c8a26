#pragma once
// Calendar days as the attendance streak, the Pacific day and the bonus window count them:
// stored moments are OLE dates in a profile that may come from another device or a cloud copy,
// so reading one back never throws.

#include <optional>

#include "engine/base/DateTime.h"

namespace game::dayclock {

// The stored OLE date as a date-time; nothing for NaN, infinities and values outside the
// range OLE dates can hold.
std::optional<eng::DateTime> FromStoredDate(double oleDate);

// Whole days from `from` to `to`, truncated toward zero (negative when `to` is earlier).
int WholeDays(eng::DateTime from, eng::DateTime to);

}  // namespace game::dayclock
