#pragma once
// The shooting field with the match HUD laid over it: the HUD template made in the field scene
// ahead of the bow (as the match scene has it), the scene's named-object registry, the real
// localization sheet in English, the animation and UI systems and a scripted finger on a 1280 x 720 screen.

#include <string>

#include <glm/vec2.hpp>

#include "FieldFixture.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/render/NullRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ScriptedInput.h"
#include "engine/ui/UiSystem.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/shooting/BowMoveControl.h"
#include "game/shooting/TouchHandler.h"

namespace eng {
class Text;
}

namespace shooting_test {

class HudTest : public FieldTest {
protected:
    static constexpr float kUiHalfHeight = 5;  // the template's UI camera

    HudTest();
    ~HudTest() override;

    // A point of the UI camera's plane as the screen pixel under it.
    static glm::vec2 pixel(glm::vec2 world);
    // Finger 0, each step one frame, at UI world points.
    void down(glm::vec2 world);
    void move(glm::vec2 world);
    void up(glm::vec2 world);

    eng::GameObject& named(const std::string& name);
    // The HUD template's copy, which carries the touch handler.
    static eng::GameObject& hudRoot();
    // The label on the HUD object at `path` under the HUD's root.
    eng::Text& label(const std::string& path);
    void startup(const std::string& name, const eng::Value& arg) {
        game::SceneObjectProvider::Instance()->StartupObject(name, arg);
    }

    eng::AnimationSystem animation{engine};
    eng::NullRender backend{{1280, 720, 96}};
    eng::RenderSystem renderer{engine, backend};
    eng::UiSystem ui{engine, renderer};
    eng::ScriptedInput input;
    game::BowMoveControl* bow = nullptr;
};

}  // namespace shooting_test
