#include "game/screens/MenuRules.h"

#include <array>

#include "engine/base/Log.h"
#include "game/match/GameData.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/shop/ItemOptSlot.h"

namespace game::menus {

std::string PausePanelName(VelaGameMode mode, bool bonusRound) {
    switch (mode) {
        case VelaGameMode::single: return bonusRound ? "pauseBonus" : "pauseSingle";
        case VelaGameMode::hunting: return bonusRound ? "pauseBonus" : "pauseHunting";
        case VelaGameMode::dual: return "pauseDuel";
        default: return "";
    }
}

void ShowPanel(const std::string& name) {
    SceneObjectProvider* objects = SceneObjectProvider::Instance();
    if (!objects) {
        eng::log::warning("no named-object registry to show \"" + name + "\"");
        return;
    }
    objects->StartupObject(name);
}

void ShowOptionBadges(const GameData& match, const std::vector<eng::Ref<ItemOptSlot>>& slots, bool noExtendArrow) {
    static constexpr std::array kOrder{ItemOptionType::BullsShot, ItemOptionType::WindDecrease,
                                       ItemOptionType::ShakeDecrease, ItemOptionType::ExtendArrow,
                                       ItemOptionType::AimTimeExtend};
    for (std::size_t i = 0; i < kOrder.size() && i < slots.size(); ++i) {
        ItemOptSlot* slot = slots[i].get();
        if (!slot) continue;
        const ItemOptionData* option = match.GetFinalOption(kOrder[i]);
        if (option && option->amount.get() == 0) option = nullptr;
        if (kOrder[i] == ItemOptionType::ExtendArrow && noExtendArrow) option = nullptr;
        slot->Init(option);
    }
}

}  // namespace game::menus
