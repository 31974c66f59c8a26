// Toggles and radio toggles open what is closed and close what is open (a radio then closes
// the siblings); both act when they are enabled and disabled. Link buttons hand the address of
// the current language, or the first entry's, to the system opener.

#include <nlohmann/json.hpp>

#include "WidgetFixture.h"
#include "engine/scene/Template.h"
#include "engine/ui/SystemUrl.h"
#include "game/content/Localization.h"
#include "game/ui/VelaButtonToOpenURL.h"
#include "game/ui/VelaButtonToToggle.h"

namespace ui_test {
namespace {

using eng::GameObject;

// Taps buttons on a canvas and compares what reached the other side: the Startup and Quit calls
// recorded by the panels, or the addresses handed to the opener. Toggles decide by whether the
// target is open at the moment of the tap, while their enable and disable options act whatever its
// state. takeCalls both returns and drops the recorded lines, so it is called after the setup to
// leave only the effects of the step under test. The link tests pick the address at the tap from
// the language current then.
class Toggles : public Widgets {};

TEST_F(Toggles, ARadioOpensItsPanelAndClosesTheSiblingsButClosingLeavesThemAlone) {
    auto& shop = panel("shop", false);
    auto& room = panel("room");
    auto& ranks = panel("ranks");
    // The ranks panel is left out of the registry because the button gets it as an object; shop
    // and room are found by name.
    registry({&shop.gameObject(), &room.gameObject()});
    auto& radio = button<game::VelaButtonToRadioToggle>("ShopTab");
    radio.toggleObjectName = "shop";
    radio.arg = "bows";
    radio.siblingToggleObjName = {"room"};
    radio.siblingToggleObj.emplace_back(&ranks.gameObject());
    takeCalls();

    tap();
    // The order is part of the check: the button's own panel opens first, with the argument, then
    // the sibling given by name closes, then the one given as an object.
    EXPECT_EQ(takeCalls(), (Lines{"shop.Startup \"bows\"", "room.Quit", "ranks.Quit"}));
    EXPECT_TRUE(shop.gameObject().activeSelf());
    EXPECT_FALSE(room.gameObject().activeSelf());

    // Reopened directly, so that a second tap that wrongly closed the siblings would show up as an
    // extra "room.Quit".
    room.gameObject().SetActive(true);
    tap();
    EXPECT_EQ(takeCalls(), (Lines{"shop.Quit"})) << "an open panel is closed, siblings left alone";
    EXPECT_TRUE(room.gameObject().activeSelf());
}

TEST_F(Toggles, APlainToggleFlipsTheNamedAndTheGivenObject) {
    auto& named = panel("named");
    auto& given = panel("given", false);
    registry({&named.gameObject()});
    auto& toggle = button<game::VelaButtonToToggleObject>("Toggle");
    toggle.toggleObjectName = "named";
    toggle.toggelObject = &given.gameObject();
    takeCalls();
    tap();
    // Each target flips from its own state: the open one closes and the closed one opens in the
    // same tap, the named one first.
    EXPECT_EQ(takeCalls(), (Lines{"named.Quit", "given.Startup"}));
    tap();
    EXPECT_EQ(takeCalls(), (Lines{"named.Startup", "given.Quit"}));
}

TEST_F(Toggles, EnablingAndDisablingTheButtonOpensOrClosesItsObjects) {
    struct Case {
        bool enableTogether, startAndDisable, disableTogether;
        Lines onEnable, onDisable;
    };
    // The panel starts open in each case, so the Startup in the first one is no flip:
    // enableTogether opens regardless. The third case sets all three flags and shows that
    // enableTogether wins over startAndDisable, since only Startup is recorded on enabling.
    const Case cases[] = {
        {true, false, false, {"p.Startup \"x\""}, {}},
        {false, true, false, {"p.Quit"}, {}},
        {true, true, true, {"p.Startup \"x\""}, {"p.Quit"}},
        {false, false, true, {}, {"p.Quit"}},
    };
    for (const Case& c : cases) {
        auto& p = panel("p");
        auto& o = GameObject::Create("Toggle", canvas->transform());
        // The button is built inactive so that its enable step runs only once the flags and the
        // target are set.
        o.SetActive(false);
        o.AddComponent<eng::Button>();
        auto& toggle = o.AddComponent<game::VelaButtonToToggleObject>();
        toggle.toggelObject = &p.gameObject();
        toggle.arg = "x";
        toggle.enableTogether = c.enableTogether;
        toggle.startAndDisable = c.startAndDisable;
        toggle.disableTogether = c.disableTogether;
        takeCalls();
        o.SetActive(true);
        SCOPED_TRACE(testing::Message() << c.enableTogether << c.startAndDisable << c.disableTogether);
        EXPECT_EQ(takeCalls(), c.onEnable);
        o.SetActive(false);
        EXPECT_EQ(takeCalls(), c.onDisable);
        // The next case builds its own panel and button under the same names, so these are
        // destroyed and a frame is run first.
        eng::Destroy(o);
        eng::Destroy(p.gameObject());
        frames(1);
    }
}

class Links : public Widgets {
protected:
    Links() {
        // Replaces the system opener with one that only records, so no browser is started by the
        // tests.
        eng::setUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    ~Links() override {
        // The opener captures this fixture, so it has to be removed before the fixture is gone.
        eng::setUrlOpener(nullptr);
        game::Localization::shared().setLanguage(game::Localization::kEnglish);
    }
    Lines opened;
};

TEST_F(Links, TheLocalLinkOpensTheCurrentLanguagesAddressOrTheFirst) {
    auto& link = button<game::VelaButtonToOpenURLToLocal>("Link");
    link.urlLocal = {{"english", "https://example.com/en", ""},
                     {"korean", "https://example.com/ko", ""},
                     {"japanese", "https://example.com/ja", ""}};
    struct Case {
        const char* language;
        const char* url;
    };
    const Case cases[] = {
        {"korean", "https://example.com/ko"},
        {"japanese", "https://example.com/ja"},
        {"chinese", "https://example.com/en"},  // no entry of its own: the first
    };
    for (const Case& c : cases) {
        game::Localization::shared().setLanguage(c.language);
        tap();
        SCOPED_TRACE(c.language);
        // Stops the test here if nothing was opened, as back() on an empty vector is undefined.
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), c.url);
    }
    EXPECT_EQ(opened.size(), 3u);
    // The language is still the one without an entry, and now there is no first entry to fall back
    // on either.
    link.urlLocal.clear();
    tap();
    EXPECT_EQ(opened.size(), 3u) << "no entries, nothing opened";
}

TEST_F(Links, ThePlainLinkOpensOnlyWebAddresses) {
    auto& link = button<game::VelaButtonToOpenURL>("Link");
    link.url = "https://example.com/privacy";
    tap();
    // A scheme other than the web's is refused and logged; the address with a space further down
    // is refused too. Only the first of the three taps reaches the opener.
    link.url = "file:///etc/passwd";
    tap();
    link.url = "https://example.com/a b";
    tap();
    EXPECT_EQ(opened, (Lines{"https://example.com/privacy"}));
    EXPECT_TRUE(log.saw("file:///etc/passwd"));
}

// As a screen's template writes it: the entries as lists of their fields, the button beside.
TEST_F(Links, ALinkButtonFromATemplateOpensItsEntry) {
    // Each row lists an entry's fields in order, the language first and the address second.
    const auto tree = nlohmann::json::parse(R"({
        "name": "Link",
        "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [100, 60]}},
            {"type": "UIImage"},
            {"type": "Button"},
            {"type": "VelaButtonToOpenURLToLocal",
             "fields": {"urlLocal": [["english", "https://example.com/en", ""], ["korean", "https://example.com/ko", ""]]}}
        ]})");
    eng::Template::fromJson(tree, "link").Instantiate(&canvas->transform());
    // The language changes after the button was built, which shows that the entry is not fixed at
    // instantiation.
    game::Localization::shared().setLanguage("korean");
    tap();
    EXPECT_EQ(opened, (Lines{"https://example.com/ko"}));
    // An entry of the wrong shape fails the build, naming the field.
    auto bad = tree;
    // Index 3 is the link component. Only this value differs from the tree that was just built
    // successfully, so the throw must come from it.
    bad["components"][3]["fields"]["urlLocal"] = {{"english", 3}};
    EXPECT_ANY_THROW(eng::Template::fromJson(bad, "bad link").Instantiate());
}

}  // namespace
}  // namespace ui_test
