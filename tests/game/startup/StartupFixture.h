#pragma once
// The game coming up headless: the null renderer and sound, physics, the UI, a scripted finger,
// a fake platform (Android 23 unless a test says otherwise) and a fake games service, the real
// data folder's scenes with the settings in memory and the profile in a folder of the test's
// own. Scene 9 ("copies") is a play scene holding copies of the managers.

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/FakeGamesService.h"
#include "engine/services/FakePlatformBridge.h"
#include "engine/services/ServicePump.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/store/Resources.h"
#include "engine/ui/UiTestSupport.h"
#include "support/TempDir.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {
class Dialogue;
class LoadedScene;
}  // namespace game

namespace startup_test {

// The bare shooting field, registered by the fixture alone (build index 1).
inline constexpr const char* kShootingFieldScene = "shootingField";

class Startup : public ui_test::UiTest {
protected:
    Startup();
    ~Startup() override;

    // Loads the start scene and runs `seconds` of frames.
    void start(float seconds = 1.2f);
    void frames(int n);
    void seconds(float s);

    game::LoadedScene& loader() const;
    // The dialogue on screen, or null.
    game::Dialogue* dialogue() const;
    std::string dialogueTitle() const;
    bool startButtonShown() const;
    void tapStart() { tap(kStart); }
    void tapYes() { tap(kYes); }
    void tapNo() { tap(kNo); }
    // Frames until the title scene is the active scene (at most `limit`); the bar's widest
    // width, as the frames left it after their routines.
    float loadToTitle(int limit = 60);
    std::string activeScene() const;
    // A copy of a template under "UIAnchor", just below `over` (which then opens over it), as a
    // scene would hold the panel a test places.
    eng::GameObject& placeBelow(const std::string& templateName, const eng::GameObject& over);
    // Taps the middle of a UI object where it is drawn.
    void tapMiddle(const eng::Transform& object);

    // Screen points (pixels from the bottom left) of the authored buttons.
    static constexpr glm::vec2 kStart{640, 240};
    static constexpr glm::vec2 kYes{520, 245};
    static constexpr glm::vec2 kNo{760, 245};

    testing_store::TempDir dir;
    eng::PhysicsWorld physics{engine};
    eng::AudioSystem audio{engine, std::make_unique<eng::NullAudio>()};
    eng::FakePlatformBridge platform;
    eng::FakeGamesService games;
    eng::ServicePump pump{engine};
    eng::MemoryKeyValueStore* settings = nullptr;
    eng::Resources fixtures;
};

}  // namespace startup_test
