#pragma once
// The HUD's labels of the match: the target's distance in metres, the round's number counted
// from 1, and the bullseye bonus with the player's bullseyes of the match. Each fills its
// labels when enabled.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class DistHUDUI : public eng::Component {
public:
    eng::Ref<eng::Text> distText;

    // The current target's z in whole metres followed by "M"; nothing without a target.
    void UpdateUI();

protected:
    void onEnable() override;
};

class RoundNum : public eng::Component {
public:
    eng::Ref<eng::Text> roundText;

protected:
    void onEnable() override;
};

class BullsEyeBonusInfo : public eng::Component {
public:
    eng::Ref<eng::Text> bullsEyeBonusText;
    eng::Ref<eng::Text> bullsEyeBonusResultText;

    // The bonus per bullseye, and "<bullseyes> x <bonus>" in the modes that keep the player's
    // bullseyes (single and duel rings, hunting animals); friend and elite leave it alone.
    void UpdateUI();

protected:
    void onEnable() override;
};

void describe(eng::TypeBuilder<DistHUDUI>& t);
void describe(eng::TypeBuilder<RoundNum>& t);
void describe(eng::TypeBuilder<BullsEyeBonusInfo>& t);

}  // namespace game
