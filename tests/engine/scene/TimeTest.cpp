/*
 * Checks the engine's clock by ticking frames of chosen length and reading back times and step
 * counts. Stepper counts the fixed steps inside a frame, while the other tests read the clock
 * directly. Game time is real time multiplied by the time scale, and fixed steps are cut from game
 * time, with the remainder carried into the next frame unless the step cap was hit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneTestSupport.h"

namespace {

using eng::GameObject;

// Counts fixed steps and notes what the clock says inside them.
class Stepper : public eng::Component {
public:
    int steps = 0;
    float deltaInStep = 0;

protected:
    void onFixedUpdate() override {
        ++steps;
        deltaInStep = eng::Engine::current().time().deltaTime();
    }
};

class Clocks : public scene_test::SceneTest {
protected:
    // The engine is a member of the base fixture, so it already exists when these initializers use
    // it.
    Stepper& stepper = GameObject::Create("Stepper").AddComponent<Stepper>();
    eng::Time& time = engine.time();

    // Returns the steps of this one frame, so earlier frames in the same test do not matter.
    int stepsOf(float dt) {
        const int before = stepper.steps;
        engine.tick(dt);
        return stepper.steps - before;
    }
};

TEST_F(Clocks, FixedStepsFollowGameTimeInWholeSteps) {
    time.setFixedDeltaTime(0.02f);
    // 0.05 holds two steps of 0.02 and leaves 0.01; the next frame then has 0.06 to spend, which
    // makes three.
    EXPECT_EQ(stepsOf(0.05f), 2);
    EXPECT_EQ(stepsOf(0.05f), 3);  // the 0.01 left over joins in
    EXPECT_FLOAT_EQ(stepper.deltaInStep, 0.02f);
    // Five steps of 0.02 so far.
    EXPECT_NEAR(time.fixedTime(), 0.1, 1e-6);

    time.setTimeScale(2);
    // At double speed 0.05 real seconds are 0.1 of game time, or five steps.
    EXPECT_EQ(stepsOf(0.05f), 5);
    time.setTimeScale(0);
    EXPECT_EQ(stepsOf(0.05f), 0);

    // A new step takes effect from the next frame.
    time.setTimeScale(1);
    time.setFixedDeltaTime(0.01f);
    EXPECT_EQ(stepsOf(0.05f), 5);
    EXPECT_FLOAT_EQ(stepper.deltaInStep, 0.01f);
}

TEST_F(Clocks, ASlowFrameRunsAtMostTheCappedStepsAndDropsTheBacklog) {
    time.setFixedDeltaTime(0.02f);
    time.setMaximumFixedStepsPerFrame(3);
    // A full second would need 50 steps; the cap allows 3 and the rest are dropped.
    EXPECT_EQ(stepsOf(1.0f), 3);
    EXPECT_EQ(stepsOf(0.02f), 1) << "the second left behind does not come back";
    EXPECT_NEAR(time.time(), 1.02, 1e-6) << "game time itself is not held back";
}

TEST_F(Clocks, GameTimeScalesAndRealTimeDoesNot) {
    time.setTimeScale(2);
    engine.tick(0.5f);
    EXPECT_FLOAT_EQ(time.deltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.5f);
    time.setTimeScale(0);
    engine.tick(0.5f);
    EXPECT_FLOAT_EQ(time.deltaTime(), 0);
    // Only the first frame moved game time, by 0.5 * 2. Real time counts both halves.
    EXPECT_DOUBLE_EQ(time.time(), 1.0);
    EXPECT_DOUBLE_EQ(time.realtimeSinceStartup(), 1.0);
    EXPECT_EQ(time.frameCount(), 2u);
}

TEST_F(Clocks, SmoothDeltaFollowsTheFrameDeltaGradually) {
    engine.tick(0.02f);
    // The first frame has nothing to smooth against, so its delta is taken as it is.
    EXPECT_FLOAT_EQ(time.smoothDeltaTime(), 0.02f);
    engine.tick(0.1f);
    EXPECT_GT(time.smoothDeltaTime(), 0.02f);
    EXPECT_LT(time.smoothDeltaTime(), 0.1f);
    for (int i = 0; i < 100; ++i)
        engine.tick(0.1f);
    EXPECT_NEAR(time.smoothDeltaTime(), 0.1f, 1e-4);
}

TEST_F(Clocks, BadValuesAreRefusedAndChangeNothing) {
    const float nan = std::nanf("");
    EXPECT_THROW(time.setTimeScale(-1), std::invalid_argument);
    EXPECT_THROW(time.setTimeScale(nan), std::invalid_argument);
    EXPECT_THROW(time.setTimeScale(INFINITY), std::invalid_argument);
    EXPECT_THROW(time.setFixedDeltaTime(0), std::invalid_argument);
    EXPECT_THROW(time.setFixedDeltaTime(nan), std::invalid_argument);
    EXPECT_THROW(time.setMaximumFixedStepsPerFrame(0), std::invalid_argument);
    EXPECT_THROW(engine.tick(-0.1f), std::invalid_argument);
    EXPECT_THROW(engine.tick(nan), std::invalid_argument);
    // A refused tick does not count as a frame.
    EXPECT_EQ(time.frameCount(), 0u);
    EXPECT_FLOAT_EQ(time.timeScale(), 1);
    EXPECT_FLOAT_EQ(time.fixedDeltaTime(), 0.02f);
}

}  // namespace
