#pragma once
// The match bars of the elite and friend games: the elite bar shows the gear's option badges;
// the back key on either opens that game's own pause panel.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/screens/OptionBadgeBar.h"

namespace game {

class InGameMenuEliteTargetUI : public OptionBadgeBar {
public:
    void Refresh() override { UpdateOptionSlot(); }
    void BackEvent();

protected:
    // Only single and hunting rounds count extra arrows.
    bool HidesExtraArrows(VelaGameMode mode) const override {
        return mode == VelaGameMode::dual || mode == VelaGameMode::friend_ || mode == VelaGameMode::elite;
    }
};

class InGameMenuFriendUI : public eng::Component {
public:
    void BackEvent();
};

void describe(eng::TypeBuilder<InGameMenuEliteTargetUI>& t);
void describe(eng::TypeBuilder<InGameMenuFriendUI>& t);

}  // namespace game
