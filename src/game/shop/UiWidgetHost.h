#pragma once
// Draws what the rules ask of the screen (texts, button states, prices) with the UI's own
// widgets. It sits with the start scene's managers; while enabled it is the installed host.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/profile/AttendanceHosts.h"

namespace game {

class UiWidgetHost : public eng::Component, public WidgetHost {
public:
    // A Text on the label's object; anything else is logged and left alone.
    void SetText(eng::GameObject& label, const std::string& text) override;
    // The Button and UIImage on the object: its interactable state and the sprite (by name of
    // the sprite provider, else a texture name) at the picture's own size; empty keeps the image.
    void SetButton(eng::GameObject& button, bool interactable, const std::string& sprite) override;
    // A VelaCostControl on the object.
    void ShowCost(eng::GameObject& costControl, const VelaCost& cost) override;

protected:
    void onEnable() override;
    void onDisable() override;
};

void describe(eng::TypeBuilder<UiWidgetHost>& t);

}  // namespace game
