#pragma once
// The small panels around the shops: the sale banner, the coins a bonus pile pays, which
// in-match shop buttons show, and the free-coin slot of the coin screen.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/ui/VelaAnimateClose.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// Shows its objects once, when it starts, while a sale runs; hides them otherwise.
class SalePopup : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> saleObj;

protected:
    void onStart() override;
};

// The coins each broken bonus pile pays at the current round's clear count.
class BonusInfo : public VelaAnimateClose {
public:
    eng::Ref<eng::Text> bonusPerPilesText;

protected:
    void onEnable() override;
};

// The zoom button only while the shot camera is not zoomed in; the score-bonus button only in
// a duel whose score bonus has not started.
class BonusShopBtn : public eng::Component {
public:
    eng::Ref<eng::GameObject> shopBtn;
    eng::Ref<eng::GameObject> zoomBtn;
    eng::Ref<eng::GameObject> scoreBonusBtn;

protected:
    void onEnable() override;
};

// The free-coin button works once the connection check has succeeded.
class ShopFreeSlot : public eng::Component {
public:
    eng::Ref<eng::GameObject> activator;
    eng::Ref<eng::Button> freeGoldButton;

    void OnConnection(bool connected);
};

void describe(eng::TypeBuilder<SalePopup>& t);
void describe(eng::TypeBuilder<BonusInfo>& t);
void describe(eng::TypeBuilder<BonusShopBtn>& t);
void describe(eng::TypeBuilder<ShopFreeSlot>& t);

}  // namespace game
