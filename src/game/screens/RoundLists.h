#pragma once
// The round lists of the single, hunting and duel modes: 30 round buttons made the first time
// a list is shown; every showing fills button i with round i of the mode's current season
// (buttons without a round, or all of them without a current season, are hidden).

#include "game/screens/ButtonList.h"

namespace game {

inline constexpr int kRoundButtons = 30;

class SingleRoundControl : public ButtonList {
public:
    void Refresh();

protected:
    void onEnable() override;
};

class HuntingRoundControl : public ButtonList {
public:
    void Refresh();

protected:
    void onEnable() override;
};

class SelectDualRound : public ButtonList {
public:
    void Refresh();

protected:
    void onEnable() override;
};

void describe(eng::TypeBuilder<SingleRoundControl>& t);
void describe(eng::TypeBuilder<HuntingRoundControl>& t);
void describe(eng::TypeBuilder<SelectDualRound>& t);

}  // namespace game
