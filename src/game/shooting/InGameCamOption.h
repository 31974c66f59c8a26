#pragma once
// The in-match switch of the arrow camera: 0 shows it on, 1 off; hidden in bonus rounds, where
// the bonus rig always shows. A press flips the setting and saves the settings.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class VelaTabSelect;

class InGameCamOption : public eng::Component {
public:
    eng::Ref<VelaTabSelect> camOpTab;

    void UpdateUI();
    void ButtonAct_Toggle();

protected:
    void onEnable() override;
};

void describe(eng::TypeBuilder<InGameCamOption>& t);

}  // namespace game
