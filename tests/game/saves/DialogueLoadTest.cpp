// The load confirmation panel: what it shows of a profile, yes taking the profile as a cloud
// load does, and a profile this game could not have saved refused.

#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "engine/base/FakeHttpClient.h"
#include "engine/render/Image.h"
#include "engine/ui/UIImage.h"
#include "game/saves/DialogueLoad.h"

namespace savetest {
namespace {

// These tests build a DialogueLoad panel in code, give it a fake web client and hand it a profile
// through Init. Then they call ButtonActSelect directly, with 0 for yes and 1 for no. What the
// panel shows is read from its texts and picture. What it did is read from the live profile, the
// stored file, the toasts and the controller's state.
class DialogueLoadTest : public Saves {
protected:
    // Makes a new panel on each call, so a test can hold several at once. The fields are wired by
    // hand because no template fills them, and the client goes in before Init so that the
    // screenshot request meets the scripted answers.
    game::DialogueLoad& panel() {
        auto& o = eng::GameObject::Create("dialogueLoad", canvas->transform());
        o.AddComponent<eng::RectTransform>();
        auto& p = o.AddComponent<game::DialogueLoad>();
        for (auto* field : {&p.gameDescText, &p.goldText}) {
            auto& label = eng::GameObject::Create("label", o.transform());
            label.AddComponent<eng::RectTransform>();
            *field = &label.AddComponent<eng::Text>();
        }
        auto& picture = eng::GameObject::Create("screenshot", o.transform());
        picture.AddComponent<eng::RectTransform>();
        p.screenshot = &picture.AddComponent<eng::UIImage>();
        p.UseClient(&http);
        frames(1);
        return p;
    }
    // The two round bests add up to 1200 + 300 = 1500, the total expected on the Single line.
    static std::shared_ptr<game::UserData> seasoned(int coins) {
        auto p = otherDevicesProfile(coins);
        p->recordData.singleSeasonInfo.resize(1);
        p->recordData.singleSeasonInfo[0].roundInfo.resize(2);
        p->recordData.singleSeasonInfo[0].roundInfo[0].bestScore = 1200;
        p->recordData.singleSeasonInfo[0].roundInfo[1].bestScore = 300;
        return p;
    }
    eng::FakeHttpClient http;
};

TEST_F(DialogueLoadTest, TheScreenshotIsFetchedIntoThePictureAndABadOneIsLeftOut) {
    // A width of 3 is enough to recognise this picture again on the panel.
    eng::Image image(3, 2);
    http.script("https://shots.example/good.png", {200, eng::toText(image.encodePng().value()), "", 0});
    // The bad addresses fail in two different ways: one answers 404, the other answers 200 with a
    // body that does not decode as a picture.
    http.script("https://shots.example/missing.png", {404, "", "", 0});
    http.script("https://shots.example/text.png", {200, "not a picture", "", 0});
    game::DialogueLoad& good = panel();
    good.Init("https://shots.example/good.png", seasoned(10));
    frames(3);
    ASSERT_NE(good.screenshot->currentTexture(), nullptr);
    EXPECT_EQ(good.screenshot->currentTexture()->width(), 3);
    for (const char* bad : {"https://shots.example/missing.png", "https://shots.example/text.png"}) {
        SCOPED_TRACE(bad);
        game::DialogueLoad& p = panel();
        p.Init(bad, seasoned(10));
        frames(3);
        EXPECT_EQ(p.screenshot->currentTexture(), nullptr);
        EXPECT_EQ(p.goldText->text, "10") << "the rest of the panel shows";
    }
    EXPECT_TRUE(log.saw("the screenshot is left out"));
}

TEST_F(DialogueLoadTest, ShowsTheTotalsAndYesMakesTheProfileLiveAndSaved) {
    game::DialogueLoad& p = panel();
    p.Init("", seasoned(2500));
    EXPECT_EQ(p.gameDescText->text,
              "<color=grey>Single</color> : 1,500\n<color=grey>Duel</color> : 0\n"
              "<color=grey>Hunting</color> : 0");
    EXPECT_EQ(p.goldText->text, "2500");
    // The reference turns false once the object is destroyed. The panel itself must not be touched
    // after that, so this is how its closing is checked.
    eng::Ref<eng::GameObject> object(&p.gameObject());
    p.ButtonActSelect(0);
    frames(1);
    EXPECT_EQ(profile().CoinNum(), 2500);
    // This reads the file rather than memory, so it proves that the loaded profile was also
    // written.
    EXPECT_EQ(storedProfile()->CoinNum(), 2500);
    // The machine leaves "title" for "reload" only on GB_LOAD, so the state shows that the event
    // was sent.
    EXPECT_EQ(controller->ActiveStateName(), "reload");
    EXPECT_FALSE(object);
}

TEST_F(DialogueLoadTest, NoKeepsTheProfileAndAProfileTooNewIsRefused) {
    const auto before = data->userDataPtr();
    game::DialogueLoad& no = panel();
    no.Init("", seasoned(2500));
    no.ButtonActSelect(1);
    frames(1);
    // Comparing pointers shows that the profile object was never replaced, which equal values
    // would not prove.
    EXPECT_EQ(data->userDataPtr(), before);

    auto newer = seasoned(2500);
    // One above the current version is the smallest version that counts as too new.
    newer->version = game::UserData::kCurrentVersion + 1;
    game::DialogueLoad& refused = panel();
    refused.Init("", newer);
    EXPECT_EQ(refused.goldText->text, "") << "a newer profile is not shown";
    refused.ButtonActSelect(0);
    frames(1);
    EXPECT_EQ(data->userDataPtr(), before);
    // Exactly one toast is expected for the whole test, so answering no earlier raised none.
    EXPECT_EQ(toasts(), std::vector<std::string>{text("cloudLoadNO")});
    EXPECT_EQ(controller->ActiveStateName(), "title");
}

}  // namespace
}  // namespace savetest
