/*
 * Fills up to three mission rows from the current single round and keeps them current by
 * subscription. Enabling subscribes Refresh to the match's step event and then draws once;
 * disabling takes the same handler off. Refresh stores nothing and reads the live match anew each
 * time.
 */
#include "game/screens/MissionSlot.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/core/VelaGameMode.h"
#include "game/match/GameData.h"
#include "game/match/MissionRules.h"
#include "game/profile/SingleSeasonData.h"
#include "game/screens/SelectionParts.h"
#include "game/ui/UiParts.h"

namespace game {

void MissionSlot::Refresh() {
    GameData* game = screens::liveGame();
    // In other modes the rows are left as they were rather than cleared.
    if (!game || game->gameMode != VelaGameMode::single) return;
    const SingleRoundData* round = game->currentSingleRound();
    if (!round) return;
    for (std::size_t i = 0; i < 3; ++i) {
        // A round with two missions gives null for i = 2, which turns the third star off and
        // blanks its text.
        const MissionData* mission = i < round->missonInfo.size() ? &round->missonInfo[i] : nullptr;
        if (i < missionCompleteStar.size() && missionCompleteStar[i])
            missionCompleteStar[i]->gameObject().SetActive(mission && mission->isClear);
        if (i < missionDescText.size()) SetLabel(missionDescText[i], mission ? GetMissionDesc(*mission) : "");
    }
}

void MissionSlot::onEnable() {
    if (GameData* game = screens::liveGame()) game->OnMissionStepChange.OnAction({this, &MissionSlot::Refresh});
    Refresh();
}

void MissionSlot::onDisable() {
    if (GameData* game = screens::liveGame()) game->OnMissionStepChange.removeOnAction({this, &MissionSlot::Refresh});
}

void describe(eng::TypeBuilder<MissionSlot>& t) {
    t.name("MissionSlot");
    t.field("missionCompleteStar", &MissionSlot::missionCompleteStar);
    t.field("missionDescText", &MissionSlot::missionDescText);
    t.method("Refresh", &MissionSlot::Refresh);
}

}  // namespace game
