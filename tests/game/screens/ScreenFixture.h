#pragma once
// A match played headless (the scenarios' start scene, real content and stored profile) with
// the scoreboards and closing screens made from their real templates, the real sheet in
// English and the scene's named-object registry. Screens are shown by name, as the scene
// machine shows them, and real-time frames run the counts.

#include <string>
#include <vector>

#include "engine/render/NullRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "scenarios/ScenarioSupport.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace screens_test {

class ScreenTest : public scenario::Scenario {
protected:
    void SetUp() override;

    // Opens a registered screen by name and runs one frame.
    void show(const std::string& name);
    eng::GameObject& named(const std::string& name);
    // The label at `path` under a registered object.
    eng::Text& label(const std::string& object, const std::string& path);
    std::string text(const std::string& object, const std::string& path);
    bool shown(const std::string& object, const std::string& path);
    // Frames of 10 ms for `seconds`, with every new text of the label in order.
    std::vector<std::string> watch(eng::Text& label, float seconds);
    void frames(float seconds);

    // Round 0 of the first season of the mode, reset for play.
    void beginRound(game::VelaGameMode mode);
    // One shot of the player: a ring distance, or an animal score in hunting.
    void shoot(float hit);
    // One duel set: the player's three ring distances against the rival's drawn arrows.
    void playDuelSet(const std::vector<float>& player);

    float depth_ = 0;
    eng::NullRender backend{{1280, 720, 96}};
    eng::RenderSystem renderer{engine, backend};
    eng::UiSystem ui{engine, renderer};
};

}  // namespace screens_test
