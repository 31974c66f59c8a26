/*
 * Sends integers, floats and doubles through the encrypt and decrypt pairs of VelaUtility and
 * expects the same value back. Floating values are compared by their bytes, because == takes 0.0
 * and -0.0 as equal and a NaN as different from itself.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "game/core/VelaUtility.h"

namespace {

using game::VelaUtility;

TEST(VelaUtilityScramble, RoundTripsAndHidesThePlainValue) {
    for (int v : {0, 1, -1, 12345, INT_MIN, INT_MAX}) {
        EXPECT_NE(VelaUtility::encryptInt(v), v);
        EXPECT_EQ(VelaUtility::decryptInt(VelaUtility::encryptInt(v)), v);
    }
    for (float v : {0.0f, -0.0f, 2.5f, -1e30f, INFINITY, std::nanf("0x123")}) {
        float back = VelaUtility::decryptFloat(VelaUtility::encryptFloat(v));
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << v;  // bit for bit, NaN payload and sign of zero too
    }
    for (double v : {0.0, -0.0, 1.0 / 3.0, 1e300, -HUGE_VAL, std::nan("7")}) {
        double back = VelaUtility::decryptDouble(VelaUtility::encryptDouble(v));
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << v;
    }
}

}  // namespace
