// The zoom-scope offer and the arrow-camera switch, pressed as the match's buttons would.

#include <memory>

#include "CameraFixture.h"
#include "engine/scene/Find.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "game/content/Localization.h"
#include "game/profile/SettingData.h"
#include "game/profile/UserData.h"
#include "game/resources/TemplateProvider.h"
#include "game/shooting/InGameCamOption.h"
#include "game/shooting/ZoomInGame.h"
#include "game/ui/Dialogue.h"
#include "game/ui/DialogueTypes.h"
#include "game/ui/VelaTab.h"

namespace {

using game::VelaGameMode;

// Remembers the prices shown.
struct PriceBoard : game::WidgetHost {
    void SetText(eng::GameObject&, const std::string&) override {}
    void SetButton(eng::GameObject&, bool, const std::string&) override {}
    void ShowCost(eng::GameObject& where, const game::VelaCost& cost) override {
        shownOn = &where;
        shown = cost;
    }
    eng::GameObject* shownOn = nullptr;
    game::VelaCost shown;
};

// The base fixture has built the field, the cameras and a placed target before this constructor
// body runs; the body adds what the buttons need, namely a widget host, texts, a dialogue template
// with its anchor and a settings store held in memory. The tests then press a button method and
// read the result from the cameras, the game data, the selectors and the dialogue title.
class CameraButtons : public shooting_test::CameraTest {
protected:
    CameraButtons() {
        game::WidgetHost::install(&prices);
        eng::registerUiTypes();
        game::registerDialogueTypes();
        game::Localization::loadShared();
        game::Localization::shared().setLanguage(game::Localization::kEnglish);
        // A provider of the managers' scene takes over the field's, with the dialogue as well.
        auto& holder = eng::GameObject::Create("templates", eng::GameObject::Find("start")->transform());
        // The template list is filled while the holder is inactive, so the provider becomes active
        // with its list complete.
        holder.SetActive(false);
        holder.AddComponent<game::TemplateProvider>().templateObject = {
            "templates/shooting/hitPtc.json", "templates/shooting/hitPtc2.json", "templates/ui/dlg.json"};
        holder.SetActive(true);
        eng::GameObject::Create("UIAnchor").setTag(game::Dialogue::kAnchorTag);
        game::SettingData::UseStore(std::make_unique<eng::MemoryKeyValueStore>());
    }
    // Both hooks are static and outlast the test. The host points at `prices`, a member of this
    // fixture, so it is taken out here, before that member is destroyed.
    ~CameraButtons() override {
        game::SettingData::UseStore(nullptr);
        game::WidgetHost::install(nullptr);
    }

    // A selector of two entries.
    game::VelaTabSelect& tabOfTwo(const std::string& name) {
        auto& tab = eng::GameObject::Create(name).AddComponent<game::VelaTabSelect>();
        for (int i = 0; i < 2; ++i)
            tab.tabs.emplace_back(&eng::GameObject::Create(name + std::to_string(i), tab.transform()));
        return tab;
    }
    // Tells which entry is active: 0 or 1 when exactly one is, -2 when both are and -1 when
    // neither is. A doubled or hidden selection therefore cannot pass for a valid index.
    int selected(game::VelaTabSelect& tab) {
        const bool a = tab.tabs[0]->activeSelf(), b = tab.tabs[1]->activeSelf();
        return a && !b ? 0 : b && !a ? 1 : a ? -2 : -1;
    }
    // The mode is set before the panel exists, because the panel picks its entry by mode when it
    // becomes active: 0 for arrows, 1 for coins. The three references are likewise filled in while
    // it is inactive.
    game::ZoomInGame& offer(VelaGameMode mode) {
        g->gameMode = mode;
        auto& panel = eng::GameObject::Create("zoomIn");
        panel.SetActive(false);
        auto& zoom = panel.AddComponent<game::ZoomInGame>();
        zoom.btnTab = &tabOfTwo("pay");
        zoom.creditObj = &eng::GameObject::Create("credit");
        zoom.zoomCost = &eng::GameObject::Create("price");
        panel.SetActive(true);
        return zoom;
    }

    PriceBoard prices;
    // The refusal dialogue on screen, with its title; empty when none opened.
    std::string dialogueTitle() {
        run(0.02f);
        auto* d = eng::FindObjectOfType<game::Dialogue>();
        return d && d->titleText ? d->titleText->text : "";
    }
};

TEST_F(CameraButtons, TheScopeCostsTwoArrowsInSingleAndHuntingAndNeedsThreeLeft) {
    for (VelaGameMode mode : {VelaGameMode::single, VelaGameMode::hunting}) {
        cams.CamNormal();
        game::ZoomInGame& zoom = offer(mode);
        EXPECT_EQ(selected(*static_cast<game::VelaTabSelect*>(zoom.btnTab.get())), 0);
        EXPECT_FALSE(zoom.creditObj->activeSelf());
        g->PlayerRemainArrow(3);
        ASSERT_EQ(state(), "waitForAim");
        zoom.ButtonAct_ZoomInSingle();
        EXPECT_EQ(state(), "backed") << "the offer is done";
        EXPECT_EQ(g->PlayerRemainArrow(), 1);
        EXPECT_TRUE(cams.isZoomInMode);
        EXPECT_FLOAT_EQ(cams.targetFOV, 30 * game::CamControl::DistanceFactor());
        EXPECT_EQ(dialogueTitle(), "");

        // Clears the zoom just bought; otherwise the later check that a refused offer does not
        // zoom would fail.
        cams.CamNormal();
        // Two is the boundary: it equals the price but would leave no arrow to shoot. Three arrows
        // pass, as 3 - 2 = 1 still remains.
        g->PlayerRemainArrow(2);
        zoom.ButtonAct_ZoomInSingle();
        EXPECT_EQ(g->PlayerRemainArrow(), 2) << "nothing taken";
        EXPECT_EQ(state(), "backed") << "no second BACK";
        EXPECT_FALSE(cams.isZoomInMode);
        EXPECT_EQ(dialogueTitle(), game::Localization::shared().get("notEnoughArrow"));
        // The refusal and the panel go before the next mode is tried, since the first dialogue
        // check there expects an empty title.
        eng::Destroy(eng::FindObjectOfType<game::Dialogue>()->gameObject());
        eng::Destroy(&zoom.gameObject());
        eng::StateMachineComponent::sendEvent("storyboard", "BACK");  // the next aim
        run(0.02f);
    }
}

TEST_F(CameraButtons, InDuelsTheScopeCostsCoinsAndAShortPurseTakesNothing) {
    game::ZoomInGame& zoom = offer(VelaGameMode::dual);
    EXPECT_EQ(selected(*static_cast<game::VelaTabSelect*>(zoom.btnTab.get())), 1);
    EXPECT_TRUE(zoom.creditObj->activeSelf());
    const game::VelaCost price = data->appData.zoomScopeCost;
    EXPECT_EQ(prices.shownOn, zoom.zoomCost.get());
    EXPECT_EQ(prices.shown.amount, price.amount);
    ASSERT_EQ(price.type, game::VelaCostType::gold);
    ASSERT_GT(price.amount, 0);
    game::UserData& profile = *data->userData();
    // One purchase takes the purse from price + 5 down to 5. The second press is refused as long
    // as the price is above those 5 coins.
    profile.CoinNum(price.amount + 5);
    // A single arrow would be too few for the arrow price, so the purchase shows that duels do not
    // look at arrows.
    g->PlayerRemainArrow(1);
    zoom.ButtonAct_ZoomInDuel();
    EXPECT_EQ(profile.CoinNum(), 5);
    EXPECT_EQ(g->PlayerRemainArrow(), 1) << "arrows are not the price here";
    EXPECT_TRUE(cams.isZoomInMode);

    cams.CamNormal();
    zoom.ButtonAct_ZoomInDuel();
    EXPECT_EQ(profile.CoinNum(), 5);
    EXPECT_FALSE(cams.isZoomInMode);
    EXPECT_EQ(dialogueTitle(), game::Localization::shared().get("notEnoughCoin"));
}

TEST_F(CameraButtons, TheArrowCameraSwitchFlipsAndSavesTheSettingAndHidesInBonusRounds) {
    auto& settings = eng::GameObject::Create("settings", eng::GameObject::Find("start")->transform()).AddComponent<game::SettingData>();
    std::string changed;
    // The closure writes into the local `changed` by reference, so no setting may change once the
    // test body has ended.
    settings.OnSettingChange.OnAction(game::VelaCallback<std::string>::closure([&](std::string s) { changed = s; }));
    game::VelaTabSelect& tab = tabOfTwo("camera switch");
    auto& holder = eng::GameObject::Create("switch");
    holder.SetActive(false);
    auto& option = holder.AddComponent<game::InGameCamOption>();
    option.camOpTab = &tab;
    holder.SetActive(true);
    EXPECT_EQ(selected(tab), 0);

    option.ButtonAct_Toggle();
    EXPECT_EQ(settings.flyAnimDisplay, 0);
    // The fallback is 1, so reading 0 proves that the key was really stored.
    EXPECT_EQ(game::SettingData::Store().getInt("flyAnimDisplay", 1), 0) << "saved";
    EXPECT_EQ(changed, "flyAnimDisplay");
    EXPECT_EQ(selected(tab), 1);
    option.ButtonAct_Toggle();
    EXPECT_EQ(settings.flyAnimDisplay, 1);
    EXPECT_EQ(selected(tab), 0);

    chooseSingle(0, 4);  // every fifth round is a bonus round
    ASSERT_TRUE(g->IsBonusRound());
    option.UpdateUI();
    EXPECT_EQ(selected(tab), -1);
}

}  // namespace
