// The toast queue from the real toaster and message templates: messages one at a time for a
// second each in the order queued, the display cleared half a second after the last, and the
// first half second's messages held back.

#include <gtest/gtest.h>

#include "DialogueFixture.h"
#include "engine/ui/Text.h"
#include "game/ui/MsgSimpleText.h"
#include "game/ui/MsgTownLvUp.h"
#include "game/ui/VelaTab.h"
#include "game/ui/ToasterMessage.h"

namespace ui_test {
namespace {

using game::ToasterMessage;

// Checks the toast queue by looking at where the message objects hang: waiting ones are children
// of the store anchor, the one on screen is the child of the display anchor. A queued message
// moves from the first to the second when its turn comes, and isPoped stays true for its second on
// screen. After the last one the display lingers for half a second before it is emptied. Tests run
// past the first half second after creation when they need a message to show at once.
class ToasterTest : public Dialogues {
protected:
    ToasterMessage& makeToaster() {
        game::InstanceOptions options;
        options.parent = anchor;
        eng::GameObject* made = game::TemplateProvider::Instance()->InstanceTemplate("Toaster", options);
        EXPECT_NE(made, nullptr);
        return *made->GetComponent<ToasterMessage>();
    }
    // The text on screen; "" for none.
    static std::string shown(const ToasterMessage& t) {
        eng::Transform& display = t.displayAnchor->transform();
        if (display.childCount() == 0) return "";
        // The display holds one message at a time, so an old one must be gone before the next is
        // put there.
        EXPECT_EQ(display.childCount(), 1u);
        auto* msg = display.GetChild(0).gameObject().GetComponent<game::MsgSimpleText>();
        // An object that is no simple text reads as "?", which keeps it apart from an empty
        // display.
        return msg ? msg->msgText->text : "?";
    }
    // Counts only the messages still waiting; the one on screen has already left the store.
    static std::size_t queued(const ToasterMessage& t) { return t.storeAnchor->transform().childCount(); }
};

TEST_F(ToasterTest, ThreeMessagesShowASecondEachThenTheDisplayClears) {
    ToasterMessage& toaster = makeToaster();
    EXPECT_EQ(ToasterMessage::Instance(), &toaster);
    run(0.6f);  // past the first half second
    for (const char* key : {"cloudSaveOK", "cloudLoadOK", "noCloud"})
        toaster.SetSimpleMessage(game::Localization::shared().get(key), "");
    // No frame has run since the calls: the first message goes up inside its own SetSimpleMessage,
    // and the other two stay in the store.
    EXPECT_EQ(shown(toaster), "Saved to the cloud.");
    EXPECT_EQ(queued(toaster), 2u);
    EXPECT_TRUE(toaster.isPoped);
    struct Step {
        float after;  // seconds since the last step
        std::string text;
        bool poped;
    };
    // The checks fall at 0.5, 1.5, 2.5, 3.25 and 3.75 s after queuing. Messages change at 1 and 2
    // s, isPoped drops at 3 s and the display clears at 3.5 s, so each check is at least a quarter
    // second from a change and frame rounding cannot upset it.
    const Step steps[] = {
        {0.5f, "Saved to the cloud.", true},  {1.0f, "Loaded from the cloud.", true},
        {1.0f, "No cloud save was found.", true}, {0.75f, "No cloud save was found.", false},
        {0.5f, "", false},
    };
    for (const Step& s : steps) {
        run(s.after);
        SCOPED_TRACE(now());
        EXPECT_EQ(shown(toaster), s.text);
        EXPECT_EQ(toaster.isPoped, s.poped);
    }
    EXPECT_EQ(queued(toaster), 0u);
    EXPECT_TRUE(toaster.IsIdle());
}

TEST_F(ToasterTest, AMessageInTheFirstHalfSecondWaitsForIt) {
    ToasterMessage& toaster = makeToaster();
    // The hold counts from the toaster's creation and not from the message, so the clock is read
    // right after it is made.
    const double made = now();
    run(0.2f);
    toaster.SetSimpleMessage("early", "");
    EXPECT_TRUE(toaster.waiting);
    EXPECT_EQ(queued(toaster), 1u);
    // Goes frame by frame to just short of the half second; the 0.1 s run that follows crosses it.
    while (now() - made < 0.45)
        frames(1);
    EXPECT_EQ(shown(toaster), "");
    run(0.1f);
    EXPECT_FALSE(toaster.waiting);
    EXPECT_EQ(shown(toaster), "early");
}

TEST_F(ToasterTest, AShownMessagePlaysItsSoundAndAMessageWithoutOneIsSilent) {
    ToasterMessage& toaster = makeToaster();
    awake();
    toaster.SetSimpleMessage("silent", "");
    frames(1);
    EXPECT_TRUE(null->playing().empty());
    run(1.0f);
    toaster.SetSimpleMessage("loud", "coin");
    frames(1);
    EXPECT_EQ(shown(toaster), "loud");
    // Searches the list instead of comparing it whole, so other sounds playing at the time do not
    // matter.
    const auto playing = null->playing();
    EXPECT_NE(std::find(playing.begin(), playing.end(), "coin"), playing.end());
}

TEST_F(ToasterTest, AMessageQueuedWhileTheLastOneLingersShowsAtOnce) {
    ToasterMessage& toaster = makeToaster();
    run(0.6f);
    toaster.SetSimpleMessage("first", "");
    // At 1.2 s the first message has had its second but is not due to be cleared until 1.5 s.
    run(1.2f);  // the first is still up, the queue empty
    EXPECT_FALSE(toaster.isPoped);
    toaster.SetSimpleMessage("second", "");
    EXPECT_EQ(shown(toaster), "second");
    // This is 1.8 s after the first message went up. The clearing due for it at 1.5 s must not
    // take the second one away.
    run(0.6f);
    EXPECT_EQ(shown(toaster), "second");
}

TEST_F(ToasterTest, AnyObjectCanBeQueuedAndANullOneIsRefused) {
    ToasterMessage& toaster = makeToaster();
    run(0.6f);
    auto& custom = eng::GameObject::Create("custom");
    // A scale other than 1 makes it visible that the toaster resets it when it puts the object on
    // display.
    custom.transform().setLocalScale({3, 3, 3});
    toaster.SetObject(&custom);
    EXPECT_EQ(custom.transform().parent(), &toaster.displayAnchor->transform());
    EXPECT_EQ(custom.transform().localScale(), glm::vec3(1));
    toaster.SetObject(nullptr);
    EXPECT_TRUE(log.saw("no message"));
}

// The level-up message from its template, shown through the queue: the mode's name and badge
// picked by the type, the level counted from 1, the level-up sound when it pops.
TEST_F(ToasterTest, ALevelUpMessageShowsTheModeAndTheNewLevel) {
    ToasterMessage& toaster = makeToaster();
    awake();
    run(0.6f);
    game::InstanceOptions options;
    options.parent = toaster.storeAnchor.get();
    eng::GameObject* made = game::TemplateProvider::Instance()->InstanceTemplate("msgTownLvUp", options);
    ASSERT_NE(made, nullptr);
    auto* msg = made->GetComponent<game::MsgTownLvUp>();
    ASSERT_NE(msg, nullptr);
    ASSERT_TRUE(msg->nameTab && msg->imageTab && msg->levelupText);
    // The message is filled in before it is queued, because with an idle toaster SetObject can
    // show it straight away. Level 4 counts from 0 and reads "Lv5".
    msg->Init(1, 4);
    toaster.SetObject(made);
    frames(1);
    EXPECT_EQ(made->transform().parent(), &toaster.displayAnchor->transform());
    EXPECT_EQ(msg->levelupText->text, "Lv5");
    for (game::VelaTab* tab : {msg->nameTab.get(), msg->imageTab.get()})
        EXPECT_EQ(tab->GetCurrentTab(), 1);
    // The list of tab objects belongs to the selecting kind of tab, hence the cast. Of the three
    // names only the one at index 1 may be active.
    auto* names = dynamic_cast<game::VelaTabSelect*>(msg->nameTab.get());
    ASSERT_NE(names, nullptr);
    std::vector<bool> shownNames;
    for (const auto& t : names->tabs)
        shownNames.push_back(t->activeSelf());
    EXPECT_EQ(shownNames, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(names->GetCurrentTabObject()->GetComponent<eng::Text>()->text, "Duel");
    const auto playing = null->playing();
    EXPECT_NE(std::find(playing.begin(), playing.end(), game::MsgTownLvUp::kSound), playing.end());

    // Init can be called again on a message already on screen: both the level and the chosen name
    // change, and the lowest level, 0, reads "Lv1".
    msg->Init(0, 0);
    EXPECT_EQ(msg->levelupText->text, "Lv1");
    EXPECT_EQ(names->GetCurrentTabObject()->GetComponent<eng::Text>()->text, "Single");

    // The mode names are the sheet's, in the player's language.
    game::Localization::shared().setLanguage("german");
    msg->Init(2, 1);
    EXPECT_EQ(names->GetCurrentTabObject()->GetComponent<eng::Text>()->text, "Jagd");
    msg->Init(1, 1);
    EXPECT_EQ(names->GetCurrentTabObject()->GetComponent<eng::Text>()->text, "Duell");
    // The localization is shared, so a language left on German would change the texts the
    // following tests expect.
    game::Localization::shared().setLanguage(game::Localization::kEnglish);
}

}  // namespace
}  // namespace ui_test
