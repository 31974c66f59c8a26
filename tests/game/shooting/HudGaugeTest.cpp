// The aim timer: the shot's aim time with the gear's extension, the dial and its colours, the
// blink of the last seconds, and the release (or the cancel) when it runs out.

#include <algorithm>
#include <cmath>

#include "HudFixture.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIImage.h"
#include "game/profile/UserData.h"
#include "game/shooting/TimeGaugeControl.h"

namespace {

using game::TimeGaugeControl;

// Runs the aim timer inside the whole HUD scene: a scripted drag starts the aim, simulated seconds
// pass, and the checks compare the gauge's fill, dial, colour and blink with the state machine's
// state and the bow's last arrow. Gear is equipped before startAim(), because the full time is
// read as already extended once the aim has begun. The colour blend is also tested alone, as a
// plain function that needs no scene.
class AimTimer : public shooting_test::HudTest {
protected:
    AimTimer() : gauge(*named("timeGauge").GetComponent<TimeGaugeControl>()) {}
    void equipArrow(const std::string& id) {
        auto& equipped = data->userData()->currentEquippedItem;
        // Swaps the id in place, so the list keeps its length and order; a list without "aw01"
        // stays as it was.
        std::replace(equipped.begin(), equipped.end(), std::string("aw01"), id);
    }
    // A drag from the centre that starts the aim.
    void startAim() {
        down({0, 0});
        move({0.3f, 0});
        // A failed ASSERT leaves only this helper, so the calling test still runs on.
        ASSERT_EQ(state(), "aim");
    }
    eng::UIImage& fill() const { return *gauge.gauge; }
    float dial() const {
        // The angle can come back in the 0 to 360 range, so the upper half is folded to negative:
        // 288 reads as -72, while exactly 180 stays positive.
        const float z = gauge.guageTrans->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    TimeGaugeControl& gauge;
};

TEST(AimTimerColours, TheColoursBlendInEqualSharesOfTheTimeFirstToLast) {
    const std::vector<glm::vec4> three{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    struct Case {
        float elapsed;
        glm::vec4 colour;
        int band;
    };
    // Three colours over 10 s make two blends of 5 s each. The band is the index of the colour
    // being blended towards: 5 s still belongs to band 1, 5.01 s is 0.01 / 5 = 0.002 into band 2,
    // and times past the end stay on the last colour.
    const Case cases[] = {{0, three[0], 0},
                          {2.5f, {0.5f, 0.5f, 0, 1}, 1},
                          {5, three[1], 1},
                          {5.01f, {0, 0.998f, 0.002f, 1}, 2},
                          {7.5f, {0, 0.5f, 0.5f, 1}, 2},
                          {10, three[2], 2},
                          {12, three[2], 2}};
    for (const Case& c : cases) {
        int band = -1;
        const glm::vec4 got = TimeGaugeControl::ColorAt(three, c.elapsed, 10, &band);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], c.colour[i], 1e-3f) << c.elapsed << " component " << i;
        EXPECT_EQ(band, c.band) << c.elapsed;
    }
    EXPECT_EQ(TimeGaugeControl::ColorAt({three[1]}, 5, 10), three[1]) << "one colour stays";
    // A zero duration has no share to work out, so the first colour is the defined answer.
    EXPECT_EQ(TimeGaugeControl::ColorAt(three, 5, 0), three[0]) << "no time at all";
}

TEST_F(AimTimer, TheGearsExtensionLengthensTheTimerWhichBlinksForItsLastThreeSecondsAndReleases) {
    equipArrow("aw05");  // five more seconds to aim
    startAim();
    // The authored 10 s plus 5 from the arrow; the blink then starts 3 s before the end, at 12.
    EXPECT_FLOAT_EQ(gauge.fullTime, 15);
    EXPECT_FLOAT_EQ(gauge.blinkStartTime, 12);
    run(6);
    // After 6 of 15 s, 9 / 15 = 0.6 is left and the dial has made 0.4 of its half turn, -72
    // degrees.
    EXPECT_NEAR(fill().fillAmount, 0.6f, 0.01f);
    EXPECT_NEAR(dial(), -72, 2) << "the dial turns from 0 when full to -180 when empty";
    EXPECT_TRUE(fill().enabled());
    // Seconds since the aim began: 11.96 here, then 12.16 shown, 12.36 hidden, 12.61 shown, 14.91
    // still aiming and 15.01 run out.
    run(5.96f);
    EXPECT_TRUE(fill().enabled()) << "no blink before 12 s";
    // The template's blink: shown a quarter second, hidden a quarter second.
    run(0.2f);
    EXPECT_TRUE(fill().enabled());
    run(0.2f);
    EXPECT_FALSE(fill().enabled());
    run(0.25f);
    EXPECT_TRUE(fill().enabled());
    run(2.3f);
    EXPECT_EQ(state(), "aim") << "still aiming just before 15 s";
    EXPECT_EQ(bow->LastArrow(), nullptr);
    run(0.1f);
    EXPECT_EQ(state(), "shot") << "released when the time ran out";
    EXPECT_NE(bow->LastArrow(), nullptr) << "the bow let its arrow go";
    EXPECT_FALSE(gauge.isStart);
    EXPECT_FLOAT_EQ(fill().fillAmount, 0);
    // -180 and 180 are the same angle, so only the size is compared.
    EXPECT_NEAR(std::abs(dial()), 180, 1e-3f);
    up({0.3f, 0});
    EXPECT_EQ(state(), "shot") << "lifting the finger afterwards changes nothing";
}

TEST_F(AimTimer, WithoutTheExtensionTheTimeIsTheAuthoredOneAndTheColoursRunOutToTheLast) {
    startAim();
    EXPECT_FLOAT_EQ(gauge.fullTime, gauge.maxTime);
    run(gauge.maxTime * 0.4f);
    // The expected colour is worked out from the gauge's own time, so frame rounding cannot make
    // the two differ.
    EXPECT_EQ(fill().color, TimeGaugeControl::ColorAt(gauge.gaugeColor, gauge.time, gauge.fullTime));
    EXPECT_EQ(gauge.currentColorIndex, 1) << "the first half blends the first two";
    run(gauge.maxTime * 0.6f + 0.1f);
    EXPECT_EQ(state(), "shot");
    EXPECT_EQ(fill().color, gauge.gaugeColor.back()) << "empty shows the last colour";
}

TEST_F(AimTimer, RunningOutWithTheFingerInTheCancelZoneCancelsTheShot) {
    startAim();
    move({0.3f, -3.8f});
    ASSERT_TRUE(bow->isFireCancel);
    // Some of the time has already passed during the move, so a full time from here is sure to
    // reach the end.
    run(gauge.fullTime);
    EXPECT_EQ(state(), "waitForAim");
    EXPECT_EQ(bow->LastArrow(), nullptr);
    EXPECT_EQ(bow->objectPos, bow->randStart) << "the aim drifts back to its start";
}

TEST_F(AimTimer, ItsOwnReleaseMakesNoArrowAndCountsAsAMissOfFour) {
    startAim();
    run(1);
    // Called directly after one second, this ends the shot without the bow, unlike the run-out
    // above, which does leave an arrow.
    gauge.Fire();
    EXPECT_EQ(state(), "shot");
    EXPECT_FLOAT_EQ(g->currenHitDistance, TimeGaugeControl::kTimeOutHitDistance);
    EXPECT_FLOAT_EQ(g->shotEndTime, static_cast<float>(engine.time().time()));
    EXPECT_EQ(bow->LastArrow(), nullptr);
}

TEST_F(AimTimer, ShownAgainItStartsOverFromFull) {
    startAim();
    run(4);
    ASSERT_LT(fill().fillAmount, 0.7f);
    named("timeGauge").SetActive(false);
    run(1);
    EXPECT_FALSE(gauge.isStart);
    named("timeGauge").SetActive(true);
    // Activation alone restarts the gauge; no frame runs before these checks.
    EXPECT_TRUE(gauge.isStart);
    EXPECT_FLOAT_EQ(gauge.time, 0);
    EXPECT_FLOAT_EQ(fill().fillAmount, 1);
    EXPECT_EQ(fill().color, gauge.gaugeColor.front());
    // Had the earlier 4 s been kept, 4 + 9 would be past the full 10 and the aim would be over.
    run(gauge.fullTime - 1);
    EXPECT_EQ(state(), "aim") << "a full time again";
}

}  // namespace
