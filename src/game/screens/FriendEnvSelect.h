#pragma once
// The friend mode's field chooser: the field slots, the target kind, its movement, its size
// and the wind, each a row of tabs showing the profile's friend settings. Hidden, it saves
// the profile.

#include "engine/reflect/Object.h"
#include "engine/scene/GameObject.h"
#include "game/screens/FieldChooser.h"

namespace game {

class FriendEnvSelect : public FieldChooser {
public:
    eng::Ref<eng::GameObject> fieldTabObj;
    eng::Ref<eng::GameObject> targetTabObj;
    eng::Ref<eng::GameObject> targetMoveTurnObj;
    eng::Ref<eng::GameObject> targetSizeTabObj;
    eng::Ref<eng::GameObject> windStrengthTabObj;

    void ButtonAct_TargetType(int num);
    void ButtonAct_TargetMoveToggle();
    void ButtonAct_TargetSize(int num);
    void ButtonAct_WindStrength(int num);
    void SelectField(FriendFieldSlot* slot);
    void Refresh();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void refreshTabs();
    void ButtonAct_TargetTypeText(std::string num);
    void ButtonAct_TargetSizeText(std::string num);
    void ButtonAct_WindStrengthText(std::string num);
    friend void describe(eng::TypeBuilder<FriendEnvSelect>& t);
};

void describe(eng::TypeBuilder<FriendEnvSelect>& t);

}  // namespace game
