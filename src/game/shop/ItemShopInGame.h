#pragma once
// The in-match item shop: a small panel, open while the match is paused, with fixed slots of
// arrows that it buys or switches to on the spot. Switching away from a one-round or one-shot
// arrow uses it up, so the player is asked first. The profile is saved at the round's end.

#include <vector>

#include "engine/reflect/Object.h"
#include "game/ui/VelaAnimateClose.h"

namespace game {

class ItemSlotInGame;

class ItemShopInGame : public VelaAnimateClose {
public:
    std::vector<eng::Ref<ItemSlotInGame>> itemSlot;

    void SelectSlot(ItemSlotInGame* slot);
    // selectNum is a dialogue answer: 0 yes, anything else does nothing.
    void ActionItemSelect(ItemSlotInGame* slot, int selectNum);
    void ItemBuy(ItemSlotInGame* slot, int selectNum);
    void UpdateAllSlots();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // What follows any change of the arrow: options, models, the display, back to the shot.
    void arrowChanged();
};

void describe(eng::TypeBuilder<ItemShopInGame>& t);

}  // namespace game
