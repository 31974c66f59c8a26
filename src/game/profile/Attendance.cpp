/*
 * Moves the attendance streak forward when the profile is brought up to today. The state is three
 * profile fields that change together: the last counted date, the streak's length and the table of
 * waiting rewards. UpdateAttendance first tries to count today as the next day, then recognises a
 * day already counted, and otherwise starts again at day 1. Nothing here writes the profile file.
 */
#include "game/profile/Attendance.h"

#include <algorithm>

#include "engine/base/DateTime.h"
#include "game/profile/AchievementProgress.h"
#include "game/profile/DayClock.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

constexpr int kStreakDays = 7;
constexpr const char* kDay3Achievement = "unremitting_efforts";
constexpr const char* kDay7Achievement = "great_effort";

void advanceUnlessComplete(const char* achievement) {
    AchievementProgress* progress = AchievementProgress::Installed();
    if (progress && !progress->IsComplete(achievement)) progress->Advance(achievement, 1);
}

// True when today is the next day of a streak that can still grow.
bool countNextDay(UserData& user, eng::DateTime today) {
    auto last = dayclock::FromStoredDate(user.lastAttendanceDate);
    int count = user.attendanceCount;
    // A negative count (a damaged copy) has no table entry to mark.
    if (!last || dayclock::WholeDays(*last, today) != 1 || count < 0 || count >= kStreakDays) return false;
    user.lastAttendanceDate = today.ToOADate();
    // The count before the increment is the index of the new day: with a count of 2, entry 2 (day
    // 3) is marked, the count becomes 3 and the day-3 achievement advances.
    user.attRewardGetTable[static_cast<std::size_t>(count)] = true;
    user.attendanceCount = ++count;
    if (count == 3) advanceUnlessComplete(kDay3Achievement);
    if (count == kStreakDays) advanceUnlessComplete(kDay7Achievement);
    return true;
}

}  // namespace

void UpdateAttendance(UserData& user) {
    auto& table = user.attRewardGetTable;
    // Must come before any indexing below. A table that is too short is replaced whole, so marks
    // it held are dropped.
    if (table.size() < UserData::kAttendanceRewardDays)
        table.assign(UserData::kAttendanceRewardDays, eng::Protected<bool>(false));

    eng::DateTime today = eng::DateTime::Today();
    if (user.lastAttendanceDate != 0) {
        if (countNextDay(user, today)) return;
        auto last = dayclock::FromStoredDate(user.lastAttendanceDate);
        // A failed countNextDay has changed nothing, so the date is still the old one. After a
        // full streak that ended yesterday the difference is 1, not 0, and the code goes on to
        // restart at day 1.
        if (last && dayclock::WholeDays(*last, today) == 0) return;
        user.lastAttendanceDate = today.ToOADate();
    } else {
        user.lastAttendanceDate = today.ToOADate();
        std::fill(table.begin(), table.end(), eng::Protected<bool>(false));
    }
    table[0] = true;
    user.attendanceCount = 1;
}

bool IsAttRewardExist(const UserData& user) {
    const auto& table = user.attRewardGetTable;
    std::size_t days = std::min<std::size_t>(table.size(), kStreakDays);
    return std::any_of(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(days),
                       [](const eng::Protected<bool>& waiting) { return waiting.get(); });
}

}  // namespace game
