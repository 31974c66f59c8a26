/*
 * Enabling the panel shows the price and picks the payment tab from the game mode. The two button
 * methods, registered by name, each settle their own payment first and meet in zoomAndGoBack, so a
 * refusal takes nothing, leaves the camera alone and sends no event.
 */
#include "game/shooting/ZoomInGame.h"

#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/content/Localization.h"
#include "game/profile/AttendanceHosts.h"
#include "game/profile/UserData.h"
#include "game/shooting/CamControl.h"
#include "game/shooting/FieldNames.h"
#include "game/shooting/MatchLink.h"
#include "game/ui/Dialogue.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {

// The title and message are localization keys looked up here, while the icon name goes through as
// given.
void refuse(const char* title, const char* icon, const char* message) {
    const Localization& loc = Localization::shared();
    Dialogue::Pop(loc.get(title), icon, loc.get(message), "", loc.get("ok"), nullptr);
}

}  // namespace

void ZoomInGame::onEnable() {
    VelaAnimateClose::onEnable();
    DataClass* data = DataClass::Instance();
    if (!data) return;
    // This is the same value ButtonAct_ZoomInDuel charges, so the price shown and the price paid
    // agree.
    if (WidgetHost* widgets = WidgetHost::current(); widgets && zoomCost)
        widgets->ShowCost(*zoomCost, data->appData.zoomScopeCost);
    const VelaGameMode mode = data->gameData.gameMode;
    const bool byArrows = mode == VelaGameMode::single || mode == VelaGameMode::hunting;
    // In other modes the tab and the credit object stay as they were.
    if (!byArrows && mode != VelaGameMode::dual) return;
    if (eng::GameObject* credit = creditObj.get()) credit->SetActive(!byArrows);
    if (VelaTab* tab = btnTab.get()) tab->TabSelect(byArrows ? 0 : 1);
}

void ZoomInGame::zoomAndGoBack() {
    // BACK is sent even when there is no camera director, so the shot-cycle machine is not left
    // waiting for it.
    if (CamControl* director = CamControl::Instance()) director->ZoominCam();
    eng::StateMachineComponent::sendEvent(kStoryboard, "BACK");
}

void ZoomInGame::ButtonAct_ZoomInSingle() {
    GameData& g = MatchData();
    // One arrow must be left to shoot after paying: 3 leaves 1, while 2 would leave none and is
    // refused.
    if (g.PlayerRemainArrow() < kArrowsNeeded) {
        refuse("notEnoughArrow", "icon-arrow01", "notEnoughArrowDesc");
        return;
    }
    g.PlayerRemainArrow(g.PlayerRemainArrow() - kArrowPrice);
    zoomAndGoBack();
}

void ZoomInGame::ButtonAct_ZoomInDuel() {
    DataClass* data = DataClass::Instance();
    UserData* profile = data ? data->userData() : nullptr;
    // ConsumeCost tests and charges in one call, so nothing further is deducted below. A missing
    // profile gets the same refusal.
    if (!profile || !profile->ConsumeCost(data->appData.zoomScopeCost)) {
        refuse("notEnoughCoin", "", "notEnoughCoinDesc");
        return;
    }
    zoomAndGoBack();
}

void describe(eng::TypeBuilder<ZoomInGame>& t) {
    t.name("ZoomInGame").base<VelaAnimateClose>();
    t.field("btnTab", &ZoomInGame::btnTab);
    t.field("creditObj", &ZoomInGame::creditObj);
    t.field("zoomCost", &ZoomInGame::zoomCost);
    t.method("ButtonAct_ZoomInSingle", &ZoomInGame::ButtonAct_ZoomInSingle);
    t.method("ButtonAct_ZoomInDuel", &ZoomInGame::ButtonAct_ZoomInDuel);
}

}  // namespace game
