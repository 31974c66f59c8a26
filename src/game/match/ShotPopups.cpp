/*
 * Shows a shot's result through whichever scene objects and sounds are installed, and does nothing
 * for those that are absent.
 */
#include "game/match/ShotPopups.h"

#include <string>

#include "engine/fsm/FsmHosts.h"
#include "game/match/MatchSeams.h"
#include "game/match/ScoreData.h"

namespace game {

namespace {

void startPopup(const char* name, std::optional<eng::Value> text = std::nullopt) {
    if (eng::NamedObjectHost* objects = eng::NamedObjectHost::current()) objects->startObject(name, text);
}

void playTen() {
    if (MatchSounds* sounds = MatchSounds::current()) sounds->PlaySound("ten");
}

}  // namespace

void PopRingResult(bool bullseye, int score) {
    if (bullseye) {
        startPopup("bullsEyePop");
        playTen();
        return;
    }
    // A 10 outside the bullseye (distance 0.05 to just under 0.1) sounds like a bullseye but shows
    // its number.
    if (score >= 10) playTen();
    startPopup("scorePop", eng::Value(std::to_string(score)));
}

void PopAnimalResult(int score) {
    // No sound is played on this path, even from 10 up.
    if (score < ScoreAnimalData::kBullseyeScore)
        startPopup("scorePop", eng::Value(std::to_string(score)));
    else
        startPopup("bullsEyePop");
}

}  // namespace game
