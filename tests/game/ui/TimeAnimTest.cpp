// The replay's slow motion: the time scale and physics step along the curve in real time, the
// match's flight scale at the end, pauses, and what disabling puts back.

#include "game/ui/TimeAnim.h"

#include "CounterFixture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/content/LoaderComponents.h"
#include "game/match/DataClass.h"
#include "game/ui/GamePause.h"

namespace ui_test {
namespace {

using game::TimeAnim;

// Steps the replay's slow motion through engine ticks of 0.1 or 0.2 s and reads back the global
// time scale and physics step. The fixture keeps the replay inactive, so a test can set the curve,
// the match data and the pause source first; SetActive(true) then starts the run. Expected scales
// come from evaluating the same curve at the real time elapsed. The pause source is installed by
// pointer, so changing its depth in mid-test takes effect on the next tick.
class Pauses : public game::GamePause {
public:
    int depth = 0;
    int PauseDepth() const override { return depth; }
};

class SlowMotion : public CounterTest {
protected:
    SlowMotion() {
        eng::registerTypes<game::DataClass>();
        replay = &eng::GameObject::Create("Replay");
        replay->SetActive(false);
        anim = &replay->AddComponent<TimeAnim>();
        // Runs from 0.2 at 0 s to 1 at 1 s, so the value at t is 0.2 + 0.8t: 0.36 at 0.2 s, 0.44
        // at 0.3 s.
        anim->timeAnimCurve = eng::Curve::linear(0, 0.2f, 1, 1);
    }
    // The pause source is shared by the whole program. Left installed, it would point the next
    // test at a local that no longer exists.
    ~SlowMotion() override { game::GamePause::install(nullptr); }

    // The data singleton of a start scene, with the match's flight scale.
    game::DataClass& data(float flightScale) {
        eng::GameObject::Create("start").setTag(game::kStartSceneTag);
        auto& d = eng::GameObject::Create("managers").AddComponent<game::DataClass>();
        d.gameData.timeScaleArrowMovie = flightScale;
        return d;
    }
    float scale() { return engine.time().timeScale(); }
    float step() { return engine.time().fixedDeltaTime(); }
    // The physics step shrinks with the scale but keeps a floor: 0.001 at scale 0, 0.0048 at 0.2,
    // 0.02 at 1.
    static float stepFor(float s) { return 0.001f + (0.02f - 0.001f) * s; }

    eng::GameObject* replay = nullptr;
    TimeAnim* anim = nullptr;
};

TEST_F(SlowMotion, TheScaleFollowsTheCurveInRealTimeThenTakesTheFlightScale) {
    data(2.5f);
    replay->SetActive(true);
    EXPECT_FLOAT_EQ(anim->animLength, 1.0f);
    const double start = engine.time().realtimeSinceStartup();
    bool ended = false;
    for (int i = 0; i < 30; ++i) {
        engine.tick(0.1f);
        const float elapsed = static_cast<float>(engine.time().realtimeSinceStartup() - start);
        // The tenth tick lands at about 1.0 s, where rounding decides whether the curve has ended.
        // Nothing is checked between 0.999 and 1.001.
        if (elapsed <= 0.999f) {
            const float expected = anim->timeAnimCurve.evaluate(elapsed);
            EXPECT_NEAR(scale(), expected, 1e-4) << "at " << elapsed;
            EXPECT_NEAR(step(), stepFor(expected), 1e-6) << "at " << elapsed;
        } else if (elapsed > 1.001f) {
            ended = true;
            EXPECT_FLOAT_EQ(scale(), 2.5f) << "at " << elapsed;
        }
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(anim->isStart);
    // The flight scale holds until the replay is switched off.
    engine.time().setTimeScale(4);
    // The 4 set from outside survives a tick, so the ended replay no longer writes the scale.
    // Switching it off still resets the scale to 1, not to the flight scale.
    engine.tick(0.1f);
    EXPECT_FLOAT_EQ(scale(), 4.0f);
    replay->SetActive(false);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(step(), 0.02f);
}

TEST_F(SlowMotion, WithoutADataSingletonTheEndScaleIsOne) {
    replay->SetActive(true);
    for (int i = 0; i < 15; ++i)
        engine.tick(0.1f);
    EXPECT_FALSE(anim->isStart);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(SlowMotion, DisablingMidwayPutsNormalTimeBack) {
    data(3);
    replay->SetActive(true);
    engine.tick(0.1f);
    engine.tick(0.1f);
    // Two ticks reach 0.2 s, where the curve gives 0.36.
    EXPECT_LT(scale(), 0.5f);
    anim->setEnabled(false);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(step(), 0.02f);
    // Another 1.5 s goes past the curve's end, where the flight scale of 3 would have been set had
    // the replay still been running.
    for (int i = 0; i < 15; ++i)
        engine.tick(0.1f);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "a switched-off replay ends nothing later";
}

TEST_F(SlowMotion, APauseHoldsTheCurveWhereItWas) {
    Pauses pauses;
    game::GamePause::install(&pauses);
    data(2);
    replay->SetActive(true);
    for (int i = 0; i < 3; ++i)
        engine.tick(0.1f);
    EXPECT_NEAR(scale(), anim->timeAnimCurve.evaluate(0.3f), 1e-4);
    // The controller freezes the game; the replay leaves it frozen.
    pauses.depth = 2;
    engine.time().setTimeScale(0);
    // Two real seconds, twice the curve's length: if they counted, the replay would have ended
    // here.
    for (int i = 0; i < 20; ++i)
        engine.tick(0.1f);
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    EXPECT_TRUE(anim->isStart) << "paused time does not count";
    pauses.depth = 0;
    // The first tick after the pause continues from 0.3 s to 0.4 s, a scale of 0.52.
    engine.tick(0.1f);
    EXPECT_NEAR(scale(), anim->timeAnimCurve.evaluate(0.4f), 1e-4);
    for (int i = 0; i < 5; ++i)
        engine.tick(0.1f);
    EXPECT_TRUE(anim->isStart);
    // Goes from 0.9 s to 1.1 s in one tick, clear of the exact end at 1.0 s.
    engine.tick(0.2f);
    EXPECT_FALSE(anim->isStart);
    EXPECT_FLOAT_EQ(scale(), 2.0f);
}

TEST_F(SlowMotion, ACurveBelowZeroHoldsTheGameStill) {
    // Unclamped, -1 would give a step of 0.001 - 0.019 = -0.018. The scale is held at 0 first and
    // the step follows from that.
    anim->timeAnimCurve = eng::Curve::linear(0, -1, 1, -1);
    replay->SetActive(true);
    engine.tick(0.1f);
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    EXPECT_FLOAT_EQ(step(), 0.001f);
    // A curve without keys ends on the first frame.
    replay->SetActive(false);
    anim->timeAnimCurve = eng::Curve();
    replay->SetActive(true);
    engine.tick(0.1f);
    EXPECT_FALSE(anim->isStart);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

}  // namespace
}  // namespace ui_test
