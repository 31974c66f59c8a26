/*
 * Checks keyframe curves: cubic Hermite segments between sorted keys, steps where a tangent is
 * infinite, wrap modes outside the keys, and the JSON form. Expected values are worked out by hand
 * from the keys, which are given as time, value, in tangent and out tangent. A curve is validated
 * when it is built, by exceptions for bad keys and by a DataError with the path of the field for
 * bad JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Curve.h"
#include "engine/base/Errors.h"

namespace {

using eng::Curve;
using eng::Keyframe;
using eng::WrapMode;

constexpr float inf = std::numeric_limits<float>::infinity();

TEST(Curve, HermiteSegmentScalesTangentsByTheSegmentLength) {
    // Over [0, 2] the tangents 1 and 3 become 2 and 6 per unit of the segment parameter.
    Curve c({Keyframe{0, 0, 0, 1}, Keyframe{2, 4, 3, 0}});
    // At time 0.5 the segment parameter is 0.25. The start tangent adds 2 * 0.140625, the end
    // value 4 * 0.15625 and the end tangent 6 * -0.046875, which sum to 0.625. Without the scaling
    // by 2 the result would differ.
    struct Case {
        float time, value;
    } cases[] = {{0.0f, 0.0f}, {0.5f, 0.625f}, {1.0f, 1.5f}, {2.0f, 4.0f}};
    for (auto [t, v] : cases)
        EXPECT_FLOAT_EQ(c.evaluate(t), v) << "t=" << t;

    // Slopes matching the chord give the straight line.
    EXPECT_FLOAT_EQ(Curve::linear(0, 0, 2, 4).evaluate(0.5f), 1.0f);
    // Both keys sit at time 3, so there is no slope to compute; the curve holds the first value
    // instead of dividing by zero.
    EXPECT_FLOAT_EQ(Curve::linear(3, 7, 3, 9).evaluate(100.0f), 7.0f);
}

TEST(Curve, KeysAreSortedAndEachSegmentUsesItsOwnKeys) {
    // The keys are given out of order on purpose, because evaluation depends on finding the
    // neighbours of a time.
    Curve c({Keyframe{2, 10}, Keyframe{0, 0}, Keyframe{1, 5}});
    ASSERT_EQ(c.keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(c.evaluate(0.5f), 2.5f);  // flat tangents: smoothstep halfway is the midpoint
    EXPECT_FLOAT_EQ(c.evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(c.evaluate(1.5f), 7.5f);
    EXPECT_EQ(c.firstKeyTime(), 0.0f);
    EXPECT_EQ(c.lastKeyTime(), 2.0f);
}

TEST(Curve, InfiniteTangentOnEitherSideIsAStep) {
    Curve out({Keyframe{0, 1, 0, inf}, Keyframe{1, 3, 0, 0}});
    Curve in({Keyframe{0, 1, 0, 0}, Keyframe{1, 3, -inf, 0}});
    // An infinite tangent at either end of a segment holds its start value up to the end key, and
    // the new value applies from exactly that key's time. Putting infinity into the Hermite
    // formula would give infinities or NaN.
    for (const Curve* c : {&out, &in}) {
        EXPECT_EQ(c->evaluate(0.0f), 1.0f);
        EXPECT_EQ(c->evaluate(0.999f), 1.0f);
        EXPECT_EQ(c->evaluate(1.0f), 3.0f);
    }
}

TEST(Curve, NoKeysOneKeyAndNaN) {
    // A curve without keys evaluates to 0, so callers need no check for an empty one.
    EXPECT_EQ(Curve().evaluate(3.0f), 0.0f);
    EXPECT_EQ(Curve::constant(2.5f).evaluate(-1e9f), 2.5f);
    EXPECT_TRUE(std::isnan(Curve::linear(0, 0, 1, 1).evaluate(std::nanf(""))));
    // Tangents may be infinite, but a NaN time, which cannot be sorted, and an infinite value are
    // refused when the curve is built.
    EXPECT_THROW(Curve({Keyframe{std::nanf(""), 0}}), std::invalid_argument);
    EXPECT_THROW(Curve({Keyframe{0, inf}}), std::invalid_argument);
}

TEST(Curve, WrapModesOutsideTheKeys) {
    // value = t - 1 on [1, 3]
    struct Case {
        WrapMode mode;
        float time, value;
    } cases[] = {
        {WrapMode::Clamp, -10.0f, 0.0f},   {WrapMode::Clamp, 10.0f, 2.0f},   {WrapMode::Clamp, inf, 2.0f},
        {WrapMode::Loop, 4.5f, 1.5f},      {WrapMode::Loop, 5.0f, 0.0f},     {WrapMode::Loop, 0.0f, 1.0f},
        {WrapMode::Loop, -0.5f, 0.5f},     {WrapMode::Loop, 1001.5f, 0.5f},  {WrapMode::PingPong, 4.5f, 0.5f},
        {WrapMode::PingPong, 5.0f, 0.0f},  {WrapMode::PingPong, 6.0f, 1.0f}, {WrapMode::PingPong, 0.5f, 0.5f},
        {WrapMode::PingPong, -1.5f, 1.5f}, {WrapMode::PingPong, 3.0f, 2.0f},
    };
    for (const auto& c : cases) {
        // Both sides get the same mode, so one table covers times before and after the keys.
        Curve curve({Keyframe{1, 0, 1, 1}, Keyframe{3, 2, 1, 1}}, c.mode, c.mode);
        EXPECT_NEAR(curve.evaluate(c.time), c.value, 1e-5f)
            << "mode " << static_cast<int>(c.mode) << " t=" << c.time;
    }
    // Pre and post modes are independent.
    Curve mixed({Keyframe{0, 0, 1, 1}, Keyframe{1, 1, 1, 1}}, WrapMode::Clamp, WrapMode::Loop);
    // Before the keys the clamp holds the first value, while 1.25 after them loops round to 0.25.
    EXPECT_EQ(mixed.evaluate(-0.25f), 0.0f);
    EXPECT_NEAR(mixed.evaluate(1.25f), 0.25f, 1e-6f);
}

TEST(Curve, JsonFormsAndRoundTrip) {
    // A key may be a pair, a list of four or an object. JSON has no infinity, so an infinite
    // tangent is written as the string "inf".
    auto j = nlohmann::json::parse(R"({
        "keys": [[0, 1], {"time": 2, "value": 0.1, "out": "inf"}, [3, 5, 0.5, -0.25]],
        "preWrap": "loop", "postWrap": "pingpong"})");
    Curve c = Curve::fromJson(j);
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_EQ(c.keys()[1].value, 0.1f);
    EXPECT_EQ(c.keys()[1].outTangent, inf);
    EXPECT_EQ(c.preWrap(), WrapMode::Loop);
    EXPECT_EQ(c.postWrap(), WrapMode::PingPong);
    // The infinite out tangent at time 2 makes this segment a step, so its start value still holds
    // halfway.
    EXPECT_EQ(c.evaluate(2.5f), 0.1f);

    std::string text = c.toJson().dump();
    // A float widened to double would print as 0.10000000149011612. The comma in the search makes
    // sure that the short form was written.
    EXPECT_NE(text.find("0.1,"), std::string::npos) << text;
    Curve back = Curve::fromJson(nlohmann::json::parse(text));
    ASSERT_EQ(back.keys().size(), c.keys().size());
    // The comparison is exact, since writing and reading back must not shift a key even by a
    // rounding error.
    for (std::size_t i = 0; i < c.keys().size(); ++i) {
        const auto &a = c.keys()[i], &b = back.keys()[i];
        EXPECT_EQ(a.time, b.time);
        EXPECT_EQ(a.value, b.value);
        EXPECT_EQ(a.inTangent, b.inTangent);
        EXPECT_EQ(a.outTangent, b.outTangent);
    }
    EXPECT_EQ(back.preWrap(), c.preWrap());
    EXPECT_EQ(back.postWrap(), c.postWrap());

    // A bare number stands for a constant curve.
    EXPECT_EQ(Curve::fromJson(nlohmann::json(4)).evaluate(9.0f), 4.0f);
    EXPECT_TRUE(Curve::fromJson(nlohmann::json::parse(R"({"keys": []})")).empty());
}

TEST(Curve, MalformedJsonNamesTheField) {
    // Messages are compared whole, path included. A key list needs either both tangents or
    // neither, so three numbers are refused. 1e39 is a valid double but beyond the largest float,
    // about 3.4e38. Unknown fields are errors, so a misspelt "postwrap" is reported and not
    // silently ignored.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"("x")", "curve: expected a number or an object with \"keys\""},
        {R"({})", "keys: missing"},
        {R"({"keys": 3})", "keys: expected an array"},
        {R"({"keys": [[0, 1], [1]]})", "keys[1]: expected [time, value, in, out]"},
        {R"({"keys": [[0, 1, 2]]})", "keys[0]: expected [time, value, in, out]"},
        {R"({"keys": [true]})", "keys[0]: expected [time, value, in, out]"},
        {R"({"keys": [[0, "a"]]})", "keys[0][1]: expected a number"},
        {R"({"keys": [[0, 1, "up", 0]]})", "keys[0][2]: expected a number, \"inf\" or \"-inf\""},
        {R"({"keys": [[1e39, 0]]})", "keys[0][0]: out of range"},
        {R"({"keys": [{"time": 0}]})", "keys[0].value: missing"},
        {R"({"keys": [[0, 0], {"time": 0, "value": 1, "slope": 2}]})", "keys[1].slope: unknown field"},
        {R"({"keys": [{"time": 0, "value": "inf"}]})", "keys[0].value: expected a number"},
        {R"({"keys": [], "preWrap": "bounce"})", "preWrap: expected \"clamp\", \"loop\" or \"pingpong\""},
        {R"({"keys": [], "postwrap": "loop"})", "postwrap: unknown field"},
    };
    for (const auto& c : cases) {
        try {
            Curve::fromJson(nlohmann::json::parse(c.json));
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const eng::DataError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.json;
        }
    }
}

}  // namespace
