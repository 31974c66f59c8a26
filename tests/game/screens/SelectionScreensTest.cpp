// The mode, season and round choosers from their real templates with the real content and a
// fresh profile, driven by taps: what a new player sees open and locked, records and best
// scores on the buttons, and what a choice sets and sends to the controller machine.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "SelectionFixture.h"
#include "engine/ui/SystemUrl.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/content/AppData.h"
#include "game/content/BGOriginalData.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/RivalOriginalData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/screens/RoundButtons.h"
#include "game/screens/RoundLists.h"
#include "game/screens/SeasonButtons.h"
#include "game/screens/SeasonLists.h"
#include "game/screens/SelectDualSlot.h"
#include "game/screens/SelectGameModeControl.h"

namespace selection_test {
namespace {

using game::VelaGameMode;

// Where the templates place their buttons, from the screen centre.
glm::vec2 seasonAt(int i) { return {-520 + 260 * (i % 5), 20 - 330 * (i / 5)}; }
// Six buttons to a row, rows going down: button 7 is column 1 of row 1, so x = -450 + 180 = -270
// and y = 230 - 105 = 125.
glm::vec2 roundAt(int i) { return {-450 + 180 * (i % 6), 230 - 105 * (i / 6)}; }
glm::vec2 modeAt(int i) { return {-500 + 250 * i, 40}; }
constexpr glm::vec2 kOtherGames{500, -310};

// Fetches the component T of a button by reference. The button must carry one: EXPECT_NE records a
// miss but does not end the call, and the pointer is dereferenced next.
template <typename T>
T& on(const eng::Ref<eng::GameObject>& button) {
    T* c = button->GetComponent<T>();
    EXPECT_NE(c, nullptr);
    return *c;
}

class SelectionTest : public Selection {
protected:
    template <typename List>
    List& list(eng::GameObject& screen) {
        return *screen.GetComponent<List>();
    }
};

// ---- Season lists

TEST_F(SelectionTest, AFreshProfileSeesTheFirstSeasonOfEachModeOpenAndTheLaterOnesLocked) {
    // The columns are functions rather than values because the answers change during the test:
    // `chosen` is asked again after each tap, and must see the season picked a moment before.
    struct Case {
        const char* screen;
        std::function<std::size_t()> seasons;
        // Season numbers start at 0, so "none" needs a value of its own; -1 keeps it apart from
        // the first season.
        std::function<int()> chosen;  // the mode's current season, -1 for none
    };
    auto& records = profile().recordData;
    const Case cases[] = {
        {"singleSeasons", [&] { return records.singleSeasonInfo.size(); },
         [&] { return game().currentSingleSeason() ? game().currentSingleSeason()->seasonNumber : -1; }},
        {"duelSeasons", [&] { return records.dualSeasonInfo.size(); },
         [&] { return game().currentDualSeason() ? game().currentDualSeason()->seasonNumber : -1; }},
        {"huntingSeasons", [&] { return records.huntingSeasonInfo.size(); },
         [&] { return game().currentHuntingSeason() ? game().currentHuntingSeason()->seasonNumber : -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Starts the controller anew for each mode, so the check after the locked tap can expect
        // the start state, "title".
        controller->start();
        eng::GameObject& screen = open(c.screen);
        auto& buttons = screen.GetComponent<game::ButtonList>()->buttons;
        // Two seasons are the least that gives both an open button and a locked one to tap. The
        // size checks are ASSERTs because the loop below relies on them.
        ASSERT_GE(c.seasons(), 2u);
        ASSERT_EQ(buttons.size(), c.seasons());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            auto& b = on<game::SeasonButton>(buttons[i]);
            // The number kept on the button counts from 0 and the name shown counts from 1: button
            // 0 reads as season 1.
            EXPECT_EQ(b.seasonNumber, static_cast<int>(i));
            EXPECT_EQ(b.seasonNameText->text, loc("season") + " " + std::to_string(i + 1));
            EXPECT_EQ(b.totalScore->text, "0");
            // Tab 0 is the open look and tab 1 the locked one; with a fresh profile just season 0
            // is open.
            EXPECT_EQ(b.lockSelect->GetCurrentTab(), i == 0 ? 0 : 1);
            EXPECT_FALSE(b.picture->texture.empty());  // the field of the season
        }
        // The locked second season ignores the tap; the first is chosen and its event sent.
        tap(seasonAt(1));
        EXPECT_EQ(c.chosen(), -1);
        EXPECT_EQ(state(), "title");
        tap(seasonAt(0));
        EXPECT_EQ(c.chosen(), 0);
        // The three screens place their buttons at the same points, so the finished one is hidden
        // and destroyed, with a frame run, before the next opens. Otherwise a tap could meet the
        // old screen.
        screen.SetActive(false);
        eng::Destroy(&screen);
        frames(1);
    }
}

TEST_F(SelectionTest, SeasonButtonsShowThePlayedScoresAndTheSeasonsPicture) {
    auto& seasons = profile().recordData.singleSeasonInfo;
    // Season 1 is locked in a fresh profile, so it is opened by hand before the screen is made;
    // the tap at the end depends on it.
    seasons[1].isUnlock = true;
    seasons[1].roundInfo[0].SetBestScore(1200);
    seasons[1].roundInfo[1].SetBestScore(345);
    eng::GameObject& screen = open("singleSeasons");
    auto& b = on<game::SeasonButton>(screen.GetComponent<game::ButtonList>()->buttons[1]);
    // The total is the sum of the best scores of the season's rounds, 1200 + 345 = 1545, written
    // with a thousands separator.
    EXPECT_EQ(b.totalScore->text, "1,545");
    EXPECT_EQ(b.lockSelect->GetCurrentTab(), 0);
    // The picture is found in two steps: the authored season names a background id, and the record
    // under that id holds the sprite expected on the button.
    const auto* field = game::BGOriginalData::Find(game::SingleSeasonOrigianlData::Find(1)->backgroundId);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(b.picture->texture, field->bgSprite);
    tap(seasonAt(1));
    ASSERT_NE(game().currentSingleSeason(), nullptr);
    EXPECT_EQ(game().currentSingleSeason()->seasonNumber, 1);
}

// Surplus buttons go from the front of the list. With five buttons and three seasons, old buttons
// 2, 3 and 4 stay and become seasons 0, 1 and 2.
TEST_F(SelectionTest, AListOfFiveButtonsForThreeSeasonsDropsTheFirstTwo) {
    eng::GameObject& screen = open("singleSeasons");
    auto& buttons = screen.GetComponent<game::ButtonList>()->buttons;
    ASSERT_EQ(buttons.size(), 5u);
    // A copy, because `buttons` refers to the live list, which shrinks below. The copied
    // references turn false once their objects are destroyed, which is how the dropped two are
    // recognised.
    const std::vector<eng::Ref<eng::GameObject>> before = buttons;
    // The season count changes behind the open screen; showing it again is what makes the list fit
    // its buttons to the new count.
    profile().recordData.singleSeasonInfo.resize(3);
    reopen(screen);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_FALSE(before[0]);
    EXPECT_FALSE(before[1]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[static_cast<std::size_t>(i)].get(), before[static_cast<std::size_t>(i + 2)].get());
        EXPECT_EQ(on<game::SeasonButton>(buttons[static_cast<std::size_t>(i)]).seasonNumber, i);
    }
    // Placed again from the first place: the first button is season 0.
    tap(seasonAt(0));
    ASSERT_NE(game().currentSingleSeason(), nullptr);
    EXPECT_EQ(game().currentSingleSeason()->seasonNumber, 0);
}

// ---- Round lists

TEST_F(SelectionTest, SingleRoundsShowLocksBonusRoundsBestScoresStarsAndTheCrown) {
    // The round list works on the current season, so one is selected before the screen opens.
    // `rounds` refers into the profile, and the records set here are in place when the buttons are
    // filled.
    game().SelectSingleSeason(0);
    auto& rounds = game().currentSingleSeason()->roundInfo;
    rounds[0].SetBestScore(1234);
    rounds[0].missonInfo[0].isClear = true;
    rounds[0].missonInfo[2].isClear = true;
    rounds[2].SetBestScore(500);  // locked: its record must not show
    rounds[4].isUnlock = true;    // the fifth round is a bonus round
    rounds[5].isUnlock = true;
    // Levels are stored from 0, so 9 is the tenth and highest. Cleared missions offer no level-up
    // here, unlike round 6 below with its stored level of 3.
    rounds[5].currentLevel = 9;
    for (auto& m : rounds[5].missonInfo) m.isClear = true;
    rounds[6].isUnlock = true;
    rounds[6].currentLevel = 3;
    for (auto& m : rounds[6].missonInfo) m.isClear = true;

    eng::GameObject& screen = open("singleRounds");
    auto& buttons = screen.GetComponent<game::ButtonList>()->buttons;
    ASSERT_EQ(buttons.size(), 30u);
    auto& first = on<game::SingleRoundInfo>(buttons[0]);
    EXPECT_EQ(first.roundNumText->text, "1");
    EXPECT_EQ(first.levelText->text, "1");
    EXPECT_EQ(first.bonusSelect->GetCurrentTab(), game::RoundButton::kNormalTab);
    EXPECT_TRUE(first.bestScoreObj->activeSelf());
    EXPECT_EQ(first.bestScoreText->text, "1,234");
    // The stars count the cleared missions rather than naming them: missions 0 and 2 are clear,
    // yet the first two stars light and the third stays dark.
    std::vector<bool> stars;
    for (auto& s : first.missionCompleteStar) stars.push_back(s->activeSelf());
    EXPECT_EQ(stars, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(first.levelUpMark->activeSelf());
    EXPECT_FALSE(first.crownObject->activeSelf());

    auto& locked = on<game::SingleRoundInfo>(buttons[2]);
    EXPECT_EQ(locked.bonusSelect->GetCurrentTab(), game::RoundButton::kLockedTab);
    EXPECT_FALSE(locked.bestScoreObj->activeSelf());
    EXPECT_EQ(locked.bestScoreText->text, "");
    EXPECT_EQ(on<game::SingleRoundInfo>(buttons[4]).bonusSelect->GetCurrentTab(), game::RoundButton::kBonusTab);

    // At stored level 9 the gauge is 9 / 9, full, and the crown takes the place of the level-up
    // mark although every mission is clear.
    auto& top = on<game::SingleRoundInfo>(buttons[5]);
    EXPECT_TRUE(top.crownObject->activeSelf());
    EXPECT_FALSE(top.levelUpMark->activeSelf());  // nothing above the top level
    EXPECT_FLOAT_EQ(top.levelGauge->fillAmount, 1.0f);
    // Stored level 3 is shown as "4", while the gauge uses the stored number: 3 / 9, a third full.
    auto& ready = on<game::SingleRoundInfo>(buttons[6]);
    EXPECT_TRUE(ready.levelUpMark->activeSelf());
    EXPECT_EQ(ready.levelText->text, "4");
    EXPECT_FLOAT_EQ(ready.levelGauge->fillAmount, 3.0f / 9);
}

// A tap on a locked round must leave mode, round and controller as they were; a tap on an open one
// must change all three together.
TEST_F(SelectionTest, ChoosingAnOpenRoundSetsTheModeSeasonAndRoundAndSendsSelect) {
    // Walks the controller from "title" through "seasons" to "rounds", the one state of its graph
    // that answers SELECT. From elsewhere the event would leave no trace in state().
    controller->sendEvent("MODE");
    controller->sendEvent("ROUNDS");
    ASSERT_EQ(state(), "rounds");
    // A mode that this screen does not set, so that both the untouched value after the locked tap
    // and the change to single can be seen.
    game().gameMode = VelaGameMode::elite;
    game().SelectSingleSeason(0);
    eng::GameObject& screen = open("singleRounds");
    tap(roundAt(1));  // locked
    EXPECT_EQ(state(), "rounds");
    EXPECT_EQ(game().gameMode, VelaGameMode::elite);
    EXPECT_EQ(game().currentSingleRound(), nullptr);

    // The round is opened in the profile while the screen is up, so the screen is shown again for
    // its button to pick up the new state.
    profile().recordData.singleSeasonInfo[0].roundInfo[7].isUnlock = true;
    reopen(screen);
    tap(roundAt(7));
    EXPECT_EQ(state(), "match");
    EXPECT_EQ(game().gameMode, VelaGameMode::single);
    EXPECT_EQ(game().currentSeasonNum(), 0);
    EXPECT_EQ(game().currentRoundNum(), 7);
}

// With no season selected the thirty buttons exist but are all inactive. Selecting one and showing
// the screen again wakes the same thirty instead of adding thirty more.
TEST_F(SelectionTest, AListWithoutACurrentSeasonShowsNoRounds) {
    eng::GameObject& screen = open("huntingRounds");
    auto& buttons = screen.GetComponent<game::ButtonList>()->buttons;
    ASSERT_EQ(buttons.size(), 30u);
    for (auto& b : buttons) EXPECT_FALSE(b->activeSelf());
    game().SelectHuntingSeason(0);
    reopen(screen);
    for (auto& b : buttons) EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(buttons.size(), 30u);  // made once
}

TEST_F(SelectionTest, HuntingRoundsMarkAClearedMissionAndTheTopLevelAndChooseHunting) {
    game().SelectHuntingSeason(1);
    auto& rounds = profile().recordData.huntingSeasonInfo[1].roundInfo;
    // The mission counts as cleared when the last bullseye count reaches the mission number, here
    // 3 of 3, and that lights the level-up mark.
    rounds[0].missionNumber = 3;
    rounds[0].lastBullseyeCount = 3;
    rounds[0].SetBestScore(88);
    rounds[1].isUnlock = true;
    // The top level, stored as 9, shows its own mark in place of the level-up one.
    rounds[1].currentLevel = 9;
    controller->sendEvent("MODE");
    controller->sendEvent("ROUNDS");
    eng::GameObject& screen = open("huntingRounds");
    auto& buttons = screen.GetComponent<game::ButtonList>()->buttons;
    auto& first = on<game::HuntingRoundInfo>(buttons[0]);
    EXPECT_TRUE(first.levelUpMark->activeSelf());
    EXPECT_FALSE(first.maxLevelMark->activeSelf());
    EXPECT_EQ(first.bestScoreText->text, "88");
    auto& top = on<game::HuntingRoundInfo>(buttons[1]);
    EXPECT_TRUE(top.maxLevelMark->activeSelf());
    EXPECT_FALSE(top.levelUpMark->activeSelf());
    EXPECT_EQ(on<game::HuntingRoundInfo>(buttons[2]).bonusSelect->GetCurrentTab(), game::RoundButton::kLockedTab);

    tap(roundAt(1));
    EXPECT_EQ(state(), "match");
    EXPECT_EQ(game().gameMode, VelaGameMode::hunting);
    EXPECT_EQ(game().currentSeasonNum(), 1);
    EXPECT_EQ(game().currentRoundNum(), 1);
}

TEST_F(SelectionTest, DuelSlotsShowTheRivalTheLockAndTheLevelUpAndChooseDuel) {
    game().SelectDualSeason(0);
    auto& rounds = profile().recordData.dualSeasonInfo[0].roundInfo;
    // Wins needed to leave level 0, read from the content so that the test follows the authored
    // number. at() throws if that list is empty.
    const int needed = data->appData.reqWinPerLevel.at(0);
    rounds[0].winNumber = needed;
    rounds[0].SetBestScore(2500);
    rounds[7].isUnlocked = true;
    rounds[7].currentLevel = 9;
    controller->sendEvent("MODE");
    controller->sendEvent("ROUNDS");
    eng::GameObject& screen = open("duelRounds");
    auto& buttons = screen.GetComponent<game::ButtonList>()->buttons;
    ASSERT_EQ(buttons.size(), 30u);
    // The authored season lists a rival id for each round. The slot's face must be that rival's
    // sprite, checked on the two open slots, 0 and 7.
    const auto* season = game::DualSeasonOrigianlData::Find(0);
    for (int i : {0, 7}) {
        auto& slot = on<game::SelectDualSlot>(buttons[static_cast<std::size_t>(i)]);
        const auto* rival = game::RivalOriginalData::Find(season->rivalIDPerRound[static_cast<std::size_t>(i)]);
        EXPECT_EQ(slot.faceImage->texture, rival->faceSprite) << i;
        EXPECT_EQ(slot.levelTab->GetCurrentTab(), game::SelectDualSlot::kUnlockedTab);
    }
    auto& first = on<game::SelectDualSlot>(buttons[0]);
    EXPECT_TRUE(first.levelUpObj->activeSelf());
    EXPECT_FALSE(first.crownObj->activeSelf());
    EXPECT_EQ(first.bestScoreText->text, "2,500");
    auto& top = on<game::SelectDualSlot>(buttons[7]);
    EXPECT_TRUE(top.crownObj->activeSelf());
    // Stored level 9 is shown as 10, counted from 1 as on the single rounds.
    EXPECT_EQ(top.levelText->text, "10");
    auto& locked = on<game::SelectDualSlot>(buttons[1]);
    EXPECT_EQ(locked.levelTab->GetCurrentTab(), game::SelectDualSlot::kLockedTab);
    EXPECT_FALSE(locked.levelUpObj->activeSelf());

    tap(roundAt(1));
    EXPECT_EQ(state(), "rounds");
    tap(roundAt(7));
    EXPECT_EQ(state(), "match");
    EXPECT_EQ(game().gameMode, VelaGameMode::dual);
    EXPECT_EQ(game().currentRoundNum(), 7);
}

// ---- Mode chooser

TEST_F(SelectionTest, TheModeChooserShowsEveryModesTotalAndSetsTheMode) {
    auto& records = profile().recordData;
    // Totals run over all seasons of a mode, locked ones included: 1500 from season 0 and 250 from
    // season 1, still locked, give 1,750.
    records.singleSeasonInfo[0].roundInfo[0].SetBestScore(1500);
    records.singleSeasonInfo[1].roundInfo[3].SetBestScore(250);
    records.dualSeasonInfo[0].roundInfo[0].SetBestScore(90);
    records.huntingSeasonInfo[2].roundInfo[0].SetBestScore(12000);
    profile().eliteTargetGameData.TotalScore(1234567);
    eng::GameObject& screen = open("selectMode");
    auto& chooser = *screen.GetComponent<game::SelectGameModeControl>();
    EXPECT_EQ(chooser.singleScoreText->text, "1,750");
    EXPECT_EQ(chooser.dualScoreText->text, "90");
    EXPECT_EQ(chooser.huntingScoreText->text, "12,000");
    EXPECT_EQ(chooser.yellowTargetScoreText->text, "1,234,567");

    const VelaGameMode modes[] = {VelaGameMode::single, VelaGameMode::dual, VelaGameMode::hunting,
                                  VelaGameMode::elite, VelaGameMode::friend_};
    // Taken from last to first, so each tap has to replace the mode left by the one before it.
    for (int i = 4; i >= 0; --i) {
        tap(modeAt(i));
        EXPECT_EQ(game().gameMode, modes[i]) << i;
    }
    // The first tap's event moves the controller from "title" to "seasons", which has no
    // transition for MODE, so the four later taps leave it there.
    EXPECT_EQ(state(), "seasons");
}

TEST_F(SelectionTest, OtherGamesOpensTheConfiguredStorePageOnlyOnYes) {
    std::vector<std::string> opened;
    // Replaces the real opener with one that notes the address, so no browser starts. The lambda
    // refers to the local `opened` and must be removed before the test returns.
    eng::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    open("selectMode");
    // No comes first: the single entry found at the end can then only stem from Yes, as a page
    // opened on No would make it two.
    for (glm::vec2 answer : {kNo, kYes}) {
        tap(kOtherGames);
        auto* dialogue = anchor->GetComponentInChildren<game::Dialogue>();
        ASSERT_NE(dialogue, nullptr);
        EXPECT_EQ(dialogue->titleText->text, loc("OTHER GAMES"));
        EXPECT_EQ(dialogue->messageText->text, loc("otherGamesDesc"));
        tap(answer);
        // Gives the answered dialogue time to go away before the next pass taps the button beneath
        // and looks for a dialogue again.
        frames(20);
    }
    eng::setUrlOpener({});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], eng::Config::shared().getString(game::SelectGameModeControl::kOtherGamesUrlKey));
    // Without this the comparison above would also hold if the setting were missing and both sides
    // were empty.
    EXPECT_FALSE(opened[0].empty());
}

}  // namespace
}  // namespace selection_test
