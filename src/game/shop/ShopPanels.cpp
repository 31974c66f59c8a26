/*
 * Sets small panels from the sale rate, the match data and the match host. SalePopup reads its
 * value once at start, BonusInfo and BonusShopBtn at each enabling; none of them follows later
 * changes, so newer values appear only when a panel is enabled again. ShopFreeSlot differs: it
 * reads nothing itself and waits for a call of its registered OnConnection.
 */
#include "game/shop/ShopPanels.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/VelaConst.h"
#include "game/match/DataClass.h"
#include "game/shop/ShopHosts.h"
#include "game/shop/ShopParts.h"

namespace game {

void SalePopup::onStart() {
    // Without a data singleton the rate is 0, so the objects are hidden just as when no sale runs.
    const bool sale = shopparts::saleRate() > 0;
    for (const auto& object : saleObj)
        ShowObject(object, sale);
}

void BonusInfo::onEnable() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    SetLabel(bonusPerPilesText,
                       std::to_string(VelaConst::GetBonusCoinPerPiles(data->gameData.GetCurrentRoundClearCount())));
}

void BonusShopBtn::onEnable() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    const ShopMatchHost* match = ShopMatchHost::current();
    // A missing match host counts as not zoomed in, so the zoom button shows.
    ShowObject(zoomBtn, !(match && match->IsZoomIn()));
    ShowObject(scoreBonusBtn,
                         data->gameData.gameMode == VelaGameMode::dual && !data->gameData.playerData.isBonusStarted);
}

void ShopFreeSlot::OnConnection(bool connected) {
    // This only ever unlocks the button: a failed check leaves it as it was, so it has to start
    // out not interactable for the check to matter.
    if (connected && freeGoldButton) freeGoldButton->setInteractable(true);
}

void describe(eng::TypeBuilder<SalePopup>& t) {
    t.name("SalePopup");
    t.field("saleObj", &SalePopup::saleObj);
}

void describe(eng::TypeBuilder<BonusInfo>& t) {
    t.name("BonusInfo").base<VelaAnimateClose>();
    t.field("bonusPerPilesText", &BonusInfo::bonusPerPilesText);
}

void describe(eng::TypeBuilder<BonusShopBtn>& t) {
    t.name("BonusShopBtn");
    t.field("shopBtn", &BonusShopBtn::shopBtn);
    t.field("zoomBtn", &BonusShopBtn::zoomBtn);
    t.field("scoreBonusBtn", &BonusShopBtn::scoreBonusBtn);
}

void describe(eng::TypeBuilder<ShopFreeSlot>& t) {
    t.name("ShopFreeSlot");
    t.field("activator", &ShopFreeSlot::activator);
    t.field("freeGoldButton", &ShopFreeSlot::freeGoldButton);
    t.method("OnConnection", &ShopFreeSlot::OnConnection);
}

}  // namespace game
