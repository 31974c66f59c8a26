#pragma once
// The zoom-scope offer, a panel that closes with its clip: in single and hunting matches the
// scope costs 2 arrows (and needs 3 left), in duels the tuned price in coins. Bought, it zooms
// the shot camera in and sends "BACK" to the shot-cycle machine; refused, it says why.

#include "engine/reflect/Object.h"
#include "game/ui/VelaAnimateClose.h"

namespace eng {
class GameObject;
}

namespace game {

class VelaTab;

class ZoomInGame : public VelaAnimateClose {
public:
    static constexpr int kArrowPrice = 2;
    static constexpr int kArrowsNeeded = 3;

    eng::Ref<VelaTab> btnTab;  // 0: pay with arrows, 1: pay with coins
    eng::Ref<eng::GameObject> creditObj;
    eng::Ref<eng::GameObject> zoomCost;  // the price display

    void ButtonAct_ZoomInSingle();
    void ButtonAct_ZoomInDuel();

protected:
    void onEnable() override;

private:
    void zoomAndGoBack();
};

void describe(eng::TypeBuilder<ZoomInGame>& t);

}  // namespace game
