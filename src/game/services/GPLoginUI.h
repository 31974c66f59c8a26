#pragma once
// The sign-in switch of the options screen, as state: which entry of its tab (loginState) to
// show, 0 signed in, 1 signed out, 2 a sign-in in progress. The options screen binds the tab
// to it and its button to ButtonAct_Log; OnLoginStateChange tells the tab to follow.

#include "engine/scene/Component.h"
#include "game/core/VelaAction.h"

namespace game {

class GPLoginUI : public eng::Component {
public:
    static constexpr int kSignedIn = 0;
    static constexpr int kSignedOut = 1;
    static constexpr int kSigningIn = 2;

    int loginState = kSignedOut;
    VelaAction<int> OnLoginStateChange;

    // Signed in: remembers the choice to sign out, signs out. Signed out: forgets that choice
    // and signs in. A tap while a sign-in runs does nothing.
    void ButtonAct_Log();
    // Shows whether the player is signed in now.
    void CheckLogin();

protected:
    void onEnable() override { CheckLogin(); }
    // Back from the background the player may have signed in or out elsewhere.
    void onAppPause(bool paused) override;

private:
    void Show(int entry);
    eng::Routine CheckLoginLater();
};

void describe(eng::TypeBuilder<GPLoginUI>& t);

}  // namespace game
