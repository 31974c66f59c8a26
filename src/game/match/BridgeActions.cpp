/*
 * Gives each singleton action its registered name and its kind as base, and registers the whole
 * set in one call. The describe overloads add no fields, because the actions' parameters are read
 * from the graph by load().
 */
#include "game/match/BridgeActions.h"

#include "engine/fsm/FsmActions.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/match/BridgeButtons.h"
#include "game/match/BridgeInstance.h"

namespace game {

// The registered name is also what describeCall() puts in front of the target and method in log
// lines.
void describe(eng::TypeBuilder<PMGameControl>& t) {
    t.name("PMGameControl").base<BridgeCall>();
}
void describe(eng::TypeBuilder<PMCamControl>& t) {
    t.name("PMCamControl").base<BridgeCall>();
}
void describe(eng::TypeBuilder<PMDataClass>& t) {
    t.name("PMDataClass").base<BridgeCall>();
}
void describe(eng::TypeBuilder<PMSocialManager>& t) {
    t.name("PMSocialManager").base<BridgeCall>();
}
void describe(eng::TypeBuilder<PMADManager>& t) {
    t.name("PMADManager").base<BridgeCall>();
}
void describe(eng::TypeBuilder<PMGameControlBoolTest>& t) {
    t.name("PMGameControlBoolTest").base<BridgeBoolTest>();
}
void describe(eng::TypeBuilder<PMDataClassBoolTest>& t) {
    t.name("PMDataClassBoolTest").base<BridgeBoolTest>();
}
void describe(eng::TypeBuilder<PMGameControlIntTest>& t) {
    t.name("PMGameControlIntTest").base<BridgeIntTest>();
}
void describe(eng::TypeBuilder<PMDataClassIntTest>& t) {
    t.name("PMDataClassIntTest").base<BridgeIntTest>();
}

// A new action needs its own describe overload and an entry in the list below; the instancing
// actions and buttons have their overloads in their own source files.
void registerBridgeActions() {
    eng::registerFsmActions();
    eng::registerTypes<PMGameControl, PMCamControl, PMDataClass, PMSocialManager, PMADManager,
                       PMGameControlBoolTest, PMDataClassBoolTest, PMGameControlIntTest, PMDataClassIntTest,
                       PMInstance, PLInstance, PMButtonToBack, PMButtonToStringVar>();
}

}  // namespace game
