/*
 * Checks two ways of getting a number from a position. The range value gives one constant before
 * its range, a linear run inside it and another constant after it; the range curve draws at random
 * between two curves. Bad JSON for the curve must raise an error that names the field.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/base/Errors.h"
#include "engine/base/Rng.h"
#include "game/core/RangeCurve.h"
#include "game/core/VelaRangeValue.h"

namespace {

TEST(VelaRangeValue, BeforeRunAndAfterTheRange) {
    // The arguments are the value before, the run's two ends, the value after, then the start and
    // end positions.
    game::VelaRangeValue v(7, 0, 100, 300, 10, 20);
    // The start belongs to the run and the end does not: 10 gives 0, while 20 already gives 300.
    // At 19.5 the run gives 100 * 0.95 = 95.
    const std::pair<float, int> cases[] = {{5.0f, 7},   {9.99f, 7},   {10.0f, 0}, {15.0f, 50},
                                           {19.5f, 95}, {20.0f, 300}, {1e9f, 300}};
    for (auto [pos, value] : cases)
        EXPECT_EQ(v.getCurrentValue(pos), value) << pos;
    EXPECT_FLOAT_EQ(v.getCurrentRatio(15.0f), 0.5f);
    EXPECT_FLOAT_EQ(v.getCurrentRatio(12.5f), 0.25f);  // not cut to a whole percentage
    // Past the end the ratio is 300 / 100, so it may exceed 1.
    EXPECT_FLOAT_EQ(v.getCurrentRatio(25.0f), 3.0f);

    game::VelaRangeValue defaults;
    EXPECT_EQ(defaults.getCurrentValue(-1.0f), 100);
    EXPECT_FLOAT_EQ(defaults.getCurrentRatio(0.0f), 1.0f);
}

TEST(VelaRangeValue, CutsTowardZeroAndKeepsExtremeValues) {
    game::VelaRangeValue falling(0, 0, -10, 0, 0, 4);
    // Rounding down would give -3 here.
    EXPECT_EQ(falling.getCurrentValue(1.0f), -2);  // -2.5 cut toward zero
    game::VelaRangeValue huge(123456789, INT_MAX, INT_MAX, 987654321, 0, 10);
    EXPECT_EQ(huge.getCurrentValue(-1.0f), 123456789);  // not rounded through a float
    EXPECT_EQ(huge.getCurrentValue(10.0f), 987654321);
    // Converting a float of 2^31 to a 32-bit int is undefined, so the value has to be limited
    // before the cast.
    EXPECT_EQ(huge.getCurrentValue(5.0f), INT_MAX);  // the float run rounds to 2^31: held at the top
}

TEST(RangeCurve, DrawsBetweenTheCurvesIncludingBothEnds) {
    auto rc = game::RangeCurve::fromJson(
        nlohmann::json::parse(R"({"minRange": {"keys": [[0, 1], [10, 2]]}, "maxRange": 5})"));
    // A fixed seed makes the draws, and so the check for variation, repeatable.
    eng::Rng::seedShared(7);
    bool varied = false;
    float first = rc.RangeEvaluate(0.0f);
    for (int i = 0; i < 200; ++i) {
        float at0 = rc.RangeEvaluate(0.0f), at10 = rc.RangeEvaluate(10.0f);
        EXPECT_GE(at0, 1.0f);
        EXPECT_LE(at0, 5.0f);
        EXPECT_GE(at10, 2.0f);
        EXPECT_LE(at10, 5.0f);
        varied = varied || at0 != first;
    }
    EXPECT_TRUE(varied);

    game::RangeCurve point(eng::Curve::constant(3.0f), eng::Curve::constant(3.0f));
    EXPECT_EQ(point.RangeEvaluate(1.0f), 3.0f);
}

TEST(RangeCurve, BadJsonNamesTheField) {
    const char* cases[][2] = {
        {R"([1, 2])", "minRange and maxRange"},
        {R"({"maxRange": 1})", "minRange"},
        {R"({"minRange": 1, "maxRange": "steep"})", "maxRange"},
    };
    for (auto& c : cases) {
        try {
            game::RangeCurve::fromJson(nlohmann::json::parse(c[0]));
            ADD_FAILURE() << c[0];
        } catch (const eng::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c[1]), std::string::npos) << e.what();
        }
    }
}

}  // namespace
