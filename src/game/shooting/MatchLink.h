#pragma once
// How the field's components reach the match: the live match state (or an empty one when the
// scene runs without the data singleton), event subscriptions that survive the singleton going
// first, and the report of a shot's outcome to the scene machine.

#include "engine/reflect/Object.h"
#include "game/core/VelaAction.h"
#include "game/match/DataClass.h"

namespace game {

// The live match state; without a data singleton, a scratch one that no match reads.
GameData& MatchData();
// Whether a data singleton lives.
bool HasMatchData();

// One subscription of a component to an event of the live match state: made when enabled,
// dropped when disabled, and forgotten without a call when the singleton is gone by then.
class MatchEventLink {
public:
    // Subscribes cb to the event `member` of the live match state; false (and nothing done)
    // without a data singleton.
    bool Link(VelaAction<> GameData::*member, VelaCallback<> cb);
    void Unlink();

private:
    eng::Ref<DataClass> data_;
    VelaAction<> GameData::*member_ = nullptr;
    VelaCallback<> cb_{+[] {}};
};

// The flight-following states of the shot cycle carry "shot" in their names: a hit during them
// skips the rest of the flight view ("SKIP"); at any other moment it ends the shot ("NEXT").
void ReportShotOutcome();

}  // namespace game
