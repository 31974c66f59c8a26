/*
 * Keeps a bar's gear badges in step with the equipped options. While enabled, the bar listens to
 * OnItemEquipChange and redraws the badges on each change. The derived bar supplies Refresh,
 * called once on enabling, and the mode rule for extra arrows.
 */
#include "game/screens/OptionBadgeBar.h"

#include <array>

#include "engine/reflect/TypeBuilder.h"
#include "game/match/DataClass.h"
#include "game/shop/ItemOptSlot.h"

namespace game {

void OptionBadgeBar::onEnable() {
    data_ = DataClass::Instance();
    if (!data_) return;
    data_->gameData.OnItemEquipChange.OnAction({this, &OptionBadgeBar::UpdateOptionSlot});
    Refresh();
}

void OptionBadgeBar::onDisable() {
    // Unsubscribes from the object remembered in onEnable, not from whatever DataClass::Instance
    // returns by now.
    if (data_) data_->gameData.OnItemEquipChange.removeOnAction({this, &OptionBadgeBar::UpdateOptionSlot});
    data_ = nullptr;
}

void OptionBadgeBar::UpdateOptionSlot() {
    static constexpr std::array kOrder{ItemOptionType::BullsShot, ItemOptionType::WindDecrease,
                                       ItemOptionType::ShakeDecrease, ItemOptionType::ExtendArrow,
                                       ItemOptionType::AimTimeExtend};
    DataClass* data = DataClass::Instance();
    if (!data) return;
    const GameData& match = data->gameData;
    // The position in the list picks the option: optionSlot[1] gets WindDecrease. A list shorter
    // than kOrder just shows fewer badges.
    for (std::size_t i = 0; i < kOrder.size() && i < optionSlot.size(); ++i) {
        ItemOptSlot* slot = optionSlot[i].get();
        if (!slot) continue;
        const ItemOptionData* option = match.GetFinalOption(kOrder[i]);
        if (option && option->amount.get() == 0) option = nullptr;
        // Applied after the lookup, so the mode hides the badge even when the gear does give
        // arrows.
        if (kOrder[i] == ItemOptionType::ExtendArrow && HidesExtraArrows(match.gameMode)) option = nullptr;
        slot->Init(option);
    }
}

void describe(eng::TypeBuilder<OptionBadgeBar>& t) {
    t.name("OptionBadgeBar");
    t.field("optionSlot", &OptionBadgeBar::optionSlot);
    t.method("UpdateOptionSlot", &OptionBadgeBar::UpdateOptionSlot);
    t.method("Refresh", &OptionBadgeBar::Refresh);
}

}  // namespace game
