#pragma once
// The game's start scene running headless, as the player's device starts it (the null renderer
// and sound, fake platform and games service, the settings in memory and the profile in a folder
// of the test's own), with a stand-in application-flow machine in the controller's `fsm`.

#include <string>

#include "game/control/GameControl.h"
#include "game/startup/StartupFixture.h"

namespace game {
class Dialogue;
}

namespace control_test {

class ControlTest : public startup_test::Startup {
protected:
    ControlTest();
    ~ControlTest() override;

    // The controller machine's state.
    std::string flow() const;
    // The exit dialogue on screen (not answered yet), or null.
    game::Dialogue* exitDialogue() const;
    // A panel under "UIAnchor" with that tag, on top of the others.
    eng::GameObject& panel(const std::string& tag);
    void pressBack();

    game::GameControl* control = nullptr;
};

}  // namespace control_test
