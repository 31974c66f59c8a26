/*
 * Pins down how VelaUtility turns numbers and durations into display text, together with the
 * modulo and interpolation helpers. Each test runs a table of inputs through one or two functions
 * and compares exact strings or values. Rounding, dropped units and non-finite input are where a
 * rewrite would most easily change the result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>

#include "game/core/VelaUtility.h"

namespace {

using game::VelaUtility;

TEST(VelaUtilityNumbers, ShortFormsOfLargeNumbers) {
    struct Case {
        double num;
        bool capital;
        const char* text;
    };
    // Below 1000 one decimal is shown even when it is zero, as in "999.0"; with a suffix a zero
    // decimal is dropped, so 2e6 gives "2m". The half in -42.25 goes away from zero to "-42.3",
    // where printf-style rounding to even would give "-42.2".
    const Case cases[] = {
        {1500, true, "1.5K"}, {2e6, false, "2m"},       {999, false, "999.0"},
        {0, true, "0.0"},     {1000, true, "1K"},       {1234567, false, "1.2m"},
        {5e9, true, "5B"},    {2.5e12, false, "2.5tr"}, {-42.25, true, "-42.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VelaUtility::intToSimple(c.num, c.capital), c.text) << c.num;
}

TEST(VelaUtilityNumbers, Ordinals) {
    struct Case {
        int num;
        bool upper;
        const char* text;
    };
    const Case cases[] = {{1, false, "1st"},   {2, false, "2nd"},  {3, true, "3RD"},    {4, false, "4th"},
                          {11, false, "11th"}, {12, true, "12TH"}, {21, false, "21th"}, {0, false, "0th"}};
    for (const auto& c : cases) {
        EXPECT_EQ(VelaUtility::getNumberSeqString(c.num, c.upper), c.text);
        EXPECT_EQ(VelaUtility::numberToOrdinary(c.num, c.upper), c.text);
    }
    EXPECT_EQ(VelaUtility::numberToOrdinary(1, "red", "#fff", true),
              "<color=red>1</color><color=#fff>ST</color>");
    // The coloured form also groups thousands, so 1204 appears as 1,204.
    EXPECT_EQ(VelaUtility::numberToOrdinary(1204, "a", "b", false),
              "<color=a>1,204</color><color=b>th</color>");
    // A colour that looks like a placeholder must come out unchanged, so inserted text may not be
    // formatted a second time.
    EXPECT_EQ(VelaUtility::numberToOrdinary(7, "{0}", "b", true), "<color={0}>7</color><color=b>TH</color>");
}

TEST(VelaUtilityNumbers, CircularModAlwaysLandsInRange) {
    // In C++, INT_MIN % 3 is -2, and adding 3 brings it to the expected 1. The INT_MAX pair
    // catches code that adds the modulus to the value first and overflows.
    const int cases[][3] = {{-1, 5, 4}, {7, 5, 2},       {-10, 5, 0},
                            {0, 1, 0},  {INT_MIN, 3, 1}, {INT_MAX, INT_MAX, 0}};
    for (auto& c : cases)
        EXPECT_EQ(VelaUtility::CircularModInt(c[0], c[1]), c[2]) << c[0] << " mod " << c[1];
    EXPECT_THROW(VelaUtility::CircularModInt(3, 0), std::invalid_argument);
    EXPECT_THROW(VelaUtility::CircularModInt(3, -2), std::invalid_argument);
}

TEST(VelaUtilityNumbers, InverseLerp) {
    struct Case {
        double start, end, current;
        bool rightOnly, clamp;
        float result;
    };
    // From 10 to 0, the value 2 lies 8 of 10 along, hence 0.8; with rightOnly it is measured
    // upwards from the smaller bound, hence 0.2. Equal bounds give 1 instead of a division by
    // zero.
    const Case cases[] = {
        {0, 10, 5, false, false, 0.5f},  {0, 10, 15, false, false, 1.5f}, {0, 10, 15, false, true, 1.0f},
        {10, 0, 2, false, false, 0.8f},  {10, 0, 2, true, false, 0.2f},   {0, 10, -5, true, true, 0.0f},
        {3, 3, 100, false, false, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(VelaUtility::InverseLerpDouble(c.start, c.end, c.current, c.rightOnly, c.clamp),
                        c.result)
            << c.start << ".." << c.end << " at " << c.current;
    }
}

TEST(VelaUtilityTime, SpansAsClockTexts) {
    using eng::TimeSpan;
    // The four arguments are days, hours, minutes and seconds. Once there are days, the text shows
    // days, hours and minutes, so the 59 seconds of the last case vanish; without hours only
    // minutes and seconds remain.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan(1, 3, 4, 0), "01:03:04"}, {TimeSpan(0, 0, 5, 9), "05:09"},
        {TimeSpan(0, 2, 5, 9), "02:05:09"}, {TimeSpan(), "00:00"},
        {-TimeSpan(0, 0, 5, 9), "-05:09"},  {TimeSpan(12, 0, 0, 59), "12:00:00"},
    };
    for (const auto& [span, text] : cases)
        EXPECT_EQ(VelaUtility::GetTimeString(span), text) << span.Ticks();
    // This is the seconds part of the span, not its total of 3753 seconds.
    EXPECT_EQ(VelaUtility::GetTimeSeconds(TimeSpan(0, 1, 2, 33)), 33);
}

TEST(VelaUtilityTime, SecondsIntoABuilder) {
    struct Case {
        double seconds;
        int decimals;
        const char* text;
    };
    // Digits are cut off, not rounded: 59.7 gives "59", and 59.75 with one decimal gives "59.7".
    // Hours are not padded here, unlike in GetTimeString. Negative and non-finite input falls back
    // to "00".
    const Case cases[] = {
        {601, 0, "10:01"},    {3725, 0, "1:02:05"},   {59.7, 0, "59"},    {60, 0, "01:00"},
        {3600, 0, "1:00:00"}, {36000, 0, "10:00:00"}, {0, 0, "00"},       {-4, 0, "00"},
        {NAN, 0, "00"},       {INFINITY, 0, "00"},    {59.75, 1, "59.7"}, {125.5, 2, "02:05.50"},
    };
    // The old content must disappear, since the call replaces the text and does not append to it.
    std::string builder = "left over";
    for (const auto& c : cases) {
        VelaUtility::GetTimeStringSB(builder, c.seconds, c.decimals);
        EXPECT_EQ(builder, c.text) << c.seconds;
    }
    EXPECT_THROW(VelaUtility::GetTimeStringSB(builder, 1, -1), std::invalid_argument);
    EXPECT_THROW(VelaUtility::GetTimeStringSB(builder, 1, 8), std::invalid_argument);
}

}  // namespace
