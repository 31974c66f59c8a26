/*
 * Adds the match HUD to the shooting field and turns positions in the UI world into touches. The
 * HUD is made at the start of the field's load; the constructor body then connects the scripted
 * input, finds the bow and places a target. `down`, `move` and `up` each send one event for finger
 * 0 and run a frame, so a gesture calls them in that order and can check the effect after each.
 */
#include "HudFixture.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"
#include "game/shooting/TargetProvider.h"

namespace shooting_test {

HudTest::HudTest()
    : FieldTest([] {
          // The sheet is read at start-up, before any scene.
          game::Localization::loadShared();
          game::Localization::shared().setLanguage(game::Localization::kEnglish);
          eng::GameObject::Create("Named").AddComponent<game::SceneObjectProvider>();
          eng::Template::load("templates/ui/hud.json")->Instantiate();
      }) {
    engine.input().setSource(&input);
    bow = eng::GameObject::Find("Bow")->GetComponent<game::BowMoveControl>();
    game::TargetProvider::Instance()->TargetReset();
    run(0.04f);
}

HudTest::~HudTest() {
    // The engine in the base class is destroyed after this class's own members, so it must let go
    // of the input first.
    engine.input().setSource(nullptr);
}

glm::vec2 HudTest::pixel(glm::vec2 world) {
    const float halfWidth = kUiHalfHeight * 1280.0f / 720.0f;
    // The screen is 1280 x 720 with the world origin at its middle: (0, 0) gives (640, 360) and
    // the upper right corner of the view gives (1280, 720).
    return {(world.x / halfWidth + 1) * 640, (world.y / kUiHalfHeight + 1) * 360};
}

void HudTest::down(glm::vec2 world) {
    input.touchBegin(0, pixel(world));
    run(0.02f);
}

void HudTest::move(glm::vec2 world) {
    input.touchMove(0, pixel(world));
    run(0.02f);
}

void HudTest::up(glm::vec2 world) {
    input.touchEnd(0, pixel(world));
    run(0.02f);
}

eng::GameObject& HudTest::named(const std::string& name) {
    const std::vector<eng::GameObject*> found = game::SceneObjectProvider::Instance()->GetObjectList(name);
    if (found.empty()) throw std::runtime_error(name + " is not registered");
    return *found.front();
}

eng::GameObject& HudTest::hudRoot() {
    return game::TouchHandler::Instance()->gameObject();
}

eng::Text& HudTest::label(const std::string& path) {
    eng::Transform* t = hudRoot().transform().Find(path);
    eng::Text* text = t ? t->gameObject().GetComponent<eng::Text>() : nullptr;
    if (!text) throw std::runtime_error("no label at " + path);
    return *text;
}

}  // namespace shooting_test
