// The Animator on real objects: poses from curves, events as messages, transitions, clocks.

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <optional>

#include "AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/fsm/FsmHosts.h"
#include "engine/scene/Euler.h"
#include "engine/scene/Template.h"

namespace anim_test {
namespace {

using eng::AnimatorController;
using eng::AnimatorLayer;
using eng::AnimatorState;
using eng::AnimWrap;
using Names = std::vector<std::string>;

// A controller with the single state "only", no parameters and no transitions, for tests that are
// about the clip. With loop left empty the clip's own wrap mode decides whether it repeats.
std::shared_ptr<const AnimatorController> oneState(std::shared_ptr<const eng::AnimationClip> c,
                                                   std::optional<bool> loop = std::nullopt) {
    AnimatorLayer layer{"Base", {AnimatorState{"only", 0, std::move(c), 1, loop}}, {}, 0};
    return std::make_shared<const AnimatorController>(std::vector<eng::AnimatorParameter>{},
                                                      std::vector<AnimatorLayer>{layer});
}

// idle (looping) --exitTrigger--> close (once, ActionEnd at its end) --exit time 1--> gone
std::shared_ptr<const AnimatorController> closing() {
    // fill rises in idle and falls in close, so its value also tells which of the two clips set
    // the pose.
    auto idle = clip("idle", 1, AnimWrap::Loop, {line("Gauge", "fill", -1, 0, 0, 1, 1)});
    auto close = clip("close", 0.5f, AnimWrap::Once, {line("Gauge", "fill", -1, 0, 1, 0.5f, 0)},
                      {{0.5f, "ActionEnd", {}}});
    // States and parameters are referred to by their place in the lists. The first transition, 0
    // to 1, has a condition on parameter 0 and no exit time; the second, 1 to 2, has an exit time
    // and no condition. Reordering the states would break both. "gone" has no clip, so it leaves
    // the last pose as it is.
    AnimatorLayer layer{"Base",
                        {AnimatorState{"idle", 0, idle, 1, {}}, AnimatorState{"close", 0, close, 1, {}},
                         AnimatorState{"gone", 0, nullptr, 1, {}}},
                        {{0, 1, {{0, eng::AnimatorCondition::Test::Trigger, 0}}, {}}, {1, 2, {}, 1.0f}},
                        0};
    return std::make_shared<const AnimatorController>(
        std::vector<eng::AnimatorParameter>{
            {"exitTrigger", 0, eng::AnimatorParameterType::Trigger, 0, 0, false}},
        std::vector<AnimatorLayer>{layer});
}

// Adds nothing to AnimTest but gives these tests a suite name of their own.
class AnimatorTest : public AnimTest {};

TEST_F(AnimatorTest, CurvesDriveFieldsOfTheObjectAndItsChildren) {
    auto& root = gauge("Root");
    auto& panel = eng::GameObject::Create("Panel", root.transform());
    panel.AddComponent<Gauge>();
    // One track for each kind of field: vector channel, float, int, bool, and a colour channel on
    // a child. Index -1 goes with single numbers, 0 is x and 3 is alpha; the last argument of line
    // is the child's path.
    auto c = clip("show", 1, AnimWrap::Once,
                  {line("Transform", "localPosition", 0, 0, 0, 1, 10), line("Gauge", "fill", -1, 0, 0, 1, 1),
                   line("Gauge", "steps", -1, 0, 0, 1, 4), line("Gauge", "lit", -1, 0, 0, 1, 1),
                   line("Gauge", "color", 3, 0, 1, 1, 0, "Panel")});
    root.AddComponent<eng::Animator>().setController(oneState(c));
    const Gauge& own = *root.GetComponent<Gauge>();
    const Gauge& child = *panel.GetComponent<Gauge>();

    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(root.transform().localPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(own.fill, 0.25f);
    // A quarter of the way from 0 to 4. The bool is still false at 0.25 and true at 0.75 below.
    EXPECT_EQ(own.steps, 1);
    EXPECT_FALSE(own.lit);
    EXPECT_EQ(child.color, glm::vec4(1, 1, 1, 0.75f));  // the other channels are left alone
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(root.transform().localPosition().x, 7.5f);
    EXPECT_EQ(own.steps, 3);
    EXPECT_TRUE(own.lit);
    // The clock would be at 1.75 s, well past the clip's length of 1 s.
    frames(4, 0.25f);  // a state that does not loop holds its last pose
    EXPECT_FLOAT_EQ(root.transform().localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(child.color.a, 0.0f);
}

// Euler angles read back differently from how they were set once x passes 90 degrees
// ((100, 0, 0) reads (80, 180, 180)); driving x alone must not build on that read-back, yet must
// keep what others set. Local angles are written directly, world ones through the registry.
TEST_F(AnimatorTest, DrivingOneEulerAnglePastNinetyDegreesKeepsTheOthers) {
    for (const char* field : {"localEulerAngles", "eulerAngles"}) {
        auto& o = gauge(field);
        // 180 degrees in 1 s makes 36 per frame of 0.2 s: 36, 72, 108, 144. The third frame is the
        // first one past 90.
        o.AddComponent<eng::Animator>().setController(
            oneState(clip("tip", 1, AnimWrap::Once, {line("Transform", field, 0, 0, 0, 1, 180)})));
        float y = 0;
        for (int i = 1; i <= 4; ++i) {
            frames(1, 0.2f);
            const glm::quat expected = eng::quatFromEuler({36.0f * static_cast<float>(i), y, 0});
            // q and -q are the same rotation, so the dot product may be 1 or -1; its absolute
            // value is compared.
            EXPECT_NEAR(std::abs(glm::dot(o.transform().localRotation(), expected)), 1.0f, 1e-5f)
                << field << " frame " << i;
            if (i == 2) {
                y = 30;  // someone else turns it between frames
                // x is set to the 72 degrees the clip has reached, so only y changes. Frames 3 and
                // 4 must then keep the 30 while x goes on.
                o.transform().setLocalEulerAngles({72, y, 0});
            }
        }
        eng::Destroy(o);
        frames(1, 0);
    }
}

TEST_F(AnimatorTest, KeyframeEventsReachTheObjectsOperationsOncePerPass) {
    auto& o = gauge();
    auto c = clip("pulse", 1, AnimWrap::Loop, {},
                  {{0, "ActionStart", {}}, {0.5f, "Say", eng::Value("hi")}, {1, "ActionEnd", {}}});
    auto& animator = o.AddComponent<eng::Animator>();
    animator.setController(oneState(c));
    frames(4, 0.25f);  // lands on every key
    // The event at 0 goes out in the first step. At exactly 1 s the end of one pass and the start
    // of the next fall together, and the end comes first.
    EXPECT_EQ(heard(), (Names{"ActionStart", "Say(hi)", "ActionEnd", "ActionStart"}));
    heard().clear();
    // From 1 s to 3.5 s: the key at 0.5 is crossed at 1.5, 2.5 and 3.5, the end and start at 2 and
    // 3. The start at 1 s went out in the step before and is not repeated.
    frames(1, 2.5f);
    EXPECT_EQ(heard(), (Names{"Say(hi)", "ActionEnd", "ActionStart", "Say(hi)", "ActionEnd", "ActionStart",
                              "Say(hi)"}));
    // Whole passes are counted in, so this is three passes and a half, not 0.5.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 3.5f);
}

TEST_F(AnimatorTest, ATriggerLeadsToTheNextStateAndExitTimeOnward) {
    auto& o = gauge();
    auto& animator = o.AddComponent<eng::Animator>();
    animator.setController(closing());
    frames(3, 0.25f);
    EXPECT_EQ(animator.currentStateName(), "idle");

    animator.SetTrigger("exitTrigger");
    animator.ResetTrigger("exitTrigger");
    frames(1, 0.25f);
    EXPECT_EQ(animator.currentStateName(), "idle");  // reset before it was used

    // The same trigger named by its hash instead of its text.
    animator.SetTrigger(eng::Animator::StringToHash("exitTrigger"));
    frames(1, 0.25f);
    EXPECT_EQ(animator.currentStateName(), "close");
    // The step that makes the transition does not advance the new state: its 0.25 s went to idle.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(o.GetComponent<Gauge>()->fill, 1.0f);  // the new state's first pose, at once
    frames(1, 0.25f);
    EXPECT_EQ(animator.currentStateName(), "close");  // the trigger was used up
    // Two frames of 0.25 s fill the 0.5 s clip, so normalized time reaches the exit time of 1 in
    // this one.
    frames(1, 0.25f);
    EXPECT_EQ(animator.currentStateName(), "gone");
    frames(3, 0.25f);
    // Heard once in spite of the extra frames, since "gone" has no clip and so no events; fill
    // stays at the last value close gave it.
    EXPECT_EQ(heard(), Names{"ActionEnd"});
    EXPECT_FLOAT_EQ(o.GetComponent<Gauge>()->fill, 0.0f);
}

TEST_F(AnimatorTest, ConditionsOnParameters) {
    using Test = eng::AnimatorCondition::Test;
    using Type = eng::AnimatorParameterType;
    // One transition from "a" to "b" on a single parameter "p", what is done to that parameter
    // before the first frame, and whether the state changes.
    struct Case {
        const char* name;
        Type type;
        Test test;
        float threshold;
        std::function<void(eng::Animator&)> set;
        bool moves;
    };
    // Greater is strict: 3 is not greater than 3. In the wrong setter row a value of 1 would pass
    // the threshold of 0.5, so staying in "a" shows that the value was not taken over.
    const Case cases[] = {
        {"bool is true", Type::Bool, Test::If, 0, [](eng::Animator& a) { a.SetBool("p", true); }, true},
        {"bool still false", Type::Bool, Test::If, 0, [](eng::Animator&) {}, false},
        {"bool is not", Type::Bool, Test::IfNot, 0, [](eng::Animator&) {}, true},
        {"int equals", Type::Int, Test::Equals, 3, [](eng::Animator& a) { a.SetInteger("p", 3); }, true},
        {"int not equal", Type::Int, Test::NotEqual, 3, [](eng::Animator& a) { a.SetInteger("p", 3); },
         false},
        {"int greater", Type::Int, Test::Greater, 3, [](eng::Animator& a) { a.SetInteger("p", 3); }, false},
        {"float greater", Type::Float, Test::Greater, 0.5f, [](eng::Animator& a) { a.SetFloat("p", 0.6f); },
         true},
        {"float less", Type::Float, Test::Less, 0.5f, [](eng::Animator& a) { a.SetFloat("p", 0.6f); }, false},
        {"wrong setter", Type::Float, Test::Greater, 0.5f, [](eng::Animator& a) { a.SetInteger("p", 1); },
         false},
    };
    for (const Case& c : cases) {
        // The states need no clips, as only the condition can cause the move and only the state's
        // name is checked.
        AnimatorLayer layer{"Base",
                            {AnimatorState{"a", 0, nullptr, 1, {}}, AnimatorState{"b", 0, nullptr, 1, {}}},
                            {{0, 1, {{0, c.test, c.threshold}}, {}}},
                            0};
        auto& o = gauge(c.name);
        auto& animator = o.AddComponent<eng::Animator>();
        animator.setController(std::make_shared<const AnimatorController>(
            std::vector<eng::AnimatorParameter>{{"p", 0, c.type, 0, 0, false}},
            std::vector<AnimatorLayer>{layer}));
        c.set(animator);
        frames(1, 0.1f);
        EXPECT_EQ(animator.currentStateName(), c.moves ? "b" : "a") << c.name;
        eng::Destroy(o);
    }
    // Comes from the wrong setter row: the call is refused with a log entry and not with an
    // exception.
    EXPECT_TRUE(log.saw("SetInteger: the parameter \"p\" is of another type"));
}

TEST_F(AnimatorTest, AParameterItDoesNotHaveIsAWarningAndChangesNothing) {
    auto& o = gauge();
    auto& animator = o.AddComponent<eng::Animator>();
    animator.setController(oneState(clip("c", 1, AnimWrap::Loop, {line("Gauge", "fill", -1, 0, 0, 1, 1)})));
    frames(2, 0.25f);
    // Setters report an unknown name by returning false; the getter falls back to false.
    EXPECT_FALSE(animator.SetTrigger("nope"));
    EXPECT_FALSE(animator.SetBool("nope", true));
    EXPECT_FALSE(animator.GetBool("nope"));
    EXPECT_TRUE(log.saw("Animator of 'Gauge': SetTrigger: no such parameter"));
    frames(1, 0.25f);
    // Three frames of 0.25 s: the refused calls did not disturb the clock.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);
}

TEST_F(AnimatorTest, PlayStartsAStateAtANormalizedTime) {
    auto& o = gauge();
    auto& animator = o.AddComponent<eng::Animator>();
    animator.setController(closing());
    frames(1, 0.25f);
    // Half of a 0.5 s clip is 0.25 s, where fill has come down from 1 to 0.5.
    ASSERT_TRUE(animator.Play("close", 0, 0.5f));
    // A frame of no length applies the pose without moving the clock, so the event at the end is
    // not reached yet.
    frames(1, 0.0f);
    EXPECT_FLOAT_EQ(o.GetComponent<Gauge>()->fill, 0.5f);
    EXPECT_TRUE(heard().empty());
    frames(1, 0.25f);
    EXPECT_EQ(heard(), Names{"ActionEnd"});

    EXPECT_FALSE(animator.Play("missing"));
    EXPECT_TRUE(log.saw("no state \"missing\""));
    // The controller has only layer 0, so layer 3 is refused even though the state exists.
    EXPECT_FALSE(animator.Play("idle", 3));
}

TEST_F(AnimatorTest, MachinesAndGameCodePlayStatesThroughTheInstalledHost) {
    eng::AnimationHost* host = eng::AnimationHost::current();
    ASSERT_NE(host, nullptr);
    auto& o = gauge("Dialog");
    auto& animator = o.AddComponent<eng::Animator>();
    animator.setController(closing());
    auto& badge = gauge("Badge");
    auto& player = badge.AddComponent<eng::ClipPlayer>();
    player.AddClip(clip("spin", 1, AnimWrap::Loop, {}));
    // One call serves both kinds of player: a state name for an object with an Animator, a clip
    // name for one with a ClipPlayer. The new state can be read at once, without a frame in
    // between.
    EXPECT_TRUE(host->play(o, "close"));
    EXPECT_EQ(animator.currentStateName(), "close");
    EXPECT_TRUE(host->play(badge, "spin"));
    EXPECT_TRUE(player.IsPlaying("spin"));
    EXPECT_FALSE(host->play(o, "nowhere"));
    // This object has only a Gauge, nothing that could play, and the answer is false.
    EXPECT_FALSE(host->play(gauge("Plain"), "close"));
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameIsPaused) {
    auto moving = clip("move", 1, AnimWrap::Once, {line("Transform", "localPosition", 0, 0, 0, 1, 10)});
    auto& scaled = gauge("Scaled");
    auto& unscaled = gauge("Unscaled");
    // Both animators use the same clip object; position and clock belong to each animator.
    scaled.AddComponent<eng::Animator>().setController(oneState(moving));
    auto& dialog = unscaled.AddComponent<eng::Animator>();
    dialog.setController(oneState(moving));
    dialog.setUpdateMode(eng::AnimatorUpdateMode::UnscaledTime);
    // Scaled time stands still from here on. The unscaled animator still gets 2 x 0.25 s, half of
    // the way to 10.
    engine.time().setTimeScale(0);
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(scaled.transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.transform().localPosition().x, 5.0f);
}

TEST_F(AnimatorTest, SpeedsMultiply) {
    auto& o = gauge();
    AnimatorLayer layer{
        "Base",
        {AnimatorState{
            "fast", 0, clip("f", 1, AnimWrap::Once, {line("Gauge", "fill", -1, 0, 0, 1, 1)}), 2, {}}},
        {},
        0};
    auto& animator = o.AddComponent<eng::Animator>();
    animator.setController(std::make_shared<const AnimatorController>(std::vector<eng::AnimatorParameter>{},
                                                                      std::vector{layer}));
    animator.setSpeed(0.5f);
    frames(1, 0.25f);
    // State speed 2 times animator speed 0.5 is 1, so 0.25 s gives 0.25. Leaving out the first
    // would give 0.125, leaving out the second 0.5.
    EXPECT_FLOAT_EQ(o.GetComponent<Gauge>()->fill, 0.25f);
    EXPECT_THROW(animator.setSpeed(-1), std::invalid_argument);
}

TEST_F(AnimatorTest, ReenablingStartsOverUnlessToldToKeepItsState) {
    auto& o = gauge();
    auto& animator = o.AddComponent<eng::Animator>();
    animator.setController(closing());
    for (bool keep : {false, true}) {
        animator.keepStateOnDisable = keep;
        // Needed in both rounds, since the first one ends in idle. The frame after it brings close
        // to its middle, short of the exit time that would lead on to "gone".
        animator.Play("close");
        frames(1, 0.25f);
        o.SetActive(false);
        o.SetActive(true);
        EXPECT_EQ(animator.currentStateName(), keep ? "close" : "idle");
    }
}

TEST_F(AnimatorTest, AnEventThatReplaysTheStateStopsTheRestOfThatStep) {
    auto& o = gauge();
    // The event's operation is the Animator's own Play, called with the name of the state that is
    // already running.
    auto c = clip("c", 1, AnimWrap::Once, {}, {{0.25f, "Play", eng::Value("only")}, {0.5f, "ActionEnd", {}}});
    auto& animator = o.AddComponent<eng::Animator>();
    animator.setController(oneState(c));
    // The one step of 0.6 s covers both events. After the restart the rest of the step is dropped
    // too, so the new pass stands at 0.
    frames(1, 0.6f);  // Play restarts the state: the event at 0.5 of the old pass never goes out
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(animator.currentStateName(), "only");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, TheShippedPopUpOpensAndClosesThroughATemplate) {
    // The controller is named by path and does not come from the test fixtures, so a change to the
    // pop-up's events, timing or scale shows up here.
    auto tpl = eng::Template::fromJson(nlohmann::json::parse(R"({
        "name": "Popup",
        "components": [
            {"type": "Gauge"},
            {"type": "Animator", "fields": {"controller": "anim/popup.controller.json", "updateMode": 1}}
        ]})"),
                                       "popup template");
    auto& popup = tpl.Instantiate();
    auto& animator = *popup.GetComponent<eng::Animator>();
    engine.time().setTimeScale(0);  // a paused game: the pop-up runs on real time
    frames(10, 0.05f);
    EXPECT_EQ(heard(), (Names{"ActionStart", "ActionImpact"}));
    EXPECT_FLOAT_EQ(popup.transform().localScale().x, 1.0f);

    animator.SetTrigger("exitTrigger");
    frames(10, 0.05f);
    // The list was not cleared, so it also shows that the opening events did not go out a second
    // time.
    EXPECT_EQ(heard(), (Names{"ActionStart", "ActionImpact", "ActionEnd"}));
    EXPECT_FLOAT_EQ(popup.transform().localScale().y, 0.6f);
}

TEST_F(AnimatorTest, TracksWhoseTargetIsMissingAreLeftOutWithAWarning) {
    auto& o = gauge();
    // The two tracks differ only in the child path. The one without a target must not keep the
    // other from running.
    auto c = clip("c", 1, AnimWrap::Once,
                  {line("Gauge", "fill", -1, 0, 0, 1, 1, "Nobody"), line("Gauge", "fill", -1, 0, 0, 1, 1)});
    o.AddComponent<eng::Animator>().setController(oneState(c));
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(o.GetComponent<Gauge>()->fill, 0.5f);
    EXPECT_TRUE(log.saw("track Nobody Gauge.fill is left out: no child \"Nobody\""));
}

}  // namespace
}  // namespace anim_test
