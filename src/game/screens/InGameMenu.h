#pragma once
// The match bar of single, duel and hunting rounds: the mode's info block, the season and
// round, the gear's option badges and the warning when the target stands beyond the bow's
// straight flight. Its pause button and the back key open the mode's pause panel; its shop and
// zoom buttons show only where the shot's wait answers them, so not in bonus rounds.

#include "engine/reflect/Object.h"
#include "game/screens/OptionBadgeBar.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class VelaTab;

class InGameMenu : public OptionBadgeBar {
public:
    eng::Ref<VelaTab> infoTab;  // 0 single, 1 duel, 2 hunting; none in bonus rounds
    eng::Ref<eng::Text> roundText;
    eng::Ref<eng::GameObject> rangeOverAnchor;
    eng::Ref<eng::Text> rangeOverText;
    eng::Ref<eng::GameObject> shopButton;
    eng::Ref<eng::GameObject> zoomButton;

    // Redraws everything for the next shot.
    void Refresh() override;
    void UpdateRangeOver();
    void ButtonAct_Pause();
    void BackEvent() { ButtonAct_Pause(); }

    // Every enabled match bar (elite too) redraws; what the match rules ask before a shot.
    static void RefreshOpenMenus();

protected:
    bool HidesExtraArrows(VelaGameMode mode) const override { return mode == VelaGameMode::dual; }
};

void describe(eng::TypeBuilder<InGameMenu>& t);

}  // namespace game
