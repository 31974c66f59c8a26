/*
 * Does date and time arithmetic on one 64-bit count of 100 ns ticks since 0001-01-01, paired with
 * a kind that marks it as UTC, local or unspecified. Calendar fields are worked out from the ticks
 * on demand through civilFromDays, the inverse of daysFromCivil. The OLE, Unix and binary forms
 * are other encodings of the same ticks. The current time and zone offsets come from
 * WallClock::current(), so an installed clock steers Now(), the conversions between local and UTC,
 * and the binary form of local dates.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {

constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MillisPerDay = TicksPerDay / TicksPerMillisecond;
constexpr std::int64_t MaxTicks = DateTime::MaxTicks;

// Day numbers count from 0001-01-01.
constexpr std::int64_t DaysTo1899 = 693'593;  // 1899-12-30, day 0 of OLE dates
constexpr std::int64_t DaysTo1970 = 719'162;  // the Unix epoch
constexpr std::int64_t DaysTo10000 = 3'652'059;
constexpr std::int64_t DaysTo0100 = 36'159;  // OLE dates cannot go earlier than year 100
constexpr std::int64_t UnixEpochTicks = DaysTo1970 * TicksPerDay;
constexpr std::int64_t OADateOffsetTicks = DaysTo1899 * TicksPerDay;
constexpr double OADateMin = -657'435.0;  // the open interval of days OLE dates can hold
constexpr double OADateMax = 2'958'466.0;

// The binary form's kind bits.
constexpr std::uint64_t KindShift = 62;
// The low 62 bits hold the ticks. Bit 63 marks a local date and bit 62 a UTC one; TicksCeiling,
// 2^62, is the modulus by which a negative count is wrapped into the field.
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << KindShift) - 1;
constexpr std::uint64_t LocalMask = std::uint64_t{1} << 63;
constexpr std::int64_t TicksCeiling = std::int64_t{1} << KindShift;

struct Civil {
    int year, month, day;
};

// Proleptic Gregorian calendar over 400-year eras, counted from 0000-03-01 so that the leap day
// ends each year.
std::int64_t daysFromCivil(int year, int month, int day) {
    // January and February count as the end of the previous year, so a leap day falls last and
    // needs no special case.
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    std::int64_t era = y / 400;
    std::int64_t yoe = y - era * 400;
    // (153 * m + 2) / 5 gives the days before month m counted from March: 0, 31, 61 and so on.
    std::int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146'097 days, and 306 is the distance from 0000-03-01 to 0001-01-01.
    // For 1970-01-01: era 4, yoe 369, doy 306 and doe 135'080, so 584'388 + 135'080 - 306 =
    // 719'162, which is DaysTo1970.
    return era * 146'097 + doe - 306;
}

Civil civilFromDays(std::int64_t days) {
    std::int64_t z = days + 306;
    std::int64_t era = z / 146'097;
    std::int64_t doe = z - era * 146'097;
    // Takes the leap days out of doe, so that dividing by 365 gives the year within the era. Day 0
    // has doe 306, yoe 0 and mp 10, which comes out as 0001-01-01.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// ticks + delta held inside the DateTime range.
std::int64_t clampedAdd(std::int64_t ticks, std::int64_t delta) {
    // ticks must already lie in 0 to MaxTicks; then neither MaxTicks - ticks nor -ticks can
    // overflow, while adding first could.
    if (delta > MaxTicks - ticks) return MaxTicks;
    if (delta < -ticks) return 0;
    return ticks + delta;
}

// The zone's offset for a local wall time: first guess with the local time read as UTC, then
// correct with the offset found at that guess (right except inside a daylight-saving change).
TimeSpan offsetForLocal(std::int64_t localTicks) {
    const WallClock& clock = WallClock::current();
    // In a zone at +2 h, 12:00 is first looked up as 12:00 UTC, giving +2 h; the second lookup
    // then asks for 10:00 UTC. The smallest int64 has no positive counterpart, so it is caught
    // before being negated.
    TimeSpan first = clock.utcOffset(DateTime(localTicks, DateTimeKind::Utc));
    std::int64_t guess = first.Ticks() == std::numeric_limits<std::int64_t>::min()
                             ? MaxTicks
                             : clampedAdd(localTicks, -first.Ticks());
    return clock.utcOffset(DateTime(guess, DateTimeKind::Utc));
}

std::int64_t subtractOffset(std::int64_t ticks, TimeSpan offset) {
    // Negating the smallest int64 would overflow; subtracting so large a negative offset ends at
    // the upper limit anyway.
    if (offset.Ticks() == std::numeric_limits<std::int64_t>::min()) return MaxTicks;
    return clampedAdd(ticks, -offset.Ticks());
}

TimeSpan spanFromDouble(double value, std::int64_t ticksPerUnit) {
    double ticks = value * static_cast<double>(ticksPerUnit);
    // 2^63 is exactly representable; everything strictly inside fits in int64 after rounding.
    constexpr double limit = 9'223'372'036'854'775'808.0;
    // Written as a negated range test so that NaN, which fails both comparisons, is thrown out as
    // well. std::round takes halves away from zero: -2.5 ticks become -3.
    if (!(ticks > -limit && ticks < limit)) throw std::out_of_range("TimeSpan: not a number or too long");
    return TimeSpan(static_cast<std::int64_t>(std::round(ticks)));
}

// Reads exactly count characters without a bounds check, so the caller must have checked the
// length. Signs and spaces are refused, and out may hold a partial number after a failure.
bool digits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
    out = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// Not owned; null selects the system clock.
WallClock* installedClock = nullptr;

}  // namespace

// --- TimeSpan ---

TimeSpan TimeSpan::FromDays(double d) {
    return spanFromDouble(d, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double h) {
    return spanFromDouble(h, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double m) {
    return spanFromDouble(m, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double s) {
    return spanFromDouble(s, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return spanFromDouble(ms, TicksPerMillisecond);
}

// Integer division cuts toward zero, so the parts of a negative span are negative too: -90 minutes
// has Hours() -1 and Minutes() -30, while TotalHours() is -1.5.
int TimeSpan::Days() const {
    return static_cast<int>(ticks_ / TicksPerDay);
}
int TimeSpan::Hours() const {
    return static_cast<int>(ticks_ / TicksPerHour % 24);
}
int TimeSpan::Minutes() const {
    return static_cast<int>(ticks_ / TicksPerMinute % 60);
}
int TimeSpan::Seconds() const {
    return static_cast<int>(ticks_ / TicksPerSecond % 60);
}
int TimeSpan::Milliseconds() const {
    return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
}
double TimeSpan::TotalDays() const {
    return static_cast<double>(ticks_) / TicksPerDay;
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks_) / TicksPerHour;
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks_) / TicksPerMinute;
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks_) / TicksPerSecond;
}
double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(ticks_) / TicksPerMillisecond;
}

// --- DateTime: construction and the calendar ---

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw std::out_of_range("DateTime: year or month out of range");
    }
    // Year and month are checked first, so DaysInMonth gets values it accepts. The seconds limit
    // of 59 below also turns away a leap second written as 60.
    if (day < 1 || day > DaysInMonth(year, month)) throw std::out_of_range("DateTime: day out of range");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw std::out_of_range("DateTime: time of day out of range");
    }
    ticks_ = daysFromCivil(year, month, day) * TicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime: year out of range");
    // 2000 is a leap year, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: month out of range");
    // IsLeapYear, and with it the year check, runs only for February.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::Year() const {
    return civilFromDays(ticks_ / TicksPerDay).year;
}
int DateTime::Month() const {
    return civilFromDays(ticks_ / TicksPerDay).month;
}
int DateTime::Day() const {
    return civilFromDays(ticks_ / TicksPerDay).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
}
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    // 0 stands for Sunday. Day 0 gives 1, a Monday, and 1970-01-01 gives 719'163 % 7 = 4, a
    // Thursday.
    return static_cast<int>((ticks_ / TicksPerDay + 1) % 7);
}
int DateTime::DayOfYear() const {
    std::int64_t days = ticks_ / TicksPerDay;
    // Counts from 1: January 1 gives 1, and 1 March of a leap year gives 61.
    return static_cast<int>(days - daysFromCivil(civilFromDays(days).year, 1, 1) + 1);
}
DateTime DateTime::Date() const {
    // Drops the time of day but keeps the kind, so a local date stays local.
    return DateTime(ticks_ - ticks_ % TicksPerDay, kind_);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TicksPerDay);
}

// The amount is rounded to whole ticks, and one that is NaN or too long throws std::out_of_range
// before any addition.
DateTime DateTime::AddDays(double d) const {
    return *this + TimeSpan::FromDays(d);
}
DateTime DateTime::AddHours(double h) const {
    return *this + TimeSpan::FromHours(h);
}
DateTime DateTime::AddMinutes(double m) const {
    return *this + TimeSpan::FromMinutes(m);
}
DateTime DateTime::AddSeconds(double s) const {
    return *this + TimeSpan::FromSeconds(s);
}

std::string DateTime::ToString() const {
    Civil c = civilFromDays(ticks_ / TicksPerDay);
    char buf[64];  // room for any int in every field, so nothing is ever cut
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                  Second());
    return buf;
}

std::optional<DateTime> DateTime::ParseUsDate(std::string_view text) {
    // Accepts MM/DD/YYYY with or without HH:MM:SS. Only these two lengths pass, which keeps the
    // fixed indexes below inside the text.
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!digits(text, 0, 2, month) || text[2] != '/' || !digits(text, 3, 2, day) || text[5] != '/' ||
        !digits(text, 6, 4, year)) {
        return std::nullopt;
    }
    if (text.size() == 19 &&
        (text[10] != ' ' || !digits(text, 11, 2, hour) || text[13] != ':' || !digits(text, 14, 2, minute) ||
         text[16] != ':' || !digits(text, 17, 2, second))) {
        return std::nullopt;
    }
    // The digits alone do not make a date: 02/30/2024 gets this far, and the constructor's
    // exception is turned into an empty result.
    try {
        return DateTime(year, month, day, hour, minute, second);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// --- Other scales ---

DateTime DateTime::FromOADate(double d) {
    // The negated form also rejects NaN.
    if (!(d > OADateMin && d < OADateMax)) throw std::out_of_range("DateTime: not a valid OLE date");
    // Rounds to the nearest millisecond, halves away from zero. For -1.25 this gives -108'000'000;
    // the remainder -21'600'000 is then taken off twice, leaving -64'800'000, which is 18 hours
    // before day 0.
    auto millis = static_cast<std::int64_t>(d * MillisPerDay + (d >= 0 ? 0.5 : -0.5));
    // Below zero the whole days count back but the fraction still counts forward: -1.25 is
    // 1899-12-29 06:00, so the time part is mirrored.
    if (millis < 0) millis -= (millis % MillisPerDay) * 2;
    millis += OADateOffsetTicks / TicksPerMillisecond;
    // A value just under OADateMax can round up to the first midnight of year 10000, which is
    // refused here.
    if (millis < 0 || millis >= DaysTo10000 * MillisPerDay)
        throw std::out_of_range("DateTime: OLE date out of range");
    return DateTime(millis * TicksPerMillisecond);
}

double DateTime::ToOADate() const {
    std::int64_t ticks = ticks_;
    // Tick 0 is answered before the time-of-day rule below; both lead to OLE's day 0.
    if (ticks == 0) return 0.0;
    // A bare time of day (on 0001-01-01) is read as that time on OLE's day 0.
    if (ticks < TicksPerDay) ticks += OADateOffsetTicks;
    if (ticks < DaysTo0100 * TicksPerDay) throw std::out_of_range("DateTime: too early for an OLE date");
    std::int64_t millis = (ticks - OADateOffsetTicks) / TicksPerMillisecond;
    if (millis < 0) {
        // Undoes the mirroring in FromOADate. -64'800'000 has frac -64'800'000, so 2 * 21'600'000
        // comes off, giving -108'000'000, or -1.25. Whole days have no fraction and stay as they
        // are.
        std::int64_t frac = millis % MillisPerDay;
        if (frac != 0) millis -= (MillisPerDay + frac) * 2;
    }
    return static_cast<double>(millis) / MillisPerDay;
}

DateTime DateTime::FromUnixMicroseconds(std::int64_t us) {
    constexpr std::int64_t maxUs = (MaxTicks - UnixEpochTicks) / 10;
    constexpr std::int64_t minUs = -UnixEpochTicks / 10;
    // A microsecond is 10 ticks; testing the range first keeps us * 10 from overflowing. Negative
    // values are moments before 1970.
    if (us < minUs || us > maxUs) throw std::out_of_range("DateTime: Unix time out of range");
    return DateTime(UnixEpochTicks + us * 10, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixMicroseconds() const {
    // Only a local time is shifted; an unspecified one is taken as UTC already. One tick before
    // the epoch gives -1, not 0.
    std::int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    // Ticks are never negative, so this division rounds down like the epoch arithmetic should.
    return utc / 10 - UnixEpochTicks / 10;
}

std::int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        // The UTC instant, so another zone reads back the same moment; it may fall before
        // 0001-01-01, which the 62-bit field holds wrapped around.
        std::int64_t utc = (TimeSpan(ticks_) - offsetForLocal(ticks_)).Ticks();
        // An offset may push the instant up to a day past either end of the range; FromBinary
        // allows the same margin.
        if (utc < -TicksPerDay || utc > MaxTicks + TicksPerDay) {
            throw std::out_of_range("DateTime: the zone's offset is more than a day");
        }
        // One hour before 0001-01-01 is stored as 2^62 less one hour of ticks.
        if (utc < 0) utc += TicksCeiling;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | LocalMask);
    }
    auto kind = static_cast<std::uint64_t>(kind_ == DateTimeKind::Utc ? 1 : 0);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | (kind << KindShift));
}

DateTime DateTime::FromBinary(std::int64_t data) {
    auto bits = static_cast<std::uint64_t>(data);
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    if ((bits & LocalMask) != 0) {
        // MaxTicks lies far below 2^62, so a field less than a day under 2^62 can only be a
        // wrapped negative count.
        if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
        if (ticks < -TicksPerDay || ticks > MaxTicks + TicksPerDay) {
            throw std::out_of_range("DateTime: bad binary date");
        }
        // The zone lookup needs a date inside the range, so only the probe is clamped; the instant
        // itself keeps its value for the addition below.
        std::int64_t probe = std::clamp(ticks, std::int64_t{0}, MaxTicks);
        TimeSpan offset = WallClock::current().utcOffset(DateTime(probe, DateTimeKind::Utc));
        return DateTime(TimeSpan::addTicks(ticks, offset.Ticks()), DateTimeKind::Local);
    }
    // The local bit is clear here, so the shift leaves 0 or 1.
    auto kind = (bits >> KindShift) == 1 ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    return DateTime(ticks, kind);
}

// --- Now and time zones ---

DateTime DateTime::UtcNow() {
    return WallClock::current().utcNow();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::ToUniversalTime() const {
    // An unspecified time is treated as local here but as UTC in ToLocalTime, so converting one in
    // either direction shifts it by the zone's offset.
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(subtractOffset(ticks_, offsetForLocal(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // The ticks are relabelled as UTC for the lookup; the result is held at the range's ends
    // instead of throwing.
    TimeSpan offset = WallClock::current().utcOffset(DateTime(ticks_, DateTimeKind::Utc));
    return DateTime(clampedAdd(ticks_, offset.Ticks()), DateTimeKind::Local);
}

WallClock& WallClock::current() {
    static SystemWallClock system;
    return installedClock ? *installedClock : system;
}

// The caller keeps ownership, so the clock must outlive its use or be replaced first; null brings
// the system clock back.
void WallClock::install(WallClock* clock) {
    installedClock = clock;
}

DateTime SystemWallClock::utcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    auto since = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(UnixEpochTicks + since.count(), DateTimeKind::Utc);
}

TimeSpan SystemWallClock::utcOffset(DateTime utc) const {
    std::int64_t ticks = utc.Ticks() - UnixEpochTicks;
    // Rounds down for times before 1970, where plain division would round up: one tick before the
    // epoch is second -1, not 0. Exact seconds have no remainder and need no correction.
    std::int64_t seconds = ticks / TimeSpan::TicksPerSecond - (ticks % TimeSpan::TicksPerSecond < 0 ? 1 : 0);
    auto t = static_cast<std::time_t>(seconds);
    tzset();  // pick up a changed TZ
    std::tm local{};
    // A failed conversion yields a default TimeSpan instead of an error.
    if (!localtime_r(&t, &local)) return TimeSpan();
    // tm_gmtoff is seconds east of UTC with daylight saving included, so two hours ahead is 7200.
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

}  // namespace eng
