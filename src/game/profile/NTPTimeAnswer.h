#pragma once
// Reads a time service's answer: the body carries the moment as the double-quoted value of the
// first attribute named time, in microseconds since 1970-01-01 00:00 UTC, for example
//   <timestamp time="1767268800123456" delay="1495"/>
// The bytes come from the network, so anything may arrive; nothing here throws.

#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Result.h"

namespace game {

// The moment in UTC, rounded to the nearest millisecond. Fails, naming why, when the body has
// no time attribute, its value is not a whole number (optional sign and surrounding blanks
// allowed), does not fit 64 bits, or lies outside the calendar.
eng::Result<eng::DateTime> ReadTimeAnswer(std::string_view body);

}  // namespace game
