#pragma once
// The friend mode's turn panel: whose turn it is (the seat's mark and "Player A, your turn" in
// the seat's colour), the last-end note, and one arrow icon per arrow left in the end, the one
// about to be shot blinking.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/VelaAnimateClose.h"
#include "game/ui/VelaTab.h"

namespace game {

class PhaseInfo : public VelaAnimateClose {
public:
    static constexpr int kEnds = 5;

    eng::Ref<VelaTab> turnMarkTab;
    eng::Ref<eng::Text> messageText;
    std::vector<eng::Ref<eng::UIImage>> remainArrow;
    eng::Ref<eng::GameObject> lastShotObj;

    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

void describe(eng::TypeBuilder<PhaseInfo>& t);

}  // namespace game
