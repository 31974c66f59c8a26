#pragma once
// Dates and times as the game stores and shows them: DateTime counts 100-nanosecond ticks from
// 0001-01-01 00:00 (the .NET scale), TimeSpan is a signed tick count, OLE automation dates are
// days since 1899-12-30 as a double. The wall clock is injectable so tests can set "now" and the
// local time zone. Every value stays inside 0001-01-01 .. 9999-12-31 (spans inside 64-bit ticks):
// an operation that would leave that range throws std::out_of_range.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace eng {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(secondsToTicks(std::int64_t{days} * 86400 + std::int64_t{hours} * 3600 +
                                std::int64_t{minutes} * 60 + seconds)) {}

    // Rounded to the nearest tick; NaN or a span beyond 64-bit ticks throws std::out_of_range.
    static TimeSpan FromDays(double d);
    static TimeSpan FromHours(double h);
    static TimeSpan FromMinutes(double m);
    static TimeSpan FromSeconds(double s);
    static TimeSpan FromMilliseconds(double ms);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components, truncated toward zero like .NET's (negative spans give negative parts).
    int Days() const;
    int Hours() const;         // -23..23
    int Minutes() const;       // -59..59
    int Seconds() const;       // -59..59
    int Milliseconds() const;  // -999..999
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(addTicks(ticks_, o.ticks_)); }
    constexpr TimeSpan operator-(TimeSpan o) const {
        if (o.ticks_ == std::numeric_limits<std::int64_t>::min())
            throw std::out_of_range("TimeSpan: overflow");
        return TimeSpan(addTicks(ticks_, -o.ticks_));
    }
    constexpr TimeSpan operator-() const { return TimeSpan() - *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // a + b, throwing std::out_of_range instead of overflowing.
    static constexpr std::int64_t addTicks(std::int64_t a, std::int64_t b) {
        if ((b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) ||
            (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b)) {
            throw std::out_of_range("TimeSpan: overflow");
        }
        return a + b;
    }

private:
    static constexpr std::int64_t secondsToTicks(std::int64_t s) {
        if (s > std::numeric_limits<std::int64_t>::max() / TicksPerSecond ||
            s < std::numeric_limits<std::int64_t>::min() / TicksPerSecond) {
            throw std::out_of_range("TimeSpan: too long");
        }
        return s * TicksPerSecond;
    }

    std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Throws std::out_of_range for ticks outside 0..MaxTicks.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(checkTicks(ticks)), kind_(kind) {}
    // Throws std::out_of_range for an impossible date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The current time from the installed wall clock.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();  // local date at midnight

    // OLE automation dates: days since 1899-12-30; negative values count the fraction forward
    // from the whole day, as OLE does. Throws std::out_of_range outside the representable range.
    static DateTime FromOADate(double d);
    double ToOADate() const;

    // Microseconds since 1970-01-01 UTC. The result is Utc; a Local value is converted to UTC
    // before it is counted, an Unspecified one is taken as UTC.
    static DateTime FromUnixMicroseconds(std::int64_t us);
    std::int64_t ToUnixMicroseconds() const;

    // The 64-bit binary form (ticks in the low 62 bits, the kind in the top two). As in .NET, a
    // Local value is stored as its UTC instant and read back in the current zone.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);

    // "MM/dd/yyyy" optionally followed by " HH:mm:ss"; nothing for text of any other shape.
    static std::optional<DateTime> ParseUsDate(std::string_view text);
    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    int DayOfYear() const;  // 1..366
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const;

    DateTime AddDays(double d) const;
    DateTime AddHours(double h) const;
    DateTime AddMinutes(double m) const;
    DateTime AddSeconds(double s) const;
    DateTime operator+(TimeSpan s) const { return DateTime(TimeSpan::addTicks(ticks_, s.Ticks()), kind_); }
    DateTime operator-(TimeSpan s) const { return *this + -s; }
    TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
    // Compares instants by ticks only, as .NET does (the kind is not converted).
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // Conversions through the installed wall clock's time zone; an Unspecified value counts as
    // local for ToUniversalTime and as UTC for ToLocalTime, as in .NET. Results past either end of
    // the range are held at that end, as .NET does.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

private:
    static constexpr std::int64_t checkTicks(std::int64_t ticks) {
        if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
        return ticks;
    }

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Where "now" and the local time zone come from.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime utcNow() const = 0;
    // Offset of local time from UTC at the given UTC instant (daylight saving included).
    virtual TimeSpan utcOffset(DateTime utc) const = 0;

    // The clock in use; the system clock unless a test installed another.
    static WallClock& current();
    // Installs a clock (nullptr restores the system clock). The caller keeps it alive.
    static void install(WallClock* clock);
};

// The machine's clock and time zone (TZ and /etc/localtime, through the C library).
class SystemWallClock final : public WallClock {
public:
    DateTime utcNow() const override;
    TimeSpan utcOffset(DateTime utc) const override;
};

// A clock for tests: "now" is set and advanced by hand; the zone is a fixed offset.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(DateTime utcNow = DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc),
                             TimeSpan offset = TimeSpan())
        : now_(utcNow), offset_(offset) {}
    DateTime utcNow() const override { return now_; }
    TimeSpan utcOffset(DateTime) const override { return offset_; }
    void setUtcNow(DateTime t) { now_ = DateTime(t.Ticks(), DateTimeKind::Utc); }
    void advance(TimeSpan s) { now_ = now_ + s; }
    void setOffset(TimeSpan o) { offset_ = o; }

private:
    DateTime now_;
    TimeSpan offset_;
};

}  // namespace eng
