// The wind indicator of the HUD template: hidden without wind, the number the arrow feels (red
// while the gear takes some off), the direction and the streaks, following the wind and the
// equipment.

#include "HudFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/shooting/WindIndigator.h"
#include "game/ui/VelaSequenceAnims.h"

namespace {

// Sets the wind or the gear, raises the matching event by hand and reads back the indicator's
// number, colour, side and streaks. The indicator redraws on those events or when it is shown
// again, so a changed value alone is not enough. The helpers reach the parts by their path in the
// template.
class HudWind : public shooting_test::HudTest {
protected:
    HudWind() : indicator(*named("windGauge").GetComponent<game::WindIndigator>()) {}
    void blow(float wind) {
        g->currentWindStrength = wind;
        g->OnWindChange.doAction();
    }
    eng::GameObject& part(const std::string& path) {
        return named("windGauge").transform().Find(path)->gameObject();
    }
    eng::Text& number() { return label("Items/hudUI/windGauge/Display/Number"); }

    game::WindIndigator& indicator;
};

TEST_F(HudWind, TheIndicatorShowsTheFeltWindItsSideAndTheGearsPart) {
    const glm::vec4 white{1, 1, 1, 1};
    struct Case {
        float wind;
        int decrease;
        bool shown;
        const char* text;
        bool red, right;
    };
    // The number is the wind's size less the gear's decrease, never below zero: 6 - 2 gives 4 and
    // 6 - 8 gives 0. It has at most one decimal, so -2.25 reads 2.3, and the sign only picks the
    // side.
    const Case cases[] = {{0, 0, false, "", false, false}, {-3.5f, 0, true, "3.5", false, false},
                          {4, 0, true, "4", false, true},  {6, 2, true, "4", true, true},
                          {6, 8, true, "0", true, true},   {-2.25f, 0, true, "2.3", false, false},
                          {0, 2, false, "", false, false}};
    for (const Case& c : cases) {
        option(game::ItemOptionType::WindDecrease, c.decrease);
        blow(c.wind);
        EXPECT_EQ(part("Display").activeSelf(), c.shown) << c.wind;
        // Without wind the whole display is hidden, so its parts are not compared.
        if (!c.shown) continue;
        EXPECT_EQ(number().text, c.text) << c.wind;
        EXPECT_EQ(number().color != white, c.red) << c.wind;
        EXPECT_EQ(part("Display/Right").activeSelf(), c.right) << c.wind;
        EXPECT_EQ(part("Display/Left").activeSelf(), !c.right) << c.wind;
        // A wind to the right mirrors the streaks through a negative x scale.
        EXPECT_FLOAT_EQ(part("Display/Streaks").transform().localScale().x, c.right ? -1 : 1) << c.wind;
    }
}

TEST_F(HudWind, NewGearChangesTheNumberAtOnceAndAStrongerWindSpeedsTheStreaks) {
    option(game::ItemOptionType::WindDecrease, 0);
    blow(6);
    EXPECT_EQ(number().text, "6");
    // Taken at a felt wind of 6, to compare with the 12 - 2 = 10 felt further down.
    const float slow = part("Display/Streaks/Streak").GetComponent<game::VelaImageSeqAnim>()->animSpeed;
    option(game::ItemOptionType::WindDecrease, 2);
    g->OnItemEquipChange.doAction();
    EXPECT_EQ(number().text, "4");
    blow(12);
    EXPECT_GT(part("Display/Streaks/Streak").GetComponent<game::VelaImageSeqAnim>()->animSpeed, slow);
    EXPECT_EQ(indicator.windOpt, 2);
    named("windGauge").SetActive(false);
    // The change arrives while the indicator is hidden; on showing it must read 3 - 2 = 1 and not
    // the older 10.
    blow(3);
    named("windGauge").SetActive(true);
    EXPECT_EQ(number().text, "1") << "shown again it reads the wind of now";
}

}  // namespace
