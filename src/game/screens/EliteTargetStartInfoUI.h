#pragma once
// The elite mode's start panel: its three scores and the field chooser for the elite field.

#include "engine/reflect/Object.h"
#include "engine/ui/Text.h"
#include "game/screens/FieldChooser.h"

namespace game {

class EliteTargetStartInfoUI : public FieldChooser {
public:
    eng::Ref<eng::Text> totalScoreText;
    eng::Ref<eng::Text> dailyScoreText;
    eng::Ref<eng::Text> bestScoreText;

    void SelectField(FriendFieldSlot* slot);
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

void describe(eng::TypeBuilder<EliteTargetStartInfoUI>& t);

}  // namespace game
