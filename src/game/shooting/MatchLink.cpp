/*
 * Gives components access to the match state and its events, whether or not the data singleton
 * exists.
 */
#include "game/shooting/MatchLink.h"

#include <string>

#include "engine/fsm/StateMachineComponent.h"
#include "game/shooting/FieldNames.h"

namespace game {

GameData& MatchData() {
    if (DataClass* data = DataClass::Instance()) return data->gameData;
    // One shared object for the whole run, so values written to it remain for later callers.
    static GameData none;
    return none;
}

bool HasMatchData() {
    return DataClass::Instance() != nullptr;
}

bool MatchEventLink::Link(VelaAction<> GameData::*member, VelaCallback<> cb) {
    // Drops an earlier subscription first, so linking twice does not leave two callbacks behind.
    Unlink();
    DataClass* data = DataClass::Instance();
    if (!data) return false;
    data_ = data;
    member_ = member;
    cb_ = std::move(cb);
    (data->gameData.*member_).OnAction(cb_);
    return true;
}

void MatchEventLink::Unlink() {
    if (DataClass* data = data_.get()) (data->gameData.*member_).removeOnAction(cb_);
    // Once cleared, a second Unlink does nothing.
    data_ = nullptr;
}

void ReportShotOutcome() {
    eng::StateMachine* machine = eng::StateMachineComponent::find(kStoryboard);
    if (!machine) return;
    const std::string& state = machine->activeStateName();
    machine->sendEvent(state.find("shot") != std::string::npos ? "SKIP" : "NEXT");
}

}  // namespace game
