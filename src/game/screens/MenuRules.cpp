/*
 * Picks the pause panel for a match mode and shows panels by name through the scene's object
 * registry.
 */
#include "game/screens/MenuRules.h"

#include "engine/base/Log.h"
#include "game/resources/SceneObjectProvider.h"

namespace game::menus {

std::string PausePanelName(VelaGameMode mode, bool bonusRound) {
    switch (mode) {
        case VelaGameMode::single:
            return bonusRound ? "pauseBonus" : "pauseSingle";
        case VelaGameMode::hunting:
            return bonusRound ? "pauseBonus" : "pauseHunting";
        // A duel has one panel, whatever bonusRound says.
        case VelaGameMode::dual:
            return "pauseDuel";
        default:
            return "";
    }
}

void ShowPanel(const std::string& name) {
    SceneObjectProvider* objects = SceneObjectProvider::Instance();
    // Without a registry the request is logged and dropped, so callers need no check of their own.
    if (!objects) {
        eng::log::warning("no named-object registry to show \"" + name + "\"");
        return;
    }
    objects->StartupObject(name);
}

}  // namespace game::menus
