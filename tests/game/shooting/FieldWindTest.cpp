// The wind as the field shows it: the flag's heading and swing, the sky's turn.

#include <cmath>

#include "FieldFixture.h"
#include "engine/scene/Transform.h"
#include "game/shooting/FieldWind.h"

namespace {

class FieldWind : public shooting_test::FieldTest {
protected:
    FieldWind()
        : flag(*eng::GameObject::Find("Pennant")->GetComponent<game::FlagWindMove>()),
          sky(eng::GameObject::Find("Sky")->transform()) {}

    // The strength is stored before the listeners are told, so a listener that reads it from the
    // game data gets the new value.
    void blow(float wind) {
        g->currentWindStrength = wind;
        g->OnWindChange.doAction();
    }
    // The flag's headings over a few seconds, relative to its heading for that wind.
    std::pair<float, float> swing(float seconds) {
        float low = 1e9f, high = -1e9f;
        for (float t = 0; t < seconds; t += 0.02f) {
            run(0.02f);
            float heading = flag.transform().localEulerAngles().y;
            // Headings above 180 are turned into negative ones, 350 into -10; otherwise a swing
            // across zero would look almost a full turn wide.
            if (heading > 180) heading -= 360;
            heading -= flag.anglePerStrength.evaluate(g->currentWindStrength);
            low = std::min(low, heading);
            high = std::max(high, heading);
        }
        return {low, high};
    }
    float skyTurn() {
        const glm::quat before = sky.rotation();
        run(1);
        // The angle between the two rotations has no sign, so a turn either way counts as
        // positive: a wind of -5 gives 5 * 0.2 = 1 degree in a second.
        return glm::degrees(glm::angle(glm::inverse(before) * sky.rotation()));
    }

    game::FlagWindMove& flag;
    eng::Transform& sky;
};

TEST_F(FieldWind, TheFlagSwingsWiderAroundItsHeadingTheStrongerItBlows) {
    blow(2);
    auto [calmLow, calmHigh] = swing(3);
    blow(12);
    auto [low, high] = swing(3);
    EXPECT_LT(low, -6);
    EXPECT_GT(high, 6);
    EXPECT_GT(high - low, 3 * (calmHigh - calmLow));
    EXPECT_LE(high, 12 + 1e-3f) << "the ripple is at most the wind's size either way";
    EXPECT_GE(low, -12 - 1e-3f);
}

TEST_F(FieldWind, WithoutWindTheFlagHoldsItsHeadingAndTheSkyStops) {
    blow(0);
    auto [low, high] = swing(1);
    EXPECT_NEAR(low, 0, 1e-3f);
    EXPECT_NEAR(high, 0, 1e-3f);
    EXPECT_NEAR(skyTurn(), 0, 1e-4f);
}

TEST_F(FieldWind, TheSkyTurnsByTheWindAFifthOfADegreeASecondForEachUnit) {
    blow(10);
    run(0.5f);  // the smoothed frame time settles
    EXPECT_NEAR(skyTurn(), 2, 0.1f);
    blow(-5);
    EXPECT_NEAR(skyTurn(), 1, 0.05f);
}

TEST_F(FieldWind, ADisabledFlagStopsFollowingTheWind) {
    blow(4);
    flag.setEnabled(false);
    // This change goes unheard while the flag is disabled. Enabling it again brings the flag up to
    // the current strength without a new event.
    blow(15);
    EXPECT_FLOAT_EQ(flag.currentWindStrength, 4);
    EXPECT_FALSE(flag.isStart);
    flag.setEnabled(true);
    EXPECT_FLOAT_EQ(flag.currentWindStrength, 15);
}

}  // namespace
