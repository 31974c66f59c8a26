// The flight of an arrow through the field: straight, then falling, drifting with the wind.

#include <cmath>

#include "FieldFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace {

using game::ArrowMove;
using game::ItemOptionType;

// One row: the signed wind, the gear's reduction, and the wind expected to act on the arrow.
struct WindCase {
    float wind;
    int decrease;
    float effective;
};

TEST(ArrowWind, TheEffectiveWindLosesTheReductionKeepsItsSignAndStopsAtTwenty) {
    // The reduction works on the strength, not the signed value: -25 less 3 is 22 in size, capped
    // to 20, and the sign goes back on for -20. With 5 less 8 the result stops at 0 instead of
    // turning the wind round to -3.
    const WindCase cases[] = {{-25, 3, -20}, {25, 0, 20},       {5, 8, 0}, {-5, 8, 0},
                              {6, 2, 4},     {-3.5f, 0, -3.5f}, {0, 0, 0}};
    for (const WindCase& c : cases)
        EXPECT_FLOAT_EQ(ArrowMove::EffectiveWind(c.wind, c.decrease), c.effective)
            << c.wind << " less " << c.decrease;
}

class ArrowFlight : public shooting_test::FieldTest {
protected:
    // Flies an arrow level from the shooting line down +z and gives the model's height when it
    // has first passed each of the depths (NaN for one never reached).
    std::vector<float> heightsAt(std::vector<float> depths) {
        ArrowMove& arrow = shoot({0, 0, 0}, {0, 0, 10});
        // NaN marks a depth not yet passed, so only the first crossing is kept. A depth still NaN
        // after the 300 frames (6 seconds) fails the comparisons made on it.
        std::vector<float> heights(depths.size(), NAN);
        for (int frame = 0; frame < 300; ++frame) {
            run(0.02f);
            const glm::vec3 p = arrow.arrowObj->position();
            for (std::size_t i = 0; i < depths.size(); ++i)
                if (std::isnan(heights[i]) && p.z >= depths[i]) heights[i] = p.y;
        }
        return heights;
    }

    // Where an arrow shot level down +z is sideways once it has flown `depth` units.
    float driftAt(float depth) {
        ArrowMove& arrow = shoot({0, 0, 0}, {0, 0, 10});
        // Nothing but the arrow's progress ends this loop, so the depth must be one it reaches.
        // The result is taken at the first frame at or past that depth.
        while (arrow.arrowObj->position().z < depth)
            run(0.02f);
        return arrow.arrowObj->position().x;
    }
};

TEST_F(ArrowFlight, ItFliesDeadStraightForItsRangeThenFalls) {
    // The depths lie on both sides of the range: 20 and 39 before 40, 44 and 60 after it.
    option(ItemOptionType::Range, 40);
    auto h = heightsAt({20, 39, 44, 60});
    EXPECT_NEAR(h[0], 0, 1e-3f);
    EXPECT_NEAR(h[1], 0, 1e-3f);
    EXPECT_LT(h[2], -0.005f) << "past its range the arrow drops";
    EXPECT_LT(h[3], h[2] - 0.1f) << "and keeps falling faster";
}

TEST_F(ArrowFlight, FriendGamesFlyAHundredUnitsStraightWhateverTheGear) {
    g->gameMode = game::VelaGameMode::friend_;
    // A gear range of 20 would have the arrow falling well before 60, so level flight at 60 and 99
    // shows the gear is passed over.
    option(ItemOptionType::Range, 20);
    auto h = heightsAt({60, 99, 110});
    EXPECT_NEAR(h[0], 0, 1e-3f);
    EXPECT_NEAR(h[1], 0, 1e-3f);
    EXPECT_LT(h[2], -0.005f);
}

TEST_F(ArrowFlight, ABullsShotArrowNeverFallsAndIgnoresTheWind) {
    // The short range and the wind would each bend this flight, so a straight path shows that both
    // are overruled.
    option(ItemOptionType::Range, 10);
    option(ItemOptionType::BullsShot, 1);
    g->currentWindStrength = 15;
    ArrowMove& arrow = shoot({0, 0, 0}, {0, 0, 10});
    run(2.5f);  // 175 units
    EXPECT_GT(arrow.arrowObj->position().z, 150);
    EXPECT_NEAR(arrow.arrowObj->position().y, 0, 1e-3f);
    EXPECT_NEAR(arrow.arrowObj->position().x, 0, 1e-3f);
    EXPECT_FLOAT_EQ(arrow.windStrength, 0);
}

TEST_F(ArrowFlight, TheWindDrawsTheArrowTowardsItsSideWithoutSlowingIt) {
    g->currentWindStrength = 10;
    // Each call shoots an arrow of its own, so the wind has to be set before the call.
    const float right = driftAt(60);
    g->currentWindStrength = -10;
    const float left = driftAt(60);
    EXPECT_GT(right, 0.3f) << "positive wind drifts towards +x";
    EXPECT_NEAR(left, -right, 1e-3f);

    g->currentWindStrength = 20;
    const float strong = driftAt(60);
    // Twice the wind should give about twice the drift; 1.8 leaves room for the rest.
    EXPECT_GT(strong, 1.8f * right);
    g->currentWindStrength = 30;  // beyond the limit
    EXPECT_NEAR(driftAt(60), strong, 1e-3f);

    // The heading the sideways speed is drawn to: 0.5 degree per unit of wind.
    ArrowMove& arrow = shoot({0, 0, 0}, {0, 0, 10});
    run(0.02f);
    // The wind is still set to 30, which is capped at 20; at half a degree per unit that makes 10
    // degrees.
    EXPECT_NEAR(arrow.windEffectedDir.x, arrow.speed * std::sin(glm::radians(10.0f)), 1e-3f);
    run(0.5f);
    EXPECT_NEAR(arrow.vecSpeed.z, arrow.speed, 1e-4f) << "the wind never slows the flight";
}

TEST_F(ArrowFlight, TheGearsWindReductionTakesTheDriftAway) {
    g->currentWindStrength = 6;
    const float full = driftAt(50);
    option(ItemOptionType::WindDecrease, 2);
    const float reduced = driftAt(50);
    option(ItemOptionType::WindDecrease, 8);
    EXPECT_NEAR(driftAt(50), 0, 1e-4f);
    // Of a wind of 6 a reduction of 2 leaves 4, so about 4/6 of the drift remains. A reduction of
    // 8 exceeds the wind and leaves none.
    EXPECT_NEAR(reduced, full * 4 / 6, 0.05f * full);
}

TEST_F(ArrowFlight, TheModelSpinsInFlightAndTheShaftFollowsItsPath) {
    option(ItemOptionType::Range, 10);
    ArrowMove& arrow = shoot({0, 0, 0}, {0, 0, 10});
    run(0.1f);
    const glm::quat spun = arrow.arrowObj->localRotation();
    run(0.6f);  // falling by now
    // A quaternion and its negative are the same turn, hence the absolute value; 1 would mean the
    // model had not turned.
    EXPECT_LT(std::fabs(glm::dot(arrow.arrowObj->localRotation(), spun)), 0.9999f) << "the model spins";
    const glm::vec3 heading = arrow.transform().forward();
    EXPECT_LT(heading.y, -0.01f) << "a falling arrow points down along its path";
}

}  // namespace
