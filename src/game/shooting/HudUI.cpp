/*
 * Turns a drag on the HUD into the start of an aim. A touch passes through begin, move and end,
 * and pressStart carries the fact that it began while the shot cycle was waiting. The touch
 * handlers are linked only between enabling and disabling.
 */
#include "game/shooting/HudUI.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/fsm/StateMachineComponent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameClock.h"
#include "game/shooting/FieldNames.h"
#include "game/shooting/MatchLink.h"
#include "game/shooting/TouchEvents.h"
#include "game/ui/UiParts.h"

namespace game {

bool HudUI::WaitingForAim() {
    const eng::StateMachine* machine = eng::StateMachineComponent::find(kStoryboard);
    if (!machine) return false;
    const std::string& state = machine->activeStateName();
    // Whole names are compared, so a renamed state in the machine must be renamed here too.
    return state == "waitForAim" || state == "waitForAim-bonus";
}

void HudUI::onEnable() {
    touches_.Link({this, &HudUI::OnTouchBegin}, {this, &HudUI::OnTouchMove}, {this, &HudUI::OnTouchEnd});
}

void HudUI::onDisable() {
    touches_.Unlink();
    aimIsStart = false;
}

void HudUI::Startup() {
    Startup(eng::Value());
}

void HudUI::Startup(const eng::Value& arg) {
    const bool ready = arg.kind() == eng::ValueKind::String && arg.asString() == "ready";
    ShowObject(timeGauge, !ready);
    ShowObject(windGauge, true);
    if (!ready) aimIsStart = true;
    VelaObject::Startup();
}

void HudUI::OnTouchBegin(glm::vec2 pos) {
    if (!WaitingForAim()) return;
    startPos = {pos, 0};
    pressStart = true;
}

void HudUI::OnTouchMove(glm::vec2 pos) {
    // The state is checked again because the cycle may have moved on since the press; once it has
    // left the waiting state, further moves of the same drag do nothing.
    if (!pressStart || !WaitingForAim()) return;
    // Measured from the press and not from the last move, so a slow drag adds up. Exactly 0.05
    // does not start the aim yet.
    if (!(glm::distance(glm::vec3(pos, 0), startPos) > kAimStartDrag)) return;
    aimIsStart = true;
    // Stamped before the event, so whatever reacts to AIMSTART finds the new start time.
    MatchData().shotStartTime = gameNow();
    eng::StateMachineComponent::sendEvent(kStoryboard, "AIMSTART");
    ShowObject(timeGauge, true);
}

void HudUI::OnTouchEnd(glm::vec2) {
    pressStart = false;
}

void describe(eng::TypeBuilder<HudUI>& t) {
    using H = HudUI;
    t.name("HudUI").base<VelaObject>();
    t.field("timeGauge", &H::timeGauge);
    t.field("windGauge", &H::windGauge);
    t.field("aimIsStart", &H::aimIsStart).notStored();
    t.field("startPos", &H::startPos).notStored();
    t.field("pressStart", &H::pressStart).notStored();
}

}  // namespace game
