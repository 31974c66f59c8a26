#pragma once
// The season lists of the single, duel and hunting modes: when shown, as many season buttons
// as the profile holds season records of the mode (buttons are kept between showings, made
// or destroyed from the front as the count changes), button i showing season i.

#include "game/screens/ButtonList.h"

namespace game {

class SingleSeasonControl : public ButtonList {
public:
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

class DuelSeasonControl : public ButtonList {
public:
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

class HuntingSeasonControl : public ButtonList {
public:
    void Refresh();

protected:
    void onEnable() override { Refresh(); }
};

void describe(eng::TypeBuilder<SingleSeasonControl>& t);
void describe(eng::TypeBuilder<DuelSeasonControl>& t);
void describe(eng::TypeBuilder<HuntingSeasonControl>& t);

}  // namespace game
