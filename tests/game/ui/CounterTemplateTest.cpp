// The counters as a template carries them: fields and references read from JSON, the curve's
// keys, and copies that work once made.

#include <string>

#include <nlohmann/json.hpp>

#include "CounterFixture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "game/ui/TimeAnim.h"
#include "game/ui/VelaGaugeLerpAnim.h"
#include "game/ui/VelaNumberCounting.h"
#include "game/ui/VelaTimerNumberAnim.h"

namespace ui_test {
namespace {

// References are paths from the root "/Board", and field names must match the spelling the
// components read, odd ones included. The order of the children matters too, since the curve test
// below reaches Replay as index 6.
const char* const kTemplate = R"({
  "name": "Board",
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Coins", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [200, 50]}},
      {"type": "Text"},
      {"type": "VelaNumberCounting", "fields": {
        "formatString": "{0} coins", "shortingFormayString": "{0}!", "step": 4, "animTime": 0.2,
        "shortingLimit": 9999,
        "effectObject": {"ref": "/Board/Pulse"},
        "endEffectbject": {"ref": "/Board/Sparkle"},
        "effectLable": {"ref": "/Board/Shadow", "component": "Text"}}}
    ]},
    {"name": "Shadow", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Pulse"},
    {"name": "Sparkle"},
    {"name": "Clock", "components": [
      {"type": "RectTransform"}, {"type": "Text"},
      {"type": "VelaTimerNumberAnim", "fields": {
        "startTime": 3, "finalTime": 0, "floatToFloor": true, "startWithEnable": true, "formatString": "0"}}
    ]},
    {"name": "Bar", "components": [
      {"type": "RectTransform"}, {"type": "UIImage", "fields": {"type": 1}},
      {"type": "VelaGaugeLerpAnim", "fields": {"speed": 2}},
      {"type": "VelaGaugeLerpScaleAnim", "fields": {"x": false, "y": true, "speed": 1}}
    ]},
    {"name": "Replay", "active": false, "components": [
      {"type": "TimeAnim", "fields": {"timeAnimCurve": [[0, 0.1, 0, 0], [0.5, 1, 0, 0]]}}
    ]}
  ]
})";

TEST_F(CounterTest, TemplatesCarryTheCounters) {
    const eng::Template board = eng::Template::fromJson(nlohmann::json::parse(kTemplate), "board");
    eng::GameObject& copy = board.Instantiate();
    // Both boards are made before the loop body first runs, so the second is copied from a board
    // whose counters have had no value yet. Both then live through the ticks of both passes.
    for (eng::GameObject* made : {&copy, &eng::Instantiate(copy)}) {
        auto find = [&](const char* name) -> eng::GameObject& {
            return made->transform().Find(name)->gameObject();
        };
        auto* counter = find("Coins").GetComponent<game::VelaNumberCounting>();
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->step, 4);
        // Comparing with the objects found under the same board shows that a copy's references
        // point into the copy and not back to the board it was made from.
        EXPECT_EQ(counter->effectObject.get(), &find("Pulse"));
        EXPECT_EQ(counter->endEffectbject.get(), &find("Sparkle"));
        EXPECT_EQ(counter->effectLable.get(), find("Shadow").GetComponent<eng::Text>());
        EXPECT_FALSE(find("Pulse").activeSelf()) << "hidden when the counter was enabled";
        // The first value is shown without a tick. It is below the limit of 9999, so the plain
        // format is used.
        counter->Val(12);
        EXPECT_EQ(counter->Text(), "12 coins");
        // 12500 is over 9999, so the end text is shortened to 12.5K and uses the second format.
        // Ten ticks of 0.06 make 0.6 seconds, well past the animTime of 0.2, and the end effect is
        // on by then.
        counter->Val(12500);
        for (int i = 0; i < 10; ++i)
            engine.tick(0.06f);
        EXPECT_EQ(counter->Text(), "12.5K!");
        EXPECT_TRUE(find("Sparkle").activeSelf());

        auto* timer = find("Clock").GetComponent<game::VelaTimerNumberAnim>();
        ASSERT_NE(timer, nullptr);
        // On the second pass 20 ticks, or 1.2 seconds, have gone by, still less than the 3 the
        // timer starts from, so it must be running on both boards.
        EXPECT_TRUE(timer->timerRun) << "started on enabling";
        EXPECT_TRUE(timer->floatToFloor);

        auto* fill = find("Bar").GetComponent<game::VelaGaugeLerpAnim>();
        auto* scale = find("Bar").GetComponent<game::VelaGaugeLerpScaleAnim>();
        ASSERT_TRUE(fill && scale);
        EXPECT_FLOAT_EQ(fill->speed, 2.0f);
        // The template names no image, yet the value below reaches the UIImage on the same object,
        // so the gauge works with the reference left empty.
        EXPECT_EQ(fill->gaugeImage.get(), nullptr);
        fill->Val(0.75f);
        EXPECT_FLOAT_EQ(find("Bar").GetComponent<eng::UIImage>()->fillAmount, 0.75f);
        EXPECT_TRUE(scale->y);
        EXPECT_FALSE(scale->x);

        // Replay is inactive in the template, and its component and curve must be readable all the
        // same.
        auto* anim = find("Replay").GetComponent<game::TimeAnim>();
        ASSERT_NE(anim, nullptr);
        ASSERT_EQ(anim->timeAnimCurve.keys().size(), 2u);
        EXPECT_FLOAT_EQ(anim->timeAnimCurve.lastKeyTime(), 0.5f);
        EXPECT_FLOAT_EQ(anim->timeAnimCurve.keys()[0].value, 0.1f);
    }
}

TEST_F(CounterTest, ACurveKeyThatIsNotANumberIsRefusedByTheTemplate) {
    nlohmann::json tree = nlohmann::json::parse(kTemplate);
    // The inner list has four entries, so the JSON library builds an array holding one key, not an
    // object. The text stands where the key's value belongs.
    tree["children"][6]["components"][0]["fields"]["timeAnimCurve"] = {{0, "fast", 0, 0}};
    try {
        // Reading and instantiating share the try block, so a refusal from either step counts, but
        // its message has to name the field.
        eng::Template::fromJson(tree, "board").Instantiate();
        ADD_FAILURE() << "read";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("timeAnimCurve"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ui_test
