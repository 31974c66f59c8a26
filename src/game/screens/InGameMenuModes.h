#pragma once
// The match bars of the elite and friend games: the elite bar shows the gear's option badges;
// the back key on either opens that game's own pause panel.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class DataClass;
class ItemOptSlot;

class InGameMenuEliteTargetUI : public eng::Component {
public:
    std::vector<eng::Ref<ItemOptSlot>> optionSlot;

    void Refresh() { UpdateOptionSlot(); }
    void UpdateOptionSlot();
    void BackEvent();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    eng::Ref<DataClass> data_;
};

class InGameMenuFriendUI : public eng::Component {
public:
    void BackEvent();
};

void describe(eng::TypeBuilder<InGameMenuEliteTargetUI>& t);
void describe(eng::TypeBuilder<InGameMenuFriendUI>& t);

}  // namespace game
