#pragma once
// The actions through which the state machines call the game's singletons by operation name:
//
//   PMGameControl, PMCamControl         call; on entry, or on exit with actionInStateExit
//   PMDataClass, PMSocialManager,       call; on entry, and every frame after with everyFrame
//   PMADManager
//   PMGameControlBoolTest, PMDataClassBoolTest   true/false test (everyFrame)
//   PMGameControlIntTest, PMDataClassIntTest     integer test (everyFrame)
//
// In a graph: {"action": "PMDataClassIntTest", "methodName": "JudgeShotResult",
//              "compareTo": [0, 1], "sendEvent": ["GOON", "NOARROW"]}
// with "parameters": [literal or {"var": name}, ...] and "storeResult": name where they apply.
//
// A target class offers its singleton through a static operation "Instance"; without one, or
// while it gives none, the first component of that class in the loaded scenes serves.

#include "game/match/BridgeKinds.h"

namespace game {

class PMGameControl : public BridgeCall {
public:
    PMGameControl() : BridgeCall("GameControl", Timing::OnExit) {}
};
class PMCamControl : public BridgeCall {
public:
    PMCamControl() : BridgeCall("CamControl", Timing::OnExit) {}
};
class PMDataClass : public BridgeCall {
public:
    PMDataClass() : BridgeCall("DataClass", Timing::EveryFrame) {}
};
class PMSocialManager : public BridgeCall {
public:
    PMSocialManager() : BridgeCall("SocialManager", Timing::EveryFrame) {}
};
class PMADManager : public BridgeCall {
public:
    PMADManager() : BridgeCall("AdManager", Timing::EveryFrame) {}
};
class PMGameControlBoolTest : public BridgeBoolTest {
public:
    PMGameControlBoolTest() : BridgeBoolTest("GameControl") {}
};
class PMDataClassBoolTest : public BridgeBoolTest {
public:
    PMDataClassBoolTest() : BridgeBoolTest("DataClass") {}
};
class PMGameControlIntTest : public BridgeIntTest {
public:
    PMGameControlIntTest() : BridgeIntTest("GameControl") {}
};
class PMDataClassIntTest : public BridgeIntTest {
public:
    PMDataClassIntTest() : BridgeIntTest("DataClass") {}
};

void describe(eng::TypeBuilder<PMGameControl>& t);
void describe(eng::TypeBuilder<PMCamControl>& t);
void describe(eng::TypeBuilder<PMDataClass>& t);
void describe(eng::TypeBuilder<PMSocialManager>& t);
void describe(eng::TypeBuilder<PMADManager>& t);
void describe(eng::TypeBuilder<PMGameControlBoolTest>& t);
void describe(eng::TypeBuilder<PMDataClassBoolTest>& t);
void describe(eng::TypeBuilder<PMGameControlIntTest>& t);
void describe(eng::TypeBuilder<PMDataClassIntTest>& t);

// Registers every bridge action (those above, the instancing actions and the two buttons) and
// the engine's built-in actions; safe to call again.
void registerBridgeActions();

}  // namespace game
