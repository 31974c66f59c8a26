#pragma once
// The seven-day attendance streak, counted by the device's local calendar days. Each counted
// day marks its reward collectable in the profile's table; rewards of a broken streak that were
// not collected stay collectable.

namespace game {

struct UserData;

// Advances the streak for today (the local date at midnight):
//   first start                  day 1, only entry 0 collectable;
//   the same day again           nothing;
//   the next day, streak below 7 the next day counts (days 3 and 7 advance their achievements);
//   anything else                a new streak at day 1 (a gap, the day after day 7, a clock
//                                turned back, a stored date or count that cannot be read).
void UpdateAttendance(UserData& user);

// Whether any reward of the first seven days (or fewer, for a shorter table) waits.
bool IsAttRewardExist(const UserData& user);

}  // namespace game
