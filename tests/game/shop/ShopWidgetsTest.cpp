// The shops' small widgets and panels: the cost display's forms, the option line (hidden for
// no option, the wind left on an in-match line, redrawn on a language change), the sale
// banner, the pile bonus, and which in-match shop buttons show.

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/shop/ItemOptSlot.h"
#include "game/shop/ShopHosts.h"
#include "game/shop/ShopPanels.h"
#include "engine/store/LogCapture.h"
#include "game/shop/UiWidgetHost.h"
#include "game/shop/VelaCostControl.h"
#include "game/ui/DialogueCost.h"

namespace shop_test {
namespace {

using game::VelaCost;
using game::VelaCostType;

class ShopWidgetsTest : public Shop {
protected:
    // Adds the widget last, after the rectangle and the active state. With active false the caller
    // can fill in the widget's fields and then enable it, which matters for widgets that read them
    // on enabling.
    template <typename T>
    T& make(const std::string& name, bool active = true) {
        auto& o = eng::GameObject::Create(name, canvas->transform());
        o.AddComponent<eng::RectTransform>();
        o.SetActive(active);
        return o.AddComponent<T>();
    }
    // The name Text is also what the log check in the widget host test expects to find.
    eng::Text& labelUnder(eng::Component& owner) {
        auto& o = eng::GameObject::Create("Text", owner.transform());
        o.AddComponent<eng::RectTransform>();
        return o.AddComponent<eng::Text>();
    }
    eng::UIImage& imageUnder(eng::Component& owner) {
        auto& o = eng::GameObject::Create("Icon", owner.transform());
        o.AddComponent<eng::RectTransform>();
        return o.AddComponent<eng::UIImage>();
    }
};

TEST_F(ShopWidgetsTest, CostDisplayForms) {
    auto& cost = make<game::VelaCostControl>("Cost");
    cost.amountText = &labelUnder(cost);
    cost.costType = &imageUnder(cost);
    struct Case {
        VelaCost value;
        int shortingLimit;
        const char* text;
        bool icon;
    };
    // A limit of 0 turns shortening off. With 1000, 1500 becomes 1.5K while 30, below the limit,
    // stays whole. A free item has no text and an unavailable one a dash, and both hide the
    // currency icon.
    const Case cases[] = {
        {VelaCost(VelaCostType::gold, 1500), 0, "1,500", true},
        {VelaCost(VelaCostType::gold, 1500), 1000, "1.5K", true},
        {VelaCost(VelaCostType::dia, 30), 1000, "30", true},
        {VelaCost(VelaCostType::free, 0), 0, "", false},
        {VelaCost(VelaCostType::notAvailable, 0), 0, "-", false},
    };
    // One display serves all the cases, so the last two also prove that the icon and text left by
    // an earlier price are cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        cost.shortingLimit = c.shortingLimit;
        cost.Cost(c.value);
        EXPECT_EQ(cost.amountText->text, c.text);
        EXPECT_EQ(cost.costType->gameObject().activeSelf(), c.icon);
        // The getter returns the amount as set: 1500 even where the text says 1.5K.
        EXPECT_EQ(cost.Cost().amount.get(), c.value.amount.get());
    }
}

TEST_F(ShopWidgetsTest, OptionLineHidesForNoneAndShowsTheWindLeftInAMatch) {
    auto& line = make<game::ItemOptSlot>("Line");
    line.optText = &labelUnder(line);
    line.optIcon = &imageUnder(line);
    // A null option and a default one must both hide the line.
    line.Init(nullptr);
    EXPECT_FALSE(line.gameObject().activeSelf());
    const game::ItemOptionData none;
    line.Init(&none);
    EXPECT_FALSE(line.gameObject().activeSelf());

    const game::ItemOptionData wind(game::ItemOptionType::WindDecrease, 3);
    // The line was hidden by the two calls before, so this also checks that a real option brings
    // it back.
    line.Init(&wind);
    EXPECT_TRUE(line.gameObject().activeSelf());
    EXPECT_EQ(line.optText->text, wind.GetOptString());
    EXPECT_TRUE(line.optIcon->gameObject().activeSelf());

    // Only a line marked as in-match adds the wind that is left; the same option above showed its
    // plain text.
    line.isInGameSlot = true;
    const struct {
        float strength;
        const char* left;
    } winds[] = {{-7.5f, "4.5"}, {2, "0"}, {3, "0"}, {110, "100"}};
    for (const auto& w : winds) {
        SCOPED_TRACE(w.left);
        // Set before Init, which reads the wind when it writes the text.
        data->gameData.currentWindStrength = w.strength;
        line.Init(&wind);
        EXPECT_EQ(line.optText->text, wind.GetOptString() + " =<color=red>" + w.left + "</color>");
    }

    // A language change redraws it.
    line.optText->text = "stale";
    game::Localization::shared().setLanguage(game::Localization::kEnglish);
    EXPECT_NE(line.optText->text, "stale");
}

TEST_F(ShopWidgetsTest, SaleBannerShowsOnlyDuringASale) {
    for (float rate : {0.3f, 0.0f}) {
        SCOPED_TRACE(rate);
        data->appData.dcRate = rate;
        // Starts inactive so the rate and the ribbon are set by the time the banner is enabled.
        // Each rate gets a new banner, so nothing carries over from the turn before.
        auto& banner = make<game::SalePopup>("Sale", false);
        auto& ribbon = eng::GameObject::Create("Ribbon");
        banner.saleObj = {&ribbon};
        banner.gameObject().SetActive(true);
        frames(1);
        EXPECT_EQ(ribbon.activeSelf(), rate > 0);
    }
}

TEST_F(ShopWidgetsTest, PileBonusFollowsTheRoundsClears) {
    auto& info = make<game::BonusInfo>("BonusInfo", false);
    // The label is joined before the panel is enabled, because the text is expected right after
    // that, without a frame in between.
    info.bonusPerPilesText = &labelUnder(info);
    info.gameObject().SetActive(true);
    // No round cleared yet: the full payout.
    EXPECT_EQ(info.bonusPerPilesText->text, "10");
}

// Stands in for the match with a zoom flag the test can flip; pausing and resuming do nothing
// here.
class ZoomState : public game::ShopMatchHost {
public:
    void PauseGame() override {}
    void ResumeGame() override {}
    bool IsZoomIn() const override { return zoomed; }
    bool zoomed = false;
};

TEST_F(ShopWidgetsTest, InMatchButtonsFollowTheZoomAndTheDuelBonus) {
    ZoomState zoom;
    game::ShopMatchHost::install(&zoom);
    struct Case {
        bool zoomed;
        game::VelaGameMode mode;
        bool bonusStarted;
        bool zoomShown, bonusShown;
    };
    // The zoom button goes away while zoomed in. The bonus button needs a duel whose bonus has not
    // started: a running bonus hides it in the second case, the single mode in the third.
    const Case cases[] = {
        {false, game::VelaGameMode::dual, false, true, true},
        {true, game::VelaGameMode::dual, true, false, false},
        {false, game::VelaGameMode::single, false, true, false},
    };
    for (const Case& c : cases) {
        zoom.zoomed = c.zoomed;
        data->gameData.gameMode = c.mode;
        data->gameData.playerData.isBonusStarted = c.bonusStarted;
        // New buttons are made for each case and enabled only after the match state is set, since
        // the checks follow at once without a frame.
        auto& buttons = make<game::BonusShopBtn>("Buttons", false);
        buttons.zoomBtn = &eng::GameObject::Create("Zoom");
        buttons.scoreBonusBtn = &eng::GameObject::Create("ScoreBonus");
        buttons.gameObject().SetActive(true);
        EXPECT_EQ(buttons.zoomBtn->activeSelf(), c.zoomShown);
        EXPECT_EQ(buttons.scoreBonusBtn->activeSelf(), c.bonusShown);
    }
    // The host is a local, so it is removed before it goes out of scope. The checks above are all
    // EXPECT, which carry on after a failure, so this line is still reached.
    game::ShopMatchHost::install(nullptr);
}

TEST_F(ShopWidgetsTest, TheWidgetHostDrawsPricesTextsAndButtonsWhileEnabled) {
    auto& host = make<game::UiWidgetHost>("Widgets");
    // No install call is needed: the host makes itself the current one when enabled.
    ASSERT_EQ(game::WidgetHost::current(), &host);

    // A priced question shows its price in its cost display through the host.
    auto& cost = make<game::VelaCostControl>("Cost");
    cost.amountText = &labelUnder(cost);
    cost.costType = &imageUnder(cost);
    auto& question = make<game::DialogueCost>("Buy");
    question.costControl = &cost.gameObject();
    // The question knows only the cost object and draws the price through the current host, so the
    // host must be enabled before this call.
    question.Init("title", "", "message", "yes", "no", VelaCost(VelaCostType::gold, 1200), nullptr);
    EXPECT_EQ(cost.amountText->text, "1,200");

    eng::Text& label = labelUnder(host);
    host.SetText(label.gameObject(), "DAY 3");
    EXPECT_EQ(label.text, "DAY 3");
    auto& button = make<eng::Button>("Claim");
    auto& picture = button.gameObject().AddComponent<eng::UIImage>();
    // One call sets both whether the button can be pressed and its picture.
    host.SetButton(button.gameObject(), false, "builtin/checker");
    EXPECT_FALSE(button.interactable());
    EXPECT_EQ(picture.texture, "builtin/checker");

    // Objects without the widget are logged and left alone.
    testing_store::LogCapture log;
    // The two objects are swapped on purpose: the button has no text and the label no cost
    // display. Each message gives the object's name and then the widget it lacks.
    host.SetText(button.gameObject(), "x");
    host.ShowCost(label.gameObject(), VelaCost(VelaCostType::gold, 1));
    EXPECT_TRUE(log.saw("Claim: no Text"));
    EXPECT_TRUE(log.saw("Text: no VelaCostControl"));

    host.gameObject().SetActive(false);
    // Disabling the host also withdraws it, so later callers find none instead of a sleeping one.
    EXPECT_EQ(game::WidgetHost::current(), nullptr);
}

}  // namespace
}  // namespace shop_test
