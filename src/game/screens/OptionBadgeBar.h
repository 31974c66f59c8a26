#pragma once
// The part every match bar with gear badges shares: five ItemOptSlot badges in the order
// BullsShot, WindDecrease, ShakeDecrease, ExtendArrow, AimTimeExtend, each showing the match's
// option of its kind or hiding for none or an amount of 0, redrawn whenever the gear changes
// while the bar is enabled. Each bar says in which modes extra arrows do not count.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/core/VelaGameMode.h"

namespace game {

class DataClass;
class ItemOptSlot;

class OptionBadgeBar : public eng::Component {
public:
    std::vector<eng::Ref<ItemOptSlot>> optionSlot;

    void UpdateOptionSlot();
    // Redraws the whole bar; called when it is enabled.
    virtual void Refresh() = 0;

protected:
    // Whether the ExtendArrow badge stays hidden in this mode.
    virtual bool HidesExtraArrows(VelaGameMode mode) const = 0;
    void onEnable() override;
    void onDisable() override;

private:
    eng::Ref<DataClass> data_;  // the singleton subscribed to while enabled
};

void describe(eng::TypeBuilder<OptionBadgeBar>& t);

}  // namespace game
