// The friend mode's player-count chooser, field chooser and turn panel, and the elite start
// panel, from their real templates with the real content and a fresh profile, driven by taps.

#include <gtest/gtest.h>

#include "SelectionFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/match/GameData.h"
#include "game/profile/ProfileStore.h"
#include "game/screens/EliteTargetStartInfoUI.h"
#include "game/screens/FriendEnvSelect.h"
#include "game/screens/FriendFieldSlot.h"
#include "game/screens/FriendModeSelect.h"
#include "game/screens/PhaseInfo.h"
#include "game/screens/RoundInfoPanels.h"
#include "game/ui/VelaColorAnims.h"

namespace selection_test {
namespace {

// Where the templates place their buttons, from the screen centre.
glm::vec2 playersAt(int i) { return {-300 + 300 * i, 20}; }
// Field slot i of a chooser whose row is placed at x = row.
glm::vec2 fieldAt(int i, float row) { return {150.0f * static_cast<float>(i) + row, 150}; }

// Each test prepares the profile and game data, opens a screen from its template, acts on it by
// taps or direct calls, and checks both the data and the display. The screens read their data when
// they open, so values are set before open, or followed by a reopen. The helpers turn a field slot
// into a point on the screen and tell chosen, unchosen and locked slots apart.
class FriendTest : public Selection {
protected:
    template <typename T>
    T& part(eng::GameObject& screen) {
        // The search goes by type through the whole screen, so tests need not know the object
        // names between. The result is dereferenced, so the screen must hold such a component.
        T* c = screen.GetComponentInChildren<T>(true);
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // The row's x goes negative as it scrolls towards later fields, and every slot moves with it.
    static float rowX(const game::FieldChooser& chooser) {
        return chooser.fieldContents->gameObject().GetComponent<eng::RectTransform>()->anchoredPosition.x;
    }
    // Taps the slot where the chooser's row has placed it.
    void tapSlot(const game::FieldChooser& chooser, const game::FriendFieldSlot& slot) {
        // A slot's place follows from its index and the row's offset: index 2 with the row at -150
        // is tapped at 150 x 2 - 150 = 150. A slot that is not in this chooser gets no tap.
        for (std::size_t i = 0; i < chooser.fieldSlot.size(); ++i)
            if (chooser.fieldSlot[i].get() == &slot) tap(fieldAt(static_cast<int>(i), rowX(chooser)));
    }
    // Seasons of all three modes are opened, so no field stays locked whichever mode it depends
    // on.
    void unlockEverySeason() {
        for (auto& s : profile().recordData.singleSeasonInfo) s.isUnlock = true;
        for (auto& s : profile().recordData.dualSeasonInfo) s.isUnlock = true;
        for (auto& s : profile().recordData.huntingSeasonInfo) s.isUnlock = true;
    }
    static bool grey(const game::FriendFieldSlot& slot) {
        // Slots that are not chosen are tinted, while the chosen one keeps full red, so one colour
        // channel tells them apart.
        return slot.gameObject().GetComponent<eng::UIImage>()->color.r < 1;
    }
};

TEST_F(FriendTest, ThePlayerCountButtonsSetTheCountAndSendSelect) {
    // The machine has to be walked to the state where choosing a count leads on to "match".
    controller->sendEvent("MODE");
    controller->sendEvent("ROUNDS");
    eng::GameObject& screen = open("friendSelect");
    auto labels = screen.GetComponentsInChildren<game::FriendNumUI>();
    ASSERT_EQ(labels.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(labels[static_cast<std::size_t>(i)]->friendText->text,
                  game::Localization::shared().format("playerNum", {std::int64_t{i + 2}}));
    // The third button stands at x = -300 + 600 = 300. It stands for four players but stores 2,
    // because the stored number is the count less two.
    tap(playersAt(2));
    EXPECT_EQ(game().friendVsType, 2);
    EXPECT_EQ(state(), "match");
    // A number outside the choices changes nothing.
    part<game::FriendModeSelect>(screen).ButtonAct_Select(3);
    EXPECT_EQ(game().friendVsType, 2);
}

TEST_F(FriendTest, TheFieldChooserMarksTheChosenFieldLocksUnplayedOnesAndSavesWhenHidden) {
    // The chosen field is set before the screen opens, since opening is when the chooser marks it.
    profile().friendGameData.bgId = "bg01";
    profile().recordData.singleSeasonInfo[1].isUnlock = true;  // its field opens
    game().friendVsType = 1;
    eng::GameObject& screen = open("friendEnv");
    auto& chooser = part<game::FriendEnvSelect>(screen);
    int seats = 0;
    // Each flag adds 0 or 1, so the sum is the number of seat objects switched on.
    for (auto& seat : part<game::RoundInfoFriend>(screen).displayObj) seats += seat->activeSelf();
    EXPECT_EQ(seats, 2);
    ASSERT_EQ(chooser.fieldSlot.size(), 5u);
    auto& first = *chooser.fieldSlot[0];
    EXPECT_FALSE(grey(first));
    EXPECT_FALSE(first.lockObj->activeSelf());  // a fresh profile plays the first seasons' fields
    int locked = 0;
    for (auto& slot : chooser.fieldSlot) {
        EXPECT_EQ(slot->lockObj->activeSelf(), !game().IsBgAvailable(slot->bgId)) << slot->bgId;
        locked += slot->lockObj->activeSelf();
    }
    // Without this check the loop above could pass with no locked slot at all, and the lock would
    // go untested.
    EXPECT_GT(locked, 0);
    EXPECT_FLOAT_EQ(rowX(chooser), 0);

    // A locked field ignores the choice; an open one is chosen and marked.
    game::FriendFieldSlot* closed = nullptr;
    // From here on this name hides the fixture's open(), so no screen can be opened by that name
    // in the rest of the test.
    game::FriendFieldSlot* open = nullptr;
    for (auto& slot : chooser.fieldSlot) {
        if (slot->IsLocked() && !closed) closed = slot.get();
        if (!slot->IsLocked() && slot->bgId != "bg01" && !open) open = slot.get();
    }
    ASSERT_NE(closed, nullptr);
    tapSlot(chooser, *closed);
    EXPECT_EQ(profile().friendGameData.bgId, "bg01");
    ASSERT_NE(open, nullptr);
    tapSlot(chooser, *open);
    // The slot's own field id is the expected value, so the test does not depend on which field
    // happened to be open.
    EXPECT_EQ(profile().friendGameData.bgId, open->bgId);
    EXPECT_FALSE(grey(*open));
    EXPECT_TRUE(grey(first));
    // The marker is one object that moves to the chosen slot, so the two positions must be equal.
    EXPECT_EQ(chooser.fieldSelFxObj->gameObject().GetComponent<eng::RectTransform>()->anchoredPosition,
              open->gameObject().GetComponent<eng::RectTransform>()->anchoredPosition);

    // The target, movement, size and wind rows.
    chooser.ButtonAct_TargetType(1);
    // This is a toggle, so the expected true relies on the fresh profile starting with movement
    // off.
    chooser.ButtonAct_TargetMoveToggle();
    chooser.ButtonAct_TargetSize(2);
    chooser.ButtonAct_WindStrength(1);
    // This is a reference into the live profile, so it shows the choices just made and later
    // serves to compare with the stored copy.
    const auto& friends = profile().friendGameData;
    EXPECT_EQ(friends.targetType, 1);
    EXPECT_TRUE(friends.movementFlag);
    EXPECT_EQ(friends.targetSize, 2);
    EXPECT_EQ(friends.windStrength, 1);
    EXPECT_EQ(chooser.targetTabObj->GetComponent<game::VelaTab>()->GetCurrentTab(), 1);
    EXPECT_TRUE(chooser.targetMoveTurnObj->activeSelf());
    EXPECT_EQ(chooser.targetSizeTabObj->GetComponent<game::VelaTab>()->GetCurrentTab(), 2);
    EXPECT_EQ(chooser.windStrengthTabObj->GetComponent<game::VelaTab>()->GetCurrentTab(), 1);

    // Hidden, the profile is saved: the next start reads the choices.
    screen.SetActive(false);
    // The file manager's cache is dropped so that the load below has to read the file and not a
    // copy still in memory.
    game::VelaFileManager::ClearCache();
    auto stored = game::ProfileStore::LoadAtStartup();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->friendGameData.targetSize, 2);
    EXPECT_TRUE(stored->friendGameData.movementFlag);
    EXPECT_EQ(stored->friendGameData.bgId, friends.bgId);
}

TEST_F(FriendTest, TheChooserScrollsToTheChosenField) {
    // Every field open: the last one chosen puts the row four slots along.
    unlockEverySeason();
    profile().friendGameData.bgId = "bg05";
    eng::GameObject& screen = open("friendEnv");
    auto& chooser = part<game::FriendEnvSelect>(screen);
    // "bg05" is slot 4, so the row moves back four steps and brings that slot to where the first
    // one stands when the row is at 0.
    EXPECT_FLOAT_EQ(rowX(chooser), -4 * game::FieldChooser::kSlotStep);
    EXPECT_FALSE(grey(*chooser.fieldSlot[4]));
    for (auto& slot : chooser.fieldSlot) EXPECT_FALSE(slot->lockObj->activeSelf());
}

TEST_F(FriendTest, TheElitePanelShowsItsScoresAndChoosesTheEliteField) {
    auto& elite = profile().eliteTargetGameData;
    elite.TotalScore(98765);
    elite.DailyBestScore(1200);
    elite.BestScore(3400);
    elite.bgId = "bg01";
    eng::GameObject& screen = open("eliteStart");
    auto& panel = part<game::EliteTargetStartInfoUI>(screen);
    EXPECT_EQ(panel.totalScoreText->text, "98,765");
    EXPECT_EQ(panel.dailyScoreText->text, "1,200");
    EXPECT_EQ(panel.bestScoreText->text, "3,400");
    EXPECT_FALSE(grey(*panel.fieldSlot[0]));
    // A refused tap leaves both the choice and the row as they were, so the same loop can go on to
    // the next locked slot.
    for (auto& slot : panel.fieldSlot)
        if (slot->IsLocked()) {
            tapSlot(panel, *slot);
            EXPECT_EQ(elite.bgId, "bg01");
        }
    unlockEverySeason();
    // The locks were drawn before the seasons were opened, so the panel has to be opened again to
    // show the new state.
    reopen(screen);
    for (auto& slot : panel.fieldSlot)
        if (!slot->IsLocked() && slot->bgId != "bg01") {
            tapSlot(panel, *slot);
            EXPECT_EQ(elite.bgId, slot->bgId);
            EXPECT_EQ(profile().friendGameData.bgId, "bg01");  // the friend field is its own
            // One successful choice is enough. The failure after the loop is reached only when no
            // second field was open.
            return;
        }
    FAIL() << "no second open field";
}

TEST_F(FriendTest, TheTurnPanelShowsTheSeatAndTheArrowsLeftInTheEnd) {
    eng::GameObject& screen = open("phaseInfo");
    auto& panel = part<game::PhaseInfo>(screen);
    struct Case {
        int turn, ends;
        const char* letter;
    };
    // Each case gives the seat, the arrows already shot and the coloured letter. Of five arrows, 0
    // shot leaves 5 icons with icon 4 animated, 2 shot leave 3 with icon 2 animated, and 4 shot
    // leave only icon 0, which also turns the last-shot sign on.
    const Case cases[] = {{0, 0, "<color=red>A</color>"}, {1, 2, "<color=green>B</color>"},
                          {3, 4, "<color=purple>D</color>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ends);
        game().currentFriendTurn = c.turn;
        game().currentShotCount = c.ends;
        // The panel takes the turn and the count as it opens, so each case needs it opened again.
        reopen(screen);
        EXPECT_EQ(panel.turnMarkTab->GetCurrentTab(), c.turn);
        EXPECT_EQ(panel.messageText->text, game::Localization::shared().format("turnMsg", {std::string(c.letter)}));
        EXPECT_EQ(panel.lastShotObj->activeSelf(), c.ends == 4);
        for (int i = 0; i < 5; ++i) {
            auto& icon = *panel.remainArrow[static_cast<std::size_t>(i)];
            EXPECT_EQ(icon.gameObject().activeSelf(), i < 5 - c.ends) << i;
            // Only the last icon still shown is animated, the arrow about to be shot.
            EXPECT_EQ(icon.gameObject().GetComponent<game::CurveColorAnim>()->enabled(), i == 4 - c.ends) << i;
        }
    }
}

}  // namespace
}  // namespace selection_test
