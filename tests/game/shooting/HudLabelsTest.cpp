// The HUD's labels and pop-ups from the real template and sheet: the fixed captions, the
// target distance, the round number, the shot's score and the bullseye from the match rules,
// the added arrows, the bullseye bonus by mode and the drag hint.

#include "HudFixture.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/match/ShotPopups.h"
#include "game/shooting/HudLabels.h"

namespace {

// Opens the HUD's objects through the named-object registry, the match rules or their own update
// call, then compares the label texts with the English sheet. The distance and the round number
// are refreshed by closing and reopening their objects, so a test changes the game state first and
// calls reopen() after. Pop-ups take an argument whose type matters as well as its value, and
// several cases place an old text or state beforehand to show what an opening leaves alone.
class HudLabels : public shooting_test::HudTest {
protected:
    // Closes and opens a named object again, as the shot cycle does between shots.
    void reopen(const std::string& name) {
        game::SceneObjectProvider::Instance()->QuitObject(name);
        run(0.02f);
        game::SceneObjectProvider::Instance()->StartupObject(name);
        run(0.02f);
    }
};

TEST_F(HudLabels, TheFixedCaptionsComeFromTheSheet) {
    startup("dragToAim", "ready");
    // The argument 1 opens the pop-up on its "+1 arrow" caption, which is the one read below.
    startup("addArrowPop", 1);
    startup("bullsEyePop", eng::Value());
    named("fireCancel").SetActive(true);
    // The wind display is hidden at zero wind, so a strength is set and announced before its
    // caption is read.
    g->currentWindStrength = 3;
    g->OnWindChange.doAction();
    run(0.02f);
    const std::pair<const char*, const char*> captions[] = {
        {"Items/hudUI/roundNum/Caption", "Round"},
        {"Items/hudUI/windGauge/Display/Caption", "Wind"},
        {"Items/bullsEyeBonusInfo/Caption", "Bullseye bonus"},
        {"Items/dragToAim/Caption", "Drag to aim"},
        {"Items/bullsEyePop/Caption", "Bullseye!"},
        {"Items/addArrowPop/Add1", "+1 arrow"},
        {"Items/fireCancel/Caption", "Let go here to cancel"},
    };
    for (auto [path, text] : captions)
        EXPECT_EQ(label(path).text, text) << path;
}

TEST_F(HudLabels, TheDistanceIsTheTargetsDepthInWholeMetres) {
    reopen("distHUD");
    EXPECT_EQ(label("Items/hudUI/distHUD/Dist").text, "30M") << "the field's first target";
    // Depths go to the nearest metre, not down: 69.6 gives 70, 12.4 gives 12 and 45.5 gives 46.
    const std::pair<float, const char*> depths[] = {{69.6f, "70M"}, {12.4f, "12M"}, {45.5f, "46M"}};
    for (auto [z, text] : depths) {
        eng::Transform& target = *g->currentTarget;
        // Only the depth changes; x and y are kept, so the text can depend on nothing else here.
        target.setPosition({target.position().x, target.position().y, z});
        reopen("distHUD");
        EXPECT_EQ(label("Items/hudUI/distHUD/Dist").text, text) << z;
    }
    // With no target the label is not cleared; it keeps the 46M of the last case.
    g->currentTarget = nullptr;
    reopen("distHUD");
    EXPECT_EQ(label("Items/hudUI/distHUD/Dist").text, "46M") << "no target: left as it was";
}

TEST_F(HudLabels, TheRoundNumberCountsFromOne) {
    // The round is stored from zero and shown one higher, so 0 reads "1" and 4 reads "5".
    for (auto [round, text] : {std::pair{0, "1"}, std::pair{4, "5"}}) {
        chooseSingle(0, round);
        reopen("roundNum");
        EXPECT_EQ(label("Items/hudUI/roundNum/Number").text, text) << round;
    }
}

TEST_F(HudLabels, TheRulesPopTheScoreOrTheBullseyeAndEachGoesAgain) {
    eng::GameObject& score = named("scorePop");
    eng::GameObject& bullseye = named("bullsEyePop");
    // The first argument picks the pop-up: false shows the score, true shows the bullseye and
    // leaves the score closed even though a 10 is passed.
    game::PopRingResult(false, 8);
    EXPECT_TRUE(score.activeSelf());
    EXPECT_FALSE(bullseye.activeSelf());
    EXPECT_EQ(label("Items/scorePop/Score").text, "8");
    run(1.3f);
    EXPECT_FALSE(score.activeSelf()) << "the pop-up goes by itself";
    game::PopRingResult(true, 10);
    EXPECT_TRUE(bullseye.activeSelf());
    EXPECT_FALSE(score.activeSelf());
    // The bullseye is given a longer wait than the score's 1.3 s before it must be gone.
    run(1.6f);
    EXPECT_FALSE(bullseye.activeSelf());
    // The argument is the number 7, not the text "7", so the label ends up empty; a caller has to
    // pass the score as text.
    startup("scorePop", 7);
    EXPECT_EQ(label("Items/scorePop/Score").text, "") << "only a text is shown";
}

TEST_F(HudLabels, TheAddedArrowsPlayTheirOwnStateAndNothingElseForOtherNumbers) {
    struct Case {
        eng::Value arg;
        const char* state;
        bool one, two;
    };
    // The text "1" is not the number 1 and plays nothing. The closing 1 comes after idle cases, so
    // it shows that they do not block a later opening.
    const Case cases[] = {{1, "add1", true, false},
                          {2, "add2", false, true},
                          {3, "idle", false, false},
                          {"1", "idle", false, false},
                          {1, "add1", true, false}};
    eng::GameObject& pop = named("addArrowPop");
    for (const Case& c : cases) {
        // Closed before each case, so the state seen belongs to this opening and not to the one
        // before.
        pop.SetActive(false);
        startup("addArrowPop", c.arg);
        // The animator needs a little time to enter the state and switch the captions.
        run(0.04f);
        EXPECT_TRUE(pop.activeSelf()) << c.arg.describe();
        EXPECT_EQ(pop.GetComponent<eng::Animator>()->currentStateName(), c.state) << c.arg.describe();
        EXPECT_EQ(pop.transform().Find("Add1")->gameObject().activeSelf(), c.one) << c.arg.describe();
        EXPECT_EQ(pop.transform().Find("Add2")->gameObject().activeSelf(), c.two) << c.arg.describe();
    }
    // The last case opened with 1, so the first caption is still the one showing; the second needs
    // an opening with 2.
    EXPECT_EQ(label("Items/addArrowPop/Add1").text, "+1 arrow");
    pop.SetActive(false);
    startup("addArrowPop", 2);
    run(0.04f);
    EXPECT_EQ(label("Items/addArrowPop/Add2").text, "+2 arrows");
}

TEST_F(HudLabels, TheBullseyeBonusCountsThePlayersBullseyesWhereTheModeKeepsThem) {
    auto& info = *named("bullsEyeBonusInfo").GetComponent<game::BullsEyeBonusInfo>();
    struct Case {
        game::VelaGameMode mode;
        const char* result;
    };
    // Two different counts show which record a mode reads: 3 for single and dual, 2 for hunting.
    g->playerData.bullsEyeCount = 3;
    g->playerAnimalData.bullsEyeCount = 2;
    const Case cases[] = {{game::VelaGameMode::single, "3 x 10"},
                          {game::VelaGameMode::dual, "3 x 10"},
                          {game::VelaGameMode::hunting, "2 x 10"},
                          {game::VelaGameMode::friend_, "kept"},
                          {game::VelaGameMode::elite, "kept"}};
    for (const Case& c : cases) {
        g->gameMode = c.mode;
        // The marker survives only if UpdateUI() does not write the result, which is the rule for
        // the friend and elite modes. The value label is emptied for the opposite reason: it must
        // be written in every listed mode.
        label("Items/bullsEyeBonusInfo/Result").text = "kept";
        label("Items/bullsEyeBonusInfo/Value").text = "";
        info.UpdateUI();
        EXPECT_EQ(label("Items/bullsEyeBonusInfo/Value").text, "10");
        EXPECT_EQ(label("Items/bullsEyeBonusInfo/Result").text, c.result) << static_cast<int>(c.mode);
    }
}

TEST_F(HudLabels, TheDragHintShowsItsFingerOnlyWhenReady) {
    eng::GameObject& hint = named("dragToAim");
    eng::GameObject& finger = hint.transform().Find("Finger")->gameObject();
    // The hint is not closed between cases, so each start has to undo the one before: the finger
    // goes after "ready" and comes back at the end.
    const std::pair<eng::Value, bool> cases[] = {
        {"ready", true}, {"aim", false}, {eng::Value(), false}, {"ready", true}};
    for (const auto& [arg, shown] : cases) {
        // A missing argument is tested through the call without one, and it must still open the
        // hint.
        if (arg.isNone())
            game::SceneObjectProvider::Instance()->StartupObject("dragToAim");
        else
            startup("dragToAim", arg);
        EXPECT_TRUE(hint.activeSelf());
        EXPECT_EQ(finger.activeSelf(), shown) << arg.describe();
    }
}

}  // namespace
