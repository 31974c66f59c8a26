// The options screen's cloud buttons, tapped: the save question when signed in, the sign-in
// question when not, and the save/load panel's two buttons.

#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "engine/ui/Button.h"
#include "game/saves/CloudProfile.h"
#include "game/saves/SaveLoadButtons.h"

namespace savetest {
namespace {

// The buttons here are wired as the options screen wires them, and real taps drive them through
// the dialogue to a scripted games service. A tap starts a chain that needs frames to finish: the
// dialogue opens, yes is tapped, and the service answers when it is polled. The tests therefore
// run time between steps, then check the service's calls, the saved games, the profile and the
// toasts.
class SaveButtons : public Saves {
protected:
    // A button at `at` whose click calls `method` on a component of type C on the same object.
    template <typename C>
    C& button(const std::string& method, glm::vec2 at) {
        // The click looks its method up by name on the target object, so the component can be
        // added after the button is wired.
        auto& o = eng::GameObject::Create(method, canvas->transform());
        auto& r = o.AddComponent<eng::RectTransform>();
        r.sizeDelta = {100, 60};
        r.anchoredPosition = at;
        o.AddComponent<eng::UIImage>();
        auto& b = o.AddComponent<eng::Button>();
        b.onClickTarget = &o;
        b.onClickMethod = method;
        return o.AddComponent<C>();
    }
    game::Dialogue* dialogue() { return eng::FindObjectOfType<game::Dialogue>(); }
    std::string dialogueMessage() {
        // With no dialogue open this gives an empty text, so a comparison fails with a message
        // instead of following a null pointer.
        game::Dialogue* d = dialogue();
        return d ? d->messageText->text : "";
    }
    static constexpr glm::vec2 kButton{0, 300};
};

TEST_F(SaveButtons, JustSaveAsksAndSavesOnYes) {
    // The picker's answer is scripted before the tap, since nobody is there to choose a slot when
    // it opens.
    service.pickerChoice = eng::SavedGameSlot{};
    registry({});
    button<game::SaveLoadShortcut>("ButtonAct_JustSave", kButton);
    frames(1);
    tap(kButton);
    run(0.5f);  // past the dialogue's open clip
    ASSERT_NE(dialogue(), nullptr);
    EXPECT_EQ(dialogueMessage(), text("cloudSaveSave"));
    EXPECT_EQ(dialogue()->titleText->text, text("cloudSave"));
    tap(kYes);
    frames(8);
    EXPECT_EQ(service.savedGames.size(), 1u);
    EXPECT_EQ(toasts(), std::vector<std::string>{text("cloudSaveOK")});
}

TEST_F(SaveButtons, SignedOutEveryButtonAsksToSignInAndYesSignsIn) {
    registry({});
    for (const char* method : {"ButtonAct_JustSave", "ButtonActSaveLoad"}) {
        SCOPED_TRACE(method);
        // The yes of the previous round signed the player in, so each round has to start signed
        // out again.
        service.signedIn = false;
        auto& b = button<game::SaveLoadShortcut>(method, kButton);
        frames(1);
        tap(kButton);
        run(0.5f);
        EXPECT_EQ(dialogueMessage(), text("loginDesc"));
        tap(kYes);
        run(1.0f);  // the dialogue gone, the sign-in answered
        EXPECT_TRUE(service.isSignedIn());
        EXPECT_TRUE(service.callsOf("showSavedGamePicker").empty()) << "signing in saves nothing";
        // Both rounds put their button at the same place. The old one must be gone before the next
        // is made, or a tap could reach it.
        eng::Destroy(b.gameObject());
        frames(1);
    }
    EXPECT_EQ(service.callsOf("signIn").size(), 2u);
}

TEST_F(SaveButtons, ThePanelOpensFromTheOptionsAndItsLoadButtonLoads) {
    auto& option = panel("option");
    auto& saveLoad = panel("saveLoad", false);
    registry({&option.gameObject(), &saveLoad.gameObject()});
    button<game::SaveLoadShortcut>("ButtonActSaveLoad", kButton);
    // This button stands 100 below the first and each is 60 high, so a tap reaches only one of
    // them.
    button<game::SaveLoad>("ButtonAct_Load", {0, 200});
    frames(1);
    tap(kButton);
    frames(1);
    // The order matters: the new panel starts before the options panel quits.
    EXPECT_EQ(takeCalls(), (ui_test::Lines{"saveLoad.Startup", "option.Quit"}));

    // The stored game and the picker's choice share the name "save1", which is how the load finds
    // the profile with 55 coins.
    service.savedGames["save1"] = {game::CloudProfile::Write(otherDevicesProfile(55)), "Coin : 55", 30};
    service.pickerChoice = eng::SavedGameSlot{"save1", "Coin : 55", 30};
    tap({0, 200});
    frames(8);
    EXPECT_EQ(takeCalls(), ui_test::Lines{"saveLoad.Quit"});
    EXPECT_EQ(profile().CoinNum(), 55);
    EXPECT_EQ(toasts(), std::vector<std::string>{text("cloudLoadOK")});
}

}  // namespace
}  // namespace savetest
