#pragma once
// The in-match HUD: it waits for a drag while the shot cycle waits for the aim, and a press
// that moves more than kAimStartDrag from where it began starts the aim ("AIMSTART" to the
// shot-cycle machine) and shows the aim timer. Started with "ready" it shows the wind only;
// started with anything else (or nothing) it shows the timer too and counts as aiming.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/reflect/Object.h"
#include "game/shooting/TouchEvents.h"
#include "game/ui/VelaObject.h"

namespace eng {
class GameObject;
}

namespace game {

class HudUI : public VelaObject {
public:
    static constexpr float kAimStartDrag = 0.05f;  // UI world units

    eng::Ref<eng::GameObject> timeGauge;
    eng::Ref<eng::GameObject> windGauge;
    bool aimIsStart = false;
    glm::vec3 startPos{0, 0, 0};
    bool pressStart = false;

    using VelaObject::Startup;
    void Startup() override;
    void Startup(const eng::Value& arg) override;

    void OnTouchBegin(glm::vec2 pos);
    void OnTouchMove(glm::vec2 pos);
    void OnTouchEnd(glm::vec2 pos);

    // The shot cycle is waiting for the player to start aiming.
    static bool WaitingForAim();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    TouchLink touches_;
};

void describe(eng::TypeBuilder<HudUI>& t);

}  // namespace game
