#pragma once
// A button that selects entry selectNum of a switch.

#include "engine/reflect/Object.h"
#include "game/ui/VelaButtonToAction.h"
#include "game/ui/VelaTab.h"

namespace game {

class VelaButtonToTabSelect : public VelaButtonToAction {
public:
    eng::Ref<VelaTabSelect> tabSelect;
    int selectNum = 0;

    void ButtonAct() override;
};

void describe(eng::TypeBuilder<VelaButtonToTabSelect>& t);

}  // namespace game
