/*
 * Pauses and resumes the match by calling the controller's operations by name, so this code needs
 * no header of the controller.
 */
#include "game/screens/MatchControlCalls.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/reflect/Invoke.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/match/BridgeTarget.h"

namespace game::menus {

namespace {
bool callControl(const char* operation) {
    const eng::TypeInfo* type = eng::TypeRegistry::shared().find("GameControl");
    eng::Object* control = type ? findBridgeTarget(*type) : nullptr;
    // A missing type or controller returns false without a log line; only a call that was made and
    // failed is logged.
    if (!control) return false;
    eng::CallResult result = eng::invoke(*control, operation);
    if (!result.ok()) eng::log::warning(std::string("GameControl.") + operation + ": " + result.error());
    return result.ok();
}
}  // namespace

bool PauseGame() {
    return callControl("PauseGame");
}
bool ResumeGame() {
    return callControl("ResumeGame");
}

}  // namespace game::menus
