// The match's field: which background the mode plays on, shown in the running scene.
#include "engine/base/Log.h"
#include "game/content/BGOriginalData.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/control/GameControl.h"
#include "game/control/SceneBGStage.h"
#include "game/match/DataClass.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/profile/UserData.h"

namespace game {

namespace {

// Serves the three season types alike; each must offer GetOriginal() with a backgroundId on its
// result. A missing season or missing content gives an empty id instead of a null access.
template <typename Season>
std::string backgroundOf(const Season* season) {
    const auto* content = season ? season->GetOriginal() : nullptr;
    return content ? content->backgroundId : std::string();
}

}  // namespace

// Single, duel and hunting take the id from the current season's content, friend and elite from
// the user's profile, so the profile may be null in the first three without effect here.
std::string GameControl::CurrentBgId() {
    const DataClass* data = DataClass::Instance();
    if (!data) return {};
    const GameData& g = data->gameData;
    const UserData* profile = data->userData();
    switch (g.gameMode) {
        case VelaGameMode::single:
            return backgroundOf(g.currentSingleSeason());
        case VelaGameMode::dual:
            return backgroundOf(g.currentDualSeason());
        case VelaGameMode::hunting:
            return backgroundOf(g.currentHuntingSeason());
        case VelaGameMode::friend_:
            return profile ? profile->friendGameData.bgId : std::string();
        case VelaGameMode::elite:
            return profile ? profile->eliteTargetGameData.bgId : std::string();
    }
    // Reached only when gameMode holds none of the values above.
    return {};
}

void GameControl::UpdateBG() {
    // An empty id is not tested here; it goes through Find like any other, and the result of that
    // lookup decides whether the field changes.
    const std::string id = CurrentBgId();
    const BGOriginalData* field = BGOriginalData::Find(id);
    if (!field) {
        // The field stays as it is rather than the match stopping.
        eng::log::warning("GameControl: no background \"" + id + "\" to show");
        return;
    }
    SceneBGStage stage;
    field->UpdateBG(stage);
}

}  // namespace game
