#pragma once
// The attendance panel: one slot per streak day showing its reward, collectable while the
// profile's table marks it, and the "new" mark shown while any reward waits. They draw only
// while a data singleton is installed (AttendanceHosts.h), and draw their texts, buttons and
// costs through the installed WidgetHost.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class AttRewardSlot;

class AttReward : public eng::Component {
public:
    std::vector<eng::Ref<AttRewardSlot>> slotList;

    // Slot i shows day i + 1.
    void UpdateUI();
    // Collects the slot's reward when it waits: grants it, toasts "getReward", redraws, saves
    // the profile and redraws the "new" mark. Anything else does nothing.
    void SelectSlot(AttRewardSlot* slot);

protected:
    void onEnable() override;
};

class AttRewardSlot : public eng::Component {
public:
    eng::Ref<eng::GameObject> activator;  // the panel, told "SelectSlot" when pressed
    int id = 0;                           // day index, 0 for day 1
    eng::Ref<eng::GameObject> costControl;
    eng::Ref<eng::GameObject> buttonImage;
    eng::Ref<eng::GameObject> dayText;
    std::string getSprite;  // a collectable day
    std::string noSprite;   // any other day
    eng::Ref<eng::GameObject> checkMarkObj;

    void Init(int dayIndex);
    void UpdateUI();
    void Refresh() { UpdateUI(); }
    void ButtonAct_Get();
};

class AttRewardNewMark : public eng::Component {
public:
    eng::Ref<eng::GameObject> newMark;

    void UpdateUI();
    void Refresh() { UpdateUI(); }

protected:
    void onEnable() override { UpdateUI(); }
};

void describe(eng::TypeBuilder<AttReward>& t);
void describe(eng::TypeBuilder<AttRewardSlot>& t);
void describe(eng::TypeBuilder<AttRewardNewMark>& t);

}  // namespace game
