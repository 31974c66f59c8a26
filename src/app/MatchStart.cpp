#include "MatchStart.h"

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "game/match/DataClass.h"
#include "game/startup/StartupTypes.h"

namespace app {

void MatchStart::frame(eng::Engine& engine) {
    if (opened_) return;
    game::DataClass* data = game::DataClass::Instance();
    if (!data || !data->userData()) return;
    opened_ = true;
    // What the application flow does once the profile is read and a round is chosen.
    data->DataInit();
    game::GameData& g = data->gameData;
    g.gameMode = game::VelaGameMode::single;
    try {
        g.SelectSingleSeason(season_);
        g.SelectSingleRound(0);
    } catch (const std::out_of_range& e) {
        eng::log::error(std::string("--season: ") + e.what());
        return;  // the start goes on as --start would
    }
    engine.scenes().LoadScene(game::kMatchSceneName);
}

}  // namespace app
