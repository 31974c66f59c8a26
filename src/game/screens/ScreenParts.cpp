/*
 * Gives the score displays their shared number format, their lookups by game mode and the messages
 * that open or close the rank panel and leave the match. The two rank panel functions return
 * without effect when the scene has no object provider.
 */
#include "game/screens/ScreenParts.h"

#include "engine/base/Format.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MachineNames.h"
#include "game/match/GameData.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/screens/SelectionParts.h"

namespace game {

std::string CountText(std::int64_t n) {
    return eng::format::number(n, "N0");
}

namespace {

// The three modes have different round types, so `field` must be callable on each of them and give
// an int. A mode with no current round yields 0, as does any other mode.
template <typename Field>
int roundField(const GameData& g, Field field) {
    switch (g.gameMode) {
        case VelaGameMode::single:
            if (const SingleRoundData* r = g.currentSingleRound()) return field(*r);
            return 0;
        case VelaGameMode::dual:
            if (const DualRoundData* r = g.currentDualRound()) return field(*r);
            return 0;
        case VelaGameMode::hunting:
            if (const HuntingRoundData* r = g.currentHuntingRound()) return field(*r);
            return 0;
        default:
            return 0;
    }
}

}  // namespace

int RoundBestScore(const GameData& g) {
    // The `auto` parameter lets this one lambda accept all three round types.
    return roundField(g, [](const auto& r) { return r.bestScore.get(); });
}

void UploadToRankDisplay() {
    SceneObjectProvider* named = SceneObjectProvider::Instance();
    if (!named) return;
    // The panel shows beside the result that asks: a closed one would not hear the message.
    named->StartupObject("rankDisplay");
    for (eng::GameObject* panel : named->GetObjectList("rankDisplay"))
        panel->SendMessage("UploadScore");
}

void CloseRankDisplay() {
    SceneObjectProvider* named = SceneObjectProvider::Instance();
    if (!named) return;
    for (eng::GameObject* panel : named->GetObjectList("rankDisplay"))
        if (panel->activeInHierarchy()) SceneObjectProvider::QuitObject(*panel);
}

void ExitMatch() {
    // The shot cycle hears it first to wind down; leaving the match is the controller's.
    eng::StateMachineComponent::sendEvent(kStoryboard, "EXITGAME");
    screens::sendToController("EXITGAME", "leaving the match");
}

const ScoreData& PlayerRecord(const GameData& g) {
    // Both arms are lvalues, so the caller gets a reference into `g`, not a copy, and must not use
    // it after `g` is gone.
    return g.gameMode == VelaGameMode::hunting ? static_cast<const ScoreData&>(g.playerAnimalData)
                                               : g.playerData;
}

}  // namespace game
