// The counting label: shown at once or counted in steps of real time, the effects around a
// count, formats and the shortened form, and what disabling and later writes do.

#include "game/ui/VelaNumberCounting.h"

#include <cstdint>
#include <string>
#include <vector>

#include "CounterFixture.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/ui/VelaAnimation.h"

namespace ui_test {
namespace {

using game::VelaNumberCounting;
using Texts = std::vector<std::string>;

// Watches a number label while its counter moves it from one value to the next. The first Val
// after enabling shows at once; a later one moves the target, replays the change effect and puts a
// VelaAnimation timer on the counter's object, whose steps write the text until the end effect
// shows. ImmediatlyVal writes the text directly and drops a running count. The tests tick the
// engine and compare the label's text, the effects' enable counts and whether the timer is still
// there.
class NumberCounting : public CounterTest {
protected:
    NumberCounting() {
        text = &label("Coins", *root, {200, 50}, "");
        counter = &text->gameObject().AddComponent<VelaNumberCounting>();
    }
    // The label after each frame, each new text once.
    Texts run(int n, float dt) {
        Texts seen;
        for (int i = 0; i < n; ++i) {
            engine.tick(dt);
            if (seen.empty() || seen.back() != text->text) seen.push_back(text->text);
        }
        return seen;
    }
    // Set before the counter's object is shown, as a template's are.
    void effects(EnableProbe* change, EnableProbe* end, eng::Text* repeat) {
        text->gameObject().SetActive(false);
        if (change) counter->effectObject = &change->gameObject();
        if (end) counter->endEffectbject = &end->gameObject();
        if (repeat) counter->effectLable = repeat;
        text->gameObject().SetActive(true);
        // Counted from here on.
        if (change) change->enables = 0;
        if (end) end->enables = 0;
    }
    // A count exists as a timer component on this object and is removed when it finishes, so its
    // presence means a count is under way.
    bool counting() { return text->gameObject().GetComponent<game::VelaAnimation>() != nullptr; }

    eng::Text* text = nullptr;
    VelaNumberCounting* counter = nullptr;
};

TEST_F(NumberCounting, ANewValueCountsInItsStepsOverHalfARealSecond) {
    auto& change = effect("Change");
    auto& end = effect("End");
    auto& repeat = label("Repeat", *root, {200, 50}, "");
    effects(&change, &end, &repeat);
    EXPECT_FALSE(change.gameObject().activeSelf());
    EXPECT_FALSE(end.gameObject().activeSelf());
    EXPECT_FALSE(repeat.gameObject().activeSelf());

    counter->Val(100);
    EXPECT_EQ(text->text, "100") << "the first value shows at once";
    EXPECT_EQ(change.enables, 0);
    EXPECT_FALSE(repeat.gameObject().activeSelf()) << "no count, no repeat";

    counter->Val(200);
    EXPECT_EQ(change.enables, 1) << "the change effect replays";
    EXPECT_EQ(counter->oldNum, 200) << "the target moves at once";
    // A paused game still counts: the count runs in real time.
    engine.time().setTimeScale(0);
    const double started = engine.time().realtimeSinceStartup();
    // A count starts one past the old target, at 101, and adds 99 * k / 20 in whole numbers: 4 for
    // the first step gives 105, 9 for the second gives 110, and 99 for the twentieth gives 200.
    Texts expected{"100"};
    for (int k = 1; k <= 20; ++k)
        expected.push_back(std::to_string(101 + 99 * k / 20));
    EXPECT_EQ(expected[1], "105");
    Texts seen{text->text};
    double endedAt = -1;
    for (int i = 0; i < 40; ++i) {
        // The steps are 0.5 / 20 = 0.025 s apart and a frame lasts 0.03 s, so each frame brings
        // one step and no number is skipped. The twentieth comes after 0.6 s, well inside the 40
        // frames.
        engine.tick(0.03f);
        if (seen.back() != text->text) seen.push_back(text->text);
        if (end.gameObject().activeSelf() && endedAt < 0) endedAt = engine.time().realtimeSinceStartup();
        if (endedAt < 0) {
            EXPECT_EQ(repeat.text, text->text) << "the repeat follows each value";
        }
    }
    EXPECT_EQ(seen, expected);
    ASSERT_GE(endedAt, 0) << "the end effect shows";
    EXPECT_GE(endedAt - started, 0.5);
    EXPECT_EQ(end.enables, 1);
    EXPECT_EQ(change.enables, 1);
    EXPECT_TRUE(repeat.gameObject().activeSelf());
    EXPECT_EQ(repeat.text, "200");
    EXPECT_FALSE(counting());
}

TEST_F(NumberCounting, WritingTheTargetAgainStartsNothing) {
    auto& change = effect("Change");
    effects(&change, nullptr, nullptr);
    counter->Val(10);
    counter->Val(50);
    frames(5, 0.03f);
    // Five steps from 11 give 11 + 39 * 5 / 20 = 20; the sixth gives 22, so the text must differ a
    // frame later if the count was left running.
    const std::string midway = text->text;
    // The new value is compared with the target, not with the number on screen, so 50 starts
    // nothing although the label still shows 20.
    counter->Val(50);
    EXPECT_EQ(change.enables, 1) << "no second replay";
    frames(1, 0.03f);
    EXPECT_NE(text->text, midway) << "the first count goes on";
    EXPECT_EQ(run(40, 0.03f).back(), "50");
    counter->Val(50);
    EXPECT_FALSE(counting());
    EXPECT_EQ(change.enables, 1);
}

// Each case: a count under way when a new target comes; the new one counts from the last
// target, not from the number on screen.
TEST_F(NumberCounting, ALaterTargetCountsOnFromTheLastTarget) {
    struct Case {
        std::int64_t first, second, third;
        std::string firstShownOfThird;
    };
    const Case cases[] = {
        {100, 200, 150, "197"},  // down: from 199, 199 - 49 * 1 / 20
        {100, 200, 300, "205"},  // up: from 201, 201 + 99 * 1 / 20
        {0, -40, -20, "-39"},    // up from -39: 19 * 1 / 20 truncates to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        counter->ImmediatlyVal(c.first);
        counter->Val(c.second);
        frames(3, 0.03f);
        // In the first case the label reads 101 + 99 * 3 / 20 = 115 at this point and jumps to 197
        // in the next frame.
        counter->Val(c.third);
        frames(1, 0.03f);
        EXPECT_EQ(text->text, c.firstShownOfThird);
        EXPECT_EQ(run(40, 0.03f).back(), std::to_string(c.third));
    }
}

TEST_F(NumberCounting, ImmediateValuesStopTheCountWithoutItsEnd) {
    auto& end = effect("End");
    effects(nullptr, &end, nullptr);
    counter->Val(1);
    counter->Val(1000);
    frames(3, 0.03f);
    counter->ImmediatlyVal(7);
    EXPECT_EQ(text->text, "7");
    EXPECT_EQ(counter->Val(), 7);
    // Forty frames are 1.2 s, more than the half second a count takes, so a timer still alive
    // would have reached 1000 and shown the end effect.
    frames(40, 0.03f);
    EXPECT_EQ(text->text, "7");
    EXPECT_FALSE(end.gameObject().activeSelf()) << "a stopped count has no end";
}

TEST_F(NumberCounting, AfterDisablingTheNextValueShowsAtOnce) {
    auto& change = effect("Change");
    effects(&change, nullptr, nullptr);
    counter->Val(5);
    counter->Val(500);
    frames(3, 0.03f);
    const std::string midway = text->text;
    counter->setEnabled(false);
    frames(40, 0.03f);
    EXPECT_EQ(text->text, midway) << "a switched-off counter does not go on counting";
    counter->setEnabled(true);
    EXPECT_FALSE(change.gameObject().activeSelf()) << "enabling hides the effects";
    counter->Val(42);
    EXPECT_EQ(text->text, "42");
    EXPECT_FALSE(change.gameObject().activeSelf()) << "a first value replays nothing";

    // The same after the whole object was switched off.
    counter->Val(900);
    text->gameObject().SetActive(false);
    text->gameObject().SetActive(true);
    counter->Val(3);
    EXPECT_EQ(text->text, "3");
    frames(40, 0.03f);
    EXPECT_EQ(text->text, "3");
}

TEST_F(NumberCounting, ACountOutlivingItsCounterWritesNothing) {
    counter->Val(0);
    counter->Val(100);
    frames(2, 0.03f);
    // The label and its object stay, so a step of the timer may still come; it must not write
    // through the destroyed counter.
    eng::Destroy(*counter);
    frames(40, 0.03f);
    EXPECT_NE(text->text, "100");
}

// Each case: limit, formats, value, text shown.
TEST_F(NumberCounting, FormatsAndTheShortenedForm) {
    struct Case {
        int limit;
        std::string format, shortFormat;
        std::int64_t value;
        std::string shown;
    };
    // Only values above the limit are shortened, so 9999 stays whole, and a limit of 0 turns
    // shortening off. A shortened value ignores the normal format and uses its own. The fifth and
    // sixth cases write 12500 twice in a row: unlike Val, ImmediatlyVal must write the text again
    // for an unchanged value.
    const Case cases[] = {
        {9999, "", "", 12500, "12.5K"},
        {9999, "", "", 9999, "9999"},
        {0, "", "", 12500, "12500"},
        {9999, "", "", 2000000, "2M"},
        {9999, "{0} coins", "", 12500, "12.5K"},
        {9999, "{0} coins", "x{0}", 12500, "x12.5K"},
        {9999, "{0} coins", "x{0}", 500, "500 coins"},
        {0, "{0:N0}", "", 1234567, "1,234,567"},
        {0, "", "", -15, "-15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        counter->shortingLimit = c.limit;
        counter->formatString = c.format;
        counter->shortingFormayString = c.shortFormat;
        counter->ImmediatlyVal(c.value);
        EXPECT_EQ(text->text, c.shown);
        EXPECT_EQ(counter->Text(), c.shown);
    }
}

TEST_F(NumberCounting, AFormatTheFormatterRefusesIsLoggedAndLeftOut) {
    // The number is argument 0, so index 1 has nothing to fill it and the plain number is shown
    // instead.
    counter->formatString = "{1} coins";
    counter->ImmediatlyVal(42);
    EXPECT_EQ(text->text, "42");
    EXPECT_TRUE(log.saw("Coins: VelaNumberCounting cannot use the format \"{1} coins\""));
    counter->ImmediatlyVal(43);
    EXPECT_EQ(text->text, "43");
    EXPECT_EQ(log.lines.size(), 1u) << "logged once";
}

TEST_F(NumberCounting, ABadStepShowsTheValueAtOnceAndSaysSo) {
    counter->step = 0;
    // The first value needs no steps, so the bad step is only met by the second, where a count
    // would start.
    counter->Val(1);
    counter->Val(80);
    EXPECT_EQ(text->text, "80");
    EXPECT_EQ(counter->oldNum, 80);
    EXPECT_TRUE(log.saw("VelaNumberCounting needs a step of at least 1"));
    EXPECT_FALSE(counting());
}

TEST_F(NumberCounting, ALabelElsewhereAndTheTextByName) {
    auto& other = label("Other", *root, {200, 50}, "");
    counter->numLabel = &other;
    counter->ImmediatlyVal(9);
    EXPECT_EQ(other.text, "9");
    EXPECT_EQ(text->text, "");
    const eng::TypeInfo& type = eng::TypeRegistry::shared().typeOf(*counter);
    // Text and ImmediatlyVal are fields to the registry, but setting them by name goes through the
    // counter and reaches the label in numLabel.
    ASSERT_TRUE(type.findField("Text")->set(*counter, eng::Value("hello")).ok());
    EXPECT_EQ(other.text, "hello");
    ASSERT_TRUE(type.findField("ImmediatlyVal")->set(*counter, eng::Value(12)).ok());
    EXPECT_EQ(other.text, "12");
    EXPECT_FALSE(type.findField("Val")->stored()) << "copies take the target, not a second write";
}

}  // namespace
}  // namespace ui_test
