#pragma once
// Opens the games service's list of leaderboards; a signed-out player is offered to sign in.

#include "game/ui/VelaButtonToAction.h"

namespace game {

class ButtonToLeaderboard : public VelaButtonToAction {
public:
    // The games service's icon in the image table, shown in the sign-in offer when present.
    static constexpr const char* kServiceIcon = "gamesService";

    void ButtonAct() override;
};

void describe(eng::TypeBuilder<ButtonToLeaderboard>& t);

}  // namespace game
