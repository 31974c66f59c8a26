#pragma once
// The three kinds of bridge action, by what they do with the called operation's result:
//
//   BridgeCall      stores it in `storeResult` (when that names a variable)
//   BridgeBoolTest  sends `trueEvent` for true, `falseEvent` for false or no value
//   BridgeIntTest   sends, for each position i of `compareTo` whose value equals the result,
//                   the event at position i of `sendEvent`
//
// Each of the game's bridge actions (BridgeActions.h) is one of these bound to one singleton.

#include <vector>

#include "game/match/BridgeAction.h"

namespace game {

class BridgeCall : public BridgeAction {
public:
    int storeResult = -1;  // a variable, or -1 for none

protected:
    using BridgeAction::BridgeAction;
    void loadResult(eng::ActionReader& in) override;
    void useResult(const eng::Value& result) override;
    std::string checkResult(const eng::ValueType& result) const override;
};

class BridgeBoolTest : public BridgeAction {
public:
    int trueEvent = -1;  // -1: none
    int falseEvent = -1;

protected:
    BridgeBoolTest(std::string targetClass) : BridgeAction(std::move(targetClass), Timing::EveryFrame) {}
    void loadResult(eng::ActionReader& in) override;
    void useResult(const eng::Value& result) override;
    std::string checkResult(const eng::ValueType& result) const override;
};

class BridgeIntTest : public BridgeAction {
public:
    std::vector<eng::FsmParam> compareTo;
    std::vector<int> sendEvent;  // the same length

protected:
    BridgeIntTest(std::string targetClass) : BridgeAction(std::move(targetClass), Timing::EveryFrame) {}
    void loadResult(eng::ActionReader& in) override;
    void useResult(const eng::Value& result) override;
    std::string checkResult(const eng::ValueType& result) const override;
};

void describe(eng::TypeBuilder<BridgeAction>& t);
void describe(eng::TypeBuilder<BridgeCall>& t);
void describe(eng::TypeBuilder<BridgeBoolTest>& t);
void describe(eng::TypeBuilder<BridgeIntTest>& t);

}  // namespace game
