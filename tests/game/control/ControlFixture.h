#pragma once
// The game's start scene running headless, as the player's device starts it (the null renderer
// and sound, fake platform and games service, the settings in memory and the profile in a folder
// of the test's own), with a stand-in application-flow machine in the controller's `fsm`.

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/FakeGamesService.h"
#include "engine/services/FakePlatformBridge.h"
#include "engine/services/ServicePump.h"
#include "engine/ui/UiTestSupport.h"
#include "game/control/GameControl.h"
#include "support/TempDir.h"

namespace game {
class Dialogue;
}

namespace control_test {

class ControlTest : public ui_test::UiTest {
protected:
    ControlTest();
    ~ControlTest() override;

    void frames(int n);
    // The controller machine's state.
    std::string flow() const;
    // The exit dialogue on screen (not answered yet), or null.
    game::Dialogue* exitDialogue() const;
    // A panel under "UIAnchor" with that tag, on top of the others.
    eng::GameObject& panel(const std::string& tag);
    void pressBack();

    testing_store::TempDir dir;
    eng::PhysicsWorld physics{engine};
    eng::AudioSystem audio{engine, std::make_unique<eng::NullAudio>()};
    eng::FakePlatformBridge platform;
    eng::FakeGamesService games;
    eng::ServicePump pump{engine};
    game::GameControl* control = nullptr;
};

}  // namespace control_test
