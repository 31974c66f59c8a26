// The match bars from their real templates: the round label, the mode's info block, the gear
// badges and the range warning for the shot, and the pause button and back key opening the
// pause panel of the mode.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "game/screens/InGameMenu.h"
#include "game/screens/ScreenBoardsHost.h"
#include "game/shop/ItemOptSlot.h"
#include "game/ui/VelaTab.h"

namespace menu_test {
namespace {

using game::ItemOptionData;
using game::ItemOptionType;
using game::VelaGameMode;

// Both the main bar and the elite bar are tapped here, so the tests rely on the two templates
// keeping their pause button at the same place.
constexpr glm::vec2 kPauseButton{580, 310};

class InGameMenuTest : public Menus {
protected:
    // Season and round count from zero while the label counts from one: single(0, 2) reads " 1-3".
    // The round is selected after its season.
    void single(int season, int round) {
        match().gameMode = VelaGameMode::single;
        match().SelectSingleSeason(season);
        match().SelectSingleRound(round);
    }
    // Round `round` of the first season of the mode.
    void play(VelaGameMode mode, int round) {
        // A mode without a branch below, such as elite, gets only the mode and keeps whatever
        // season and round were selected before.
        match().gameMode = mode;
        if (mode == VelaGameMode::single) single(0, round);
        if (mode == VelaGameMode::dual) {
            match().SelectDualSeason(0);
            match().SelectDualRound(round);
        }
        if (mode == VelaGameMode::hunting) {
            match().SelectHuntingSeason(0);
            match().SelectHuntingRound(round);
        }
    }
    // Dereferences menuObject, so a test has to make its bar before it calls this or the two
    // helpers below.
    game::InGameMenu& menu() { return *menuObject->GetComponent<game::InGameMenu>(); }
    int infoEntry() { return menu().infoTab->GetCurrentTab(); }
    // Which of the five badges show.
    std::vector<bool> badges() {
        // Reads each slot's own flag and not whether it is visible in the hierarchy, so the answer
        // still means something once the bar itself is closed.
        std::vector<bool> shown;
        for (auto& slot : menu().optionSlot)
            shown.push_back(slot->gameObject().activeSelf());
        return shown;
    }
    // Null until the test makes a bar; the fixture makes only the panels.
    eng::GameObject* menuObject = nullptr;
};

TEST_F(InGameMenuTest, TheRoundLabelAndInfoBlockFollowTheModeAndBonusRounds) {
    struct Case {
        VelaGameMode mode;
        int round;
        int entry;  // -1: none
        std::string label;
    };
    // The fifth round of single and the tenth of hunting are bonus rounds and show no block, while
    // the fifth duel round is an ordinary one. The hunting case with entry 2 has to stay last,
    // because the elite check after the loop expects that entry to be left over.
    const Case cases[] = {
        {VelaGameMode::single, 2, 0, " 1-3"},  {VelaGameMode::single, 4, game::VelaTab::kNone, " 1-5"},
        {VelaGameMode::dual, 4, 1, " 1-5"},    {VelaGameMode::hunting, 9, game::VelaTab::kNone, " 1-10"},
        {VelaGameMode::hunting, 1, 2, " 1-2"},
    };
    menuObject = bar("inGameMenu");
    for (const Case& c : cases) {
        play(c.mode, c.round);
        // Selecting a round does not go through the bar, so each case asks for the redraw itself.
        menu().Refresh();
        EXPECT_EQ(infoEntry(), c.entry) << c.label;
        EXPECT_EQ(textOf(menuObject, "RoundText"), loc("round") + c.label);
    }
    // Other modes leave the block as it was.
    match().gameMode = VelaGameMode::elite;
    menu().Refresh();
    EXPECT_EQ(infoEntry(), 2);
}

TEST_F(InGameMenuTest, BadgesShowTheGearOptionsButNotEmptyOnesNorExtraArrowsInADuel) {
    single(0, 0);
    // Set before the bar is made, so its opening has to draw them. BullsShot fills slot 0,
    // ExtendArrow slot 3 and AimTimeExtend slot 4; WindDecrease has amount 0, so slot 1 hides, and
    // nothing here fills slot 2.
    match().finalOption = {
        ItemOptionData(ItemOptionType::BullsShot, 1), ItemOptionData(ItemOptionType::WindDecrease, 0),
        ItemOptionData(ItemOptionType::ExtendArrow, 2), ItemOptionData(ItemOptionType::AimTimeExtend, 5)};
    menuObject = bar("inGameMenu");
    EXPECT_EQ(badges(), (std::vector<bool>{true, false, false, true, true}));
    EXPECT_EQ(menu().optionSlot[3]->itemData->amount.get(), 2);

    // A change of gear redraws them at once.
    match().gameMode = VelaGameMode::dual;
    // ShakeDecrease lights slot 2, and the duel hides slot 3 although ExtendArrow is still in the
    // list. The event on the next line is what tells the bar of both changes.
    match().finalOption.push_back(ItemOptionData(ItemOptionType::ShakeDecrease, 3));
    match().OnItemEquipChange.doAction();
    EXPECT_EQ(badges(), (std::vector<bool>{true, false, true, false, true}));

    // A closed bar no longer listens.
    menuObject->SetActive(false);
    // With no options left, a bar that still listened would hide all its badges, so the unchanged
    // list below proves that it does not.
    match().finalOption.clear();
    match().OnItemEquipChange.doAction();
    EXPECT_EQ(badges(), (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(InGameMenuTest, TheRangeWarningSaysHowFarTheTargetLiesBeyondTheStraightFlight) {
    struct Case {
        float z;
        bool shown;
        std::string text;
    };
    // With a range of 60 the excess is rounded to whole metres: 60.4 gives 0 and no warning, 60.6
    // gives 1m, and 75.7 is 15.7 over and gives 16m. The text of a hidden case is not compared.
    const Case cases[] = {
        {60.4f, false, ""}, {61.0f, true, "1m"}, {60.6f, true, "1m"}, {75.7f, true, "16m"}, {40, false, ""}};
    single(0, 0);
    match().finalOption = {ItemOptionData(ItemOptionType::Range, 60)};
    auto& target = eng::GameObject::Create("Target");
    // The match holds a plain pointer to the transform, so moving the target in the loop needs no
    // new assignment, only another UpdateRangeOver.
    match().currentTarget = &target.transform();
    menuObject = bar("inGameMenu");
    for (const Case& c : cases) {
        target.transform().setPosition({0, 1, c.z});
        menu().UpdateRangeOver();
        EXPECT_EQ(menu().rangeOverAnchor->activeSelf(), c.shown) << c.z;
        if (c.shown) {
            EXPECT_EQ(menu().rangeOverText->text, c.text) << c.z;
        }
    }
    // No target, no warning.
    target.transform().setPosition({0, 1, 90});
    menu().UpdateRangeOver();
    // The warning has to be showing first, or the check after the target is taken away would pass
    // without proving anything.
    ASSERT_TRUE(menu().rangeOverAnchor->activeSelf());
    match().currentTarget = nullptr;
    menu().UpdateRangeOver();
    EXPECT_FALSE(menu().rangeOverAnchor->activeSelf());
}

TEST_F(InGameMenuTest, ThePauseButtonAndTheBackKeyOpenTheModesPausePanel) {
    struct Case {
        VelaGameMode mode;
        int round;
        const char* panel;
    };
    // A bonus round takes the bonus panel whatever its mode, so round index 4 of single and of
    // hunting share one, while the same index in a duel keeps the duel panel.
    const Case cases[] = {{VelaGameMode::single, 0, "pauseSingle"},
                          {VelaGameMode::single, 4, "pauseBonus"},
                          {VelaGameMode::dual, 4, "pauseDuel"},
                          {VelaGameMode::hunting, 0, "pauseHunting"},
                          {VelaGameMode::hunting, 4, "pauseBonus"}};
    menuObject = bar("inGameMenu");
    for (const Case& c : cases) {
        for (bool backKey : {false, true}) {
            // Selected again for each way of opening, so that the tap and the back key start from
            // the same state.
            play(c.mode, c.round);
            if (backKey)
                menuObject->SendMessage("BackEvent");
            else
                tap(kPauseButton);
            // Comparing the whole list also shows that no second panel opened along with the
            // expected one.
            EXPECT_EQ(openPanels(), std::vector<std::string>{c.panel})
                << c.panel << (backKey ? " by the back key" : "");
            // Closed by hand, since a panel left open would appear in the next pass's list.
            panel(c.panel)->SetActive(false);
        }
    }
    // Modes with bars of their own open nothing from this one.
    match().gameMode = VelaGameMode::elite;
    tap(kPauseButton);
    EXPECT_TRUE(openPanels().empty());
}

TEST_F(InGameMenuTest, TheEliteAndFriendBarsOpenTheirOwnPanels) {
    match().gameMode = VelaGameMode::elite;
    match().finalOption = {ItemOptionData(ItemOptionType::ExtendArrow, 2),
                           ItemOptionData(ItemOptionType::AimTimeExtend, 5)};
    eng::GameObject* elite = bar("inGameMenuEliteTarget");
    std::vector<bool> shown;
    // The argument true takes in inactive children; without it the hidden badges would drop out
    // and the list would be shorter than five.
    for (auto* slot : elite->GetComponentsInChildren<game::ItemOptSlot>(true))
        shown.push_back(slot->gameObject().activeSelf());
    // ExtendArrow has an amount of 2 but stays hidden in the elite mode too, which leaves only
    // AimTimeExtend in the last slot.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, true}));
    tap(kPauseButton);
    EXPECT_EQ(openPanels(), std::vector<std::string>{"pauseEliteTarget"});
    panel("pauseEliteTarget")->SetActive(false);
    // The elite bar and its panel are both closed before the friend bar is made, so the last list
    // can hold only what the friend bar opened.
    elite->SetActive(false);

    match().gameMode = VelaGameMode::friend_;
    eng::GameObject* friends = bar("inGameMenuFriend");
    friends->SetActive(true);  // authored hidden: the friend game opens it
    friends->SendMessage("BackEvent");
    EXPECT_EQ(openPanels(), std::vector<std::string>{"pauseFriend"});
}

TEST_F(InGameMenuTest, RefreshingTheOpenMenusRedrawsForTheNextShot) {
    single(0, 0);
    menuObject = bar("inGameMenu");
    // The bar was drawn for round index 0 and is not told of this change, so its label is out of
    // date until the host refreshes it.
    single(0, 2);
    // As the round's reset asks for it: through the boards host the scoreboards install.
    auto& host = eng::GameObject::Create("Boards").AddComponent<game::ScreenBoardsHost>();
    // Adding the component is enough to make it the current host, with no frame run in between;
    // the call below goes through that pointer.
    ASSERT_EQ(game::MatchBoards::current(), &host);
    game::MatchBoards::current()->RefreshInMatchMenu();
    EXPECT_EQ(textOf(menuObject, "RoundText"), loc("round") + " 1-3");
}

}  // namespace
}  // namespace menu_test
