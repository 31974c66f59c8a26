/*
 * Checks dates and spans counted in ticks of 100 nanoseconds, with tick 0 at the start of year 1.
 * The first tests are plain arithmetic: calendar fields, range limits, and conversions to OLE
 * dates, Unix microseconds and US date text. Current time, zone conversion and the binary form of
 * local times go through a clock shared by the whole process. One fixture installs a manual clock
 * and the other changes the TZ variable, and both undo this afterwards so that later tests see the
 * usual state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "engine/base/DateTime.h"

namespace {

using eng::DateTime;
using eng::DateTimeKind;
using eng::TimeSpan;

constexpr std::int64_t H = TimeSpan::TicksPerHour;

TEST(DateTime, CalendarRoundTripsEveryDayOfTheRange) {
    // Walks all 3.6 million days: each one is the day after the previous one and converts back.
    int prevYear = 1, prevMonth = 1, prevDay = 0;
    // Starting from day 0 of January lets 1 January of year 1 pass as the next day. The product
    // stays far below the 64-bit limit, because the loop ends at the first day past MaxTicks.
    for (std::int64_t day = 0; day * TimeSpan::TicksPerDay <= DateTime::MaxTicks; ++day) {
        DateTime d(day * TimeSpan::TicksPerDay);
        int y = d.Year(), m = d.Month(), dd = d.Day();
        // The date moves on in one of two ways: one day further in the same month, or to day 1
        // after the last day of the previous month, with December leading to January of the next
        // year.
        bool next =
            (y == prevYear && m == prevMonth && dd == prevDay + 1) ||
            (dd == 1 && prevDay == DateTime::DaysInMonth(prevYear, prevMonth) &&
             ((y == prevYear && m == prevMonth + 1) || (y == prevYear + 1 && m == 1 && prevMonth == 12)));
        ASSERT_TRUE(next) << y << "-" << m << "-" << dd << " after " << prevYear << "-" << prevMonth << "-"
                          << prevDay;
        // ASSERT stops at the first wrong day; otherwise one calendar error could print millions
        // of failures.
        ASSERT_EQ(DateTime(y, m, dd).Ticks(), d.Ticks());
        prevYear = y, prevMonth = m, prevDay = dd;
    }
    // The last day visited shows that MaxTicks lies within 31 December 9999 and that the loop did
    // not end early.
    EXPECT_EQ(prevYear, 9999);
    EXPECT_EQ(prevMonth, 12);
    EXPECT_EQ(prevDay, 31);
}

TEST(DateTime, FieldsBoundariesAndLeapYears) {
    DateTime t(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(t.ToString(), "2024-02-29 13:05:09");
    // Weekdays count from Sunday as 0, which makes Thursday 4 and Monday 1.
    EXPECT_EQ(t.DayOfWeek(), 4);  // Thursday
    // 31 days of January and 29 of February make 60.
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.Date().ToString(), "2024-02-29 00:00:00");
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(13, 5, 9));
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), 1);  // Monday

    // One second carries through every field up to the year.
    EXPECT_EQ(DateTime(2016, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2017, 1, 1));
    EXPECT_EQ(DateTime(2016, 2, 28).AddDays(1), DateTime(2016, 2, 29));
    EXPECT_EQ(DateTime(2015, 2, 28).AddDays(1), DateTime(2015, 3, 1));
    EXPECT_EQ(DateTime(2016, 3, 1).AddHours(-1).ToString(), "2016-02-29 23:00:00");
    // Fractions count: 1.5 minutes is one minute and 30 seconds.
    EXPECT_EQ(DateTime(2016, 1, 1).AddMinutes(1.5).Second(), 30);

    // Years divisible by 100 are leap years only if 400 divides them too, so 2000 is one and 1900
    // is not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
}

TEST(DateTime, ImpossibleDatesThrow) {
    // Fields are refused and never carried over, so 24:00 does not become the next day and second
    // 60 is not accepted.
    struct Case {
        int y, mo, d, h, mi, s;
    } cases[] = {{2015, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2016, 4, 31, 0, 0, 0},
                 {2016, 13, 1, 0, 0, 0}, {2016, 0, 1, 0, 0, 0},  {0, 1, 1, 0, 0, 0},
                 {10000, 1, 1, 0, 0, 0}, {2016, 1, 1, 24, 0, 0}, {2016, 1, 1, 0, 60, 0},
                 {2016, 1, 1, 0, 0, 60}, {2016, 1, 0, 0, 0, 0},  {2016, 1, 1, -1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_THROW(DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s), std::out_of_range)
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
    }
    // The valid ticks run from 0 to MaxTicks, both included.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 31, 23, 59, 59) + TimeSpan(0, 0, 1), std::out_of_range);
    // This sum does not fit in 64 bits, so the overflow has to be detected and must not wrap round
    // into a valid date.
    EXPECT_THROW(DateTime(DateTime::MaxTicks) + TimeSpan(std::numeric_limits<std::int64_t>::max()),
                 std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddDays(-1), std::out_of_range);
    // NaN fails every comparison, so a plain range check written as "too small or too large" would
    // let it through.
    EXPECT_THROW(DateTime(1, 1, 1).AddDays(std::nan("")), std::out_of_range);
}

TEST(DateTime, OleDatesBothWays) {
    // OLE dates count days from 30 December 1899, with the time of day as the fraction. The
    // fractions here are quarters and halves, which a double holds exactly, so the way back can be
    // compared with ==.
    struct Case {
        double oa;
        DateTime date;
    } cases[] = {
        {0.0, DateTime(1899, 12, 30)},
        {1.5, DateTime(1899, 12, 31, 12, 0, 0)},
        {2.0, DateTime(1900, 1, 1)},
        {61.0, DateTime(1900, 3, 1)},
        {-1.25, DateTime(1899, 12, 29, 6, 0, 0)},  // whole days back, the fraction forward
        {-36522.25, DateTime(1800, 1, 1, 6, 0, 0)},
        {36585.75, DateTime(2000, 2, 29, 18, 0, 0)},
        {42604.0, DateTime(2016, 8, 22)},
        {2958465.0, DateTime(9999, 12, 31)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::FromOADate(c.oa).ToString(), c.date.ToString()) << c.oa;
        EXPECT_EQ(c.date.ToOADate(), c.oa) << c.date.ToString();
    }
    // The same moment written with a negative and a positive half day.
    EXPECT_EQ(DateTime::FromOADate(-0.5), DateTime(1899, 12, 30, 12, 0, 0));
    // 0 means "never" both ways, and a bare time of day sits on day 0.
    EXPECT_EQ(DateTime().ToOADate(), 0.0);
    // Six hours are 6 / 24 = 0.25 of a day. Ticks within the first day of year 1 are taken as a
    // time of day, although other dates before year 100 are refused below.
    EXPECT_EQ(DateTime(6 * H).ToOADate(), 0.25);

    // Conversion rounds to the millisecond; the other way drops what is below one.
    double oneMs = 1.0 / 86'400'000;
    // 1000.6 ms rounds to 1001, whose millisecond part is 1, while 1000.4 rounds to 1000 and
    // leaves 0.
    EXPECT_EQ(DateTime::FromOADate(42604.0 + 1000.6 * oneMs).Millisecond(), 1);
    EXPECT_EQ(DateTime::FromOADate(42604.0 + 1000.4 * oneMs).Millisecond(), 0);
    // The fraction of a negative date runs forward from midnight, so 0.6 ms rounds to one
    // millisecond after it and not before it.
    EXPECT_EQ(DateTime::FromOADate(-1.0 - 0.6 * oneMs).TimeOfDay().Ticks(), TimeSpan::TicksPerMillisecond);
    // A millisecond is 10'000 ticks, so 9'999 of them are dropped.
    EXPECT_EQ(DateTime(DateTime(2016, 8, 22).Ticks() + 9'999).ToOADate(), 42604.0);

    DateTime t = DateTime(2016, 8, 22, 13, 5, 9) + TimeSpan(123 * TimeSpan::TicksPerMillisecond);
    // Near day 42604 a double resolves less than a microsecond, so rounding to the millisecond
    // brings back the 123 ms exactly.
    EXPECT_EQ(DateTime::FromOADate(t.ToOADate()), t);

    // 2958465 is the last day of 9999, so the next number is outside. The negative one falls just
    // before 1 January of year 100, the earliest date with an OLE form.
    for (double bad : {std::nan(""), 2958466.0, -657435.0, std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(DateTime::FromOADate(bad), std::out_of_range) << bad;
    }
    EXPECT_THROW(DateTime(99, 12, 31).ToOADate(), std::out_of_range);
    EXPECT_NO_THROW(DateTime(100, 1, 1).ToOADate());
}

TEST(DateTime, UnixMicroseconds) {
    DateTime t = DateTime::FromUnixMicroseconds(1'709'210'096'000'123);
    EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.ToString(), "2024-02-29 12:34:56");
    // 123 microseconds are 1230 ticks, so nothing below the second is lost.
    EXPECT_EQ(t.Ticks() % TimeSpan::TicksPerSecond, 1230);
    EXPECT_EQ(t.ToUnixMicroseconds(), 1'709'210'096'000'123);
    EXPECT_EQ(DateTime::FromUnixMicroseconds(0), DateTime(1970, 1, 1));
    // Before the epoch the count still rounds down.
    EXPECT_EQ(DateTime(DateTime(1970, 1, 1).Ticks() - 5).ToUnixMicroseconds(), -1);
    // One microsecond before the epoch belongs to the last second of 1969; rounding toward zero
    // would show 1970.
    EXPECT_EQ(DateTime::FromUnixMicroseconds(-1).ToString(), "1969-12-31 23:59:59");
    EXPECT_THROW(DateTime::FromUnixMicroseconds(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
    // The seconds in this number lead back to the start of year 1, and the one extra microsecond
    // goes past it.
    EXPECT_THROW(DateTime::FromUnixMicroseconds(-62'135'596'800'000'001), std::out_of_range);
}

TEST(TimeSpan, ComponentsTruncateTowardZero) {
    // The whole span is negated, and each part then carries the sign. Rounding down instead would
    // turn a little over minus one day into -2 days.
    TimeSpan s = -(TimeSpan(1, 2, 3, 4) + TimeSpan(5 * TimeSpan::TicksPerMillisecond + 7));
    EXPECT_EQ(s.Days(), -1);
    EXPECT_EQ(s.Hours(), -2);
    EXPECT_EQ(s.Minutes(), -3);
    EXPECT_EQ(s.Seconds(), -4);
    EXPECT_EQ(s.Milliseconds(), -5);
    // One day and 2 hours are 26 hours, and 5 ms plus 7 ticks are 0.0050007 seconds.
    EXPECT_NEAR(s.TotalHours(), -(26 + 3 / 60.0 + 4 / 3600.0 + 0.0050007 / 3600.0), 1e-12);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_EQ(TimeSpan(0, 59, 59).Hours(), 0);

    EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(36, 0, 0));
    // A millisecond has 10'000 ticks, so these are 0.4 and 0.5 of a tick: the first rounds to 0
    // and the half rounds to 1.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00004).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.1).Ticks(), -1'000'000);

    constexpr auto maxTicks = std::numeric_limits<std::int64_t>::max();
    EXPECT_THROW(TimeSpan(maxTicks) + TimeSpan(1), std::out_of_range);
    // The smallest 64-bit number has no positive counterpart, so it cannot be negated.
    EXPECT_THROW(-TimeSpan(std::numeric_limits<std::int64_t>::min()), std::out_of_range);
    // The 64-bit range holds about 10'675'199.1 days, so this count is the first that does not
    // fit.
    EXPECT_THROW(TimeSpan(10'675'200, 0, 0, 0), std::out_of_range);
    EXPECT_NO_THROW(TimeSpan(10'675'199, 0, 0, 0));
    // Such values must be caught while still floating point, because C++ leaves their conversion
    // to an integer undefined.
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromHours(std::nan("")), std::out_of_range);
}

// The form is strict: two-digit month, two-digit day and four-digit year, optionally one space and
// a full time. Bad text gives an empty optional and no exception, even when the form is right and
// the date does not exist, as with 02/29/2015. "+8" has two characters and would pass a number
// parser that accepts signs.
TEST(DateTime, ParseUsDate) {
    EXPECT_EQ(DateTime::ParseUsDate("08/22/2016"), DateTime(2016, 8, 22));
    EXPECT_EQ(DateTime::ParseUsDate("08/22/2016 13:05:09"), DateTime(2016, 8, 22, 13, 5, 9));
    EXPECT_EQ(DateTime::ParseUsDate("02/29/2016"), DateTime(2016, 2, 29));
    for (const char* bad :
         {"", "8/22/2016", "22/08/2016", "08-22-2016", "13/01/2016", "02/29/2015", "00/10/2016", "08/22/0000",
          "08/22/2016 ", "08/22/2016 24:00:00", "08/22/2016 13:05", "08/22/2016T13:05:09", "+8/22/2016",
          "08/22/2016 13:05:0x", "ab/cd/efgh"}) {
        EXPECT_FALSE(DateTime::ParseUsDate(bad).has_value()) << '"' << bad << '"';
    }
}

// A clock with a fixed zone, installed for the test and removed after it.
class ManualClock : public ::testing::Test {
protected:
    // The installed clock is used in place, as the effect of advance on Now shows, so it must stay
    // alive until TearDown takes it out.
    void SetUp() override { eng::WallClock::install(&clock); }
    void TearDown() override { eng::WallClock::install(nullptr); }
    // With a zone of +9 hours, 20:00 UTC on the 21st is 05:00 on the 22nd. Local and UTC dates
    // differ, so mixing them up shows.
    eng::ManualWallClock clock{DateTime(2016, 8, 21, 20, 0, 0, DateTimeKind::Utc), TimeSpan(9, 0, 0)};
};

TEST_F(ManualClock, NowIsLocalThroughTheInstalledZone) {
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_EQ(now.ToString(), "2016-08-22 05:00:00");
    EXPECT_EQ(DateTime::Today(), DateTime(2016, 8, 22));
    EXPECT_EQ(now.ToUniversalTime(), DateTime(2016, 8, 21, 20, 0, 0));
    // Equality leaves the kind out, as the line above shows, so the kind needs a check of its own.
    EXPECT_EQ(now.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(now.ToUniversalTime().ToLocalTime(), now);

    clock.advance(TimeSpan(0, 30, 0));
    EXPECT_EQ(DateTime::Now().ToString(), "2016-08-22 05:30:00");
    // Held at the ends of the range rather than thrown.
    EXPECT_EQ(DateTime(1, 1, 1, 3, 0, 0, DateTimeKind::Local).ToUniversalTime().Ticks(), 0);
    // Nine hours past MaxTicks is outside the range, so the result stays at MaxTicks.
    EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTimeKind::Utc).ToLocalTime().Ticks(), DateTime::MaxTicks);
}

TEST_F(ManualClock, BinaryFormRoundTripsWithTheKind) {
    DateTime utc(2016, 8, 22, 13, 5, 9, DateTimeKind::Utc);
    // The ticks fill the low 62 bits and the kind sits in the two above; bit 62 alone marks UTC.
    EXPECT_EQ(utc.ToBinary(), 636'074'679'090'000'000 + (std::int64_t{1} << 62));
    // The local 01:00 on the first day lies, in a +9 zone, eight hours before the first valid
    // tick. It must still come back unchanged, so the binary form cannot hold it at 0 as
    // ToUniversalTime does.
    for (DateTime d :
         {utc, DateTime(2016, 8, 22, 13, 5, 9), DateTime(2016, 8, 22, 13, 5, 9, DateTimeKind::Local),
          DateTime(1, 1, 1, 1, 0, 0, DateTimeKind::Local), DateTime(DateTime::MaxTicks)}) {
        DateTime back = DateTime::FromBinary(d.ToBinary());
        EXPECT_EQ(back.Ticks(), d.Ticks()) << d.ToString();
        EXPECT_EQ(back.Kind(), d.Kind()) << d.ToString();
    }
    // A local time is kept as its instant: read in another zone it shows that zone's time.
    DateTime local(2016, 8, 22, 13, 5, 9, DateTimeKind::Local);
    std::int64_t data = local.ToBinary();
    // Local times have the top bit set, which makes the number negative.
    EXPECT_LT(data, 0);
    // 13:05:09 at +9 is 04:05:09 UTC, which at -5 is 23:05:09 on the day before.
    clock.setOffset(TimeSpan(-5, 0, 0));
    EXPECT_EQ(DateTime::FromBinary(data).ToString(), "2016-08-21 23:05:09");

    // This is 2^62 - 1: no kind bit is set, and the ticks are far beyond MaxTicks.
    EXPECT_THROW(DateTime::FromBinary(std::numeric_limits<std::int64_t>::max() >> 1), std::out_of_range);
}

// The machine's zone through TZ, restored afterwards.
class SystemZone : public ::testing::Test {
protected:
    void SetUp() override {
        // An unset TZ and an empty one mean different things, so hadTz records which it was. The
        // text is copied because a later setenv may invalidate the pointer from getenv.
        const char* tz = std::getenv("TZ");
        hadTz = tz != nullptr;
        if (hadTz) oldTz = tz;
    }
    void TearDown() override {
        if (hadTz) {
            setenv("TZ", oldTz.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library read the restored variable, so that the test's zone does not linger
        // in its cached state.
        tzset();
    }
    bool hadTz = false;
    std::string oldTz;
};

TEST_F(SystemZone, OffsetsComeFromTheCLibraryWithDaylightSaving) {
    eng::SystemWallClock clock;
    // TZ counts hours west of Greenwich as positive, so "-5:30" is the zone 5:30 ahead of UTC. No
    // tzset follows, so the clock has to notice the change itself.
    setenv("TZ", "<+0530>-5:30", 1);
    EXPECT_EQ(clock.utcOffset(DateTime(2016, 1, 1, 0, 0, 0, DateTimeKind::Utc)), TimeSpan(5, 30, 0));

    // Daylight time runs from the second Sunday in March to the first Sunday in November, which
    // puts January at -5 and July at -4.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    EXPECT_EQ(clock.utcOffset(DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc)), TimeSpan(-5, 0, 0));
    EXPECT_EQ(clock.utcOffset(DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc)), TimeSpan(-4, 0, 0));
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2024, 7, 1, 16, 0, 0));
    // A date without a stated kind is treated as local here, so noon in winter becomes 17:00 UTC.
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToUniversalTime(), DateTime(2024, 1, 1, 17, 0, 0));
    // The change on this day comes at 07:00 UTC, when 02:00 becomes 03:00. Half an hour later the
    // offset is already -4, which gives 03:30.
    EXPECT_EQ(DateTime(2024, 3, 10, 7, 30, 0, DateTimeKind::Utc).ToLocalTime().ToString(),
              "2024-03-10 03:30:00");

    // The two readings are taken one after the other, so a few seconds of difference are allowed.
    std::int64_t fromC = static_cast<std::int64_t>(std::time(nullptr));
    std::int64_t fromClock = clock.utcNow().ToUnixMicroseconds() / 1'000'000;
    EXPECT_LE(std::abs(fromClock - fromC), 5);
    EXPECT_EQ(clock.utcNow().Kind(), DateTimeKind::Utc);
}

}  // namespace
