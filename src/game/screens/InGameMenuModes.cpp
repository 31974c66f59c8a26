#include "game/screens/InGameMenuModes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/match/DataClass.h"
#include "game/screens/MenuRules.h"
#include "game/shop/ItemOptSlot.h"

namespace game {

void InGameMenuEliteTargetUI::onEnable() {
    data_ = DataClass::Instance();
    if (!data_) return;
    data_->gameData.OnItemEquipChange.OnAction({this, &InGameMenuEliteTargetUI::UpdateOptionSlot});
    UpdateOptionSlot();
}

void InGameMenuEliteTargetUI::onDisable() {
    if (data_) data_->gameData.OnItemEquipChange.removeOnAction({this, &InGameMenuEliteTargetUI::UpdateOptionSlot});
    data_ = nullptr;
}

void InGameMenuEliteTargetUI::UpdateOptionSlot() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    // Only single and hunting rounds count their arrows.
    const VelaGameMode mode = data->gameData.gameMode;
    const bool noExtendArrow = mode == VelaGameMode::dual || mode == VelaGameMode::friend_ || mode == VelaGameMode::elite;
    menus::ShowOptionBadges(data->gameData, optionSlot, noExtendArrow);
}

void InGameMenuEliteTargetUI::BackEvent() { menus::ShowPanel("pauseEliteTarget"); }

void InGameMenuFriendUI::BackEvent() { menus::ShowPanel("pauseFriend"); }

void describe(eng::TypeBuilder<InGameMenuEliteTargetUI>& t) {
    t.name("InGameMenuEliteTargetUI");
    t.field("optionSlot", &InGameMenuEliteTargetUI::optionSlot);
    t.method("Refresh", &InGameMenuEliteTargetUI::Refresh);
    t.method("UpdateOptionSlot", &InGameMenuEliteTargetUI::UpdateOptionSlot);
    t.method("BackEvent", &InGameMenuEliteTargetUI::BackEvent);
}

void describe(eng::TypeBuilder<InGameMenuFriendUI>& t) {
    t.name("InGameMenuFriendUI");
    t.method("BackEvent", &InGameMenuFriendUI::BackEvent);
}

}  // namespace game
