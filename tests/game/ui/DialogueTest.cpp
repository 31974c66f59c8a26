// Dialogues made from the real template and answered through taps on its buttons: which
// buttons show, the number each reports, the sounds, one answer per dialogue however often it
// is tapped, and the removal.

#include <gtest/gtest.h>

#include "DialogueFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace ui_test {
namespace {

using game::Dialogue;

// Collects each answer a dialogue reports in `answers`, in order, so a test can tell no answer,
// one answer and a repeated one apart. Tests that open several dialogues in a row clear the list
// between them.
class DialogueTest : public Dialogues {
protected:
    // A dialogue that notes its answers, with the registry present unless told.
    Dialogue* open(const std::string& yes, const std::string& no, const std::string& yesSound = "",
                   const std::string& noSound = "") {
        // The empty second argument is the icon. The callback captures the fixture, so a dialogue
        // must not answer after the test object is gone.
        Dialogue* dlg = Dialogue::Pop(loc("exitGame"), "", loc("exitGameDesc"), yes, no,
                                      [this](int answer) { answers.push_back(answer); }, yesSound, noSound);
        frames(1);
        return dlg;
    }
    static std::string loc(const std::string& key) { return game::Localization::shared().get(key); }
    // A missing button counts as not shown. The check goes through the whole hierarchy, so a
    // button under a switched-off parent is hidden too.
    static bool shown(const eng::Ref<eng::Button>& b) { return b && b->gameObject().activeInHierarchy(); }

    std::vector<int> answers;
};

TEST_F(DialogueTest, TemplateShowsTheTextsAndOnlyTheButtonsWithCaptions) {
    struct Case {
        std::string yes, no;
        bool yesShown, noShown;
    };
    const Case cases[] = {
        {"Yes", "Cancel", true, true},
        {"OK", "", true, false},
        {"", "Cancel", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yes + "/" + c.no);
        Dialogue* dlg = open(c.yes, c.no);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->gameObject().transform().parent(), &anchor->transform());
        EXPECT_EQ(dlg->titleText->text, "Exit Game");
        EXPECT_EQ(dlg->messageText->text, "Do you want to leave the game?");
        EXPECT_EQ(shown(dlg->yesBtn), c.yesShown);
        EXPECT_EQ(shown(dlg->noBtn), c.noShown);
        if (c.yesShown) {
            EXPECT_EQ(dlg->yesText->text, c.yes);
        }
        if (c.noShown) {
            EXPECT_EQ(dlg->noText->text, c.no);
        }
        // No icon given: the icon is hidden.
        EXPECT_FALSE(dlg->iconImage->gameObject().activeSelf());
        // No button is pressed in this test, so each dialogue is destroyed by hand before the next
        // row opens its own.
        eng::Destroy(&dlg->gameObject());
        frames(1);
    }
}

TEST_F(DialogueTest, EachButtonReportsItsNumberWithItsSoundAndRemovesTheDialogue) {
    // The removal after an answer depends on this call; a later test leaves it out and the
    // dialogue stays open.
    registry({});
    awake();
    struct Case {
        glm::vec2 at;
        std::string yesSound, noSound;
        int answer;
        std::string heard;
    };
    // Yes reports 0 and No reports 1, and an empty sound name falls back to "click". The last row
    // names two different sounds, so playing the wrong button's sound would show.
    const Case cases[] = {
        {kYes, "", "", 0, "click"},
        {kNo, "", "", 1, "click"},
        {kYes, "coin", "", 0, "coin"},
        {kNo, "coin", "ten", 1, "ten"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        SCOPED_TRACE(c.heard);
        answers.clear();
        // Held as a `Ref`, not a plain pointer, because the test looks at it again after the
        // removal, when it must read as false.
        eng::Ref<Dialogue> dlg = open("Yes", "Cancel", c.yesSound, c.noSound);
        run(0.5f);  // past the open clip and the "pop"
        tap(c.at);
        EXPECT_EQ(answers, std::vector<int>{c.answer});
        const auto playing = null->playing();
        // Other sounds may be playing at the same time, so the expected one is searched for in the
        // list.
        EXPECT_NE(std::find(playing.begin(), playing.end(), c.heard), playing.end());
        ASSERT_TRUE(dlg);
        // Right after the tap the dialogue still exists but is already marked as going; it
        // disappears within the second run below.
        EXPECT_TRUE(dlg->killing());
        run(1.0f);
        EXPECT_FALSE(dlg);
    }
}

TEST_F(DialogueTest, OnlyYesShownAnswersZero) {
    registry({});
    eng::Ref<Dialogue> dlg = open("OK", "");
    // The No button is hidden without a caption, so a tap at its usual place must not reach
    // anything.
    tap(kNo);  // nothing there
    EXPECT_TRUE(answers.empty());
    tap(kYes);
    EXPECT_EQ(answers, std::vector<int>{0});
}

TEST_F(DialogueTest, PressesDuringTheExitClipAreIgnored) {
    registry({});
    eng::Ref<Dialogue> dlg = open("Yes", "Cancel");
    tap(kYes);
    ASSERT_TRUE(dlg);
    ASSERT_TRUE(dlg->killing());
    tap(kYes);
    tap(kNo);
    // Calls the handler directly, past the buttons, so the second answer has to be refused by the
    // dialogue itself and not merely by buttons that no longer take taps.
    dlg->ButtonActSelect(1);
    EXPECT_EQ(answers, std::vector<int>{0});
    run(1.0f);
    EXPECT_FALSE(dlg);
}

// The answer still arrives without a registry, but the exit does not start: `killing()` stays
// false and the dialogue outlives a full second.
TEST_F(DialogueTest, WithoutARegistryTheAnswerLeavesTheDialogueOpen) {
    eng::Ref<Dialogue> dlg = open("Yes", "Cancel");
    tap(kNo);
    EXPECT_EQ(answers, std::vector<int>{1});
    run(1.0f);
    ASSERT_TRUE(dlg);
    EXPECT_FALSE(dlg->killing());
}

TEST_F(DialogueTest, ANewDialogueOpensWithTheClickSoundsWhateverTheLastOneSet) {
    Dialogue* first = open("Yes", "Cancel", "coin", "ten");
    EXPECT_EQ(first->yesSound, "coin");
    EXPECT_EQ(first->noSound, "ten");
    // Switching off and on again puts both sounds back to "click". Custom sounds therefore have to
    // be set after the dialogue is enabled, or enabling would wipe them.
    first->gameObject().SetActive(false);
    first->gameObject().SetActive(true);
    EXPECT_EQ(first->yesSound, "click");
    EXPECT_EQ(first->noSound, "click");
}

TEST_F(DialogueTest, AButtonPassingNoNumberAnswersNothing) {
    Dialogue* dlg = open("Yes", "Cancel");
    // The number a button reports travels as its click argument. Text that is not a number is
    // logged and the callback is not called, so no answer is made up for it.
    dlg->yesBtn->onClickArgument = "yes";
    tap(kYes);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(log.saw("not a number"));
}

TEST_F(DialogueTest, IconIsShownAndSizedUnlessItKeepsItsAspect) {
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        Dialogue* dlg = open("Yes", "");
        eng::UIImage& icon = *dlg->iconImage;
        icon.preserveAspect = keep;
        // The last argument is the answer callback; null will do here as no button is pressed
        // afterwards.
        dlg->Init("", "builtin/white", "", "Yes", "", nullptr);
        EXPECT_TRUE(icon.gameObject().activeSelf());
        EXPECT_EQ(icon.texture, "builtin/white");
        const glm::vec2 size = icon.gameObject().GetComponent<eng::RectTransform>()->sizeDelta;
        // 96 by 96 is the size the icon has when its aspect is kept. The comparison must be true
        // in that round and false in the other, where the icon takes a new size.
        EXPECT_EQ(size == glm::vec2(96, 96), keep);
        eng::Destroy(&dlg->gameObject());
        frames(1);
    }
}

}  // namespace
}  // namespace ui_test
