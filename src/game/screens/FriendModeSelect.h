#pragma once
// The friend mode's player-count chooser and the "n players" caption.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class FriendModeSelect : public eng::Component {
public:
    static constexpr int kMaxVsType = 2;  // four players
    // 0, 1, 2 for two, three, four players; sets the count and sends "SELECT". Any other
    // number is logged and changes nothing.
    void ButtonAct_Select(int modeNum);

private:
    // Buttons pass the number as text.
    void ButtonAct_SelectText(std::string modeNum);
    friend void describe(eng::TypeBuilder<FriendModeSelect>& t);
};

class FriendNumUI : public eng::Component {
public:
    eng::Ref<eng::Text> friendText;
    int specificNum = 0;  // shown instead of the chosen count when above 0
    void UpdateUI();

protected:
    void onEnable() override;
    void onDisable() override;
};

void describe(eng::TypeBuilder<FriendModeSelect>& t);
void describe(eng::TypeBuilder<FriendNumUI>& t);

}  // namespace game
