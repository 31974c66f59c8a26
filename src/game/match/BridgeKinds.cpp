/*
 * Decides what becomes of a called operation's result: stored in a variable, or turned into
 * events. For each kind, loadResult() reads the settings from the graph, useResult() applies them
 * after a successful call, and checkResult() compares them with the operation's declared result
 * type as the last step of the editor check.
 */
#include "game/match/BridgeKinds.h"

#include "engine/base/Log.h"
#include "engine/fsm/ActionReader.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

namespace {
bool returnsValue(const eng::ValueType& result) {
    // A result declared as any value counts as a return even if its kind is None.
    return result.kind != eng::ValueKind::None || result.any;
}
std::string wrongResult(const eng::ValueType& result) {
    return "Store Result is of the wrong type.\nIt should be of type: " + result.name();
}
}  // namespace

void BridgeCall::loadResult(eng::ActionReader& in) {
    storeResult = in.optionalVariable("storeResult");
}

void BridgeCall::useResult(const eng::Value& result) {
    if (storeResult < 0) return;
    // An operation without result leaves the variable empty.
    eng::Value stored = result.isNone() ? eng::emptyValueOf(variableType(storeResult)) : result;
    if (!variables().set(storeResult, stored))
        eng::log::error(describeCall() + ": the result " + result.describe() + " does not fit the " +
                        eng::varTypeName(variableType(storeResult)) + " variable \"" +
                        variables().name(storeResult) + "\"");
}

std::string BridgeCall::checkResult(const eng::ValueType& result) const {
    if (storeResult < 0) return {};
    if (!returnsValue(result)) return "Method does not have return.\nSpecify 'none' in Store Result.";
    // A result of any value passes here for every variable type; a mismatch then shows only at run
    // time, when set() refuses the value.
    if (!bridgeTypeFits(variableType(storeResult), result)) return wrongResult(result);
    return {};
}

void BridgeBoolTest::loadResult(eng::ActionReader& in) {
    trueEvent = in.optionalEvent("trueEvent");
    falseEvent = in.optionalEvent("falseEvent");
}

void BridgeBoolTest::useResult(const eng::Value& result) {
    bool value = false;
    // An empty result skips the read and leaves value false, so it sends falseEvent. A value that
    // is not a bool sends neither event.
    if (!result.isNone() && !result.read(value)) {
        eng::log::error(describeCall() + ": expected true or false, got " + result.describe());
        return;
    }
    int event = value ? trueEvent : falseEvent;
    if (event >= 0) FsmAction::sendEvent(event);
}

std::string BridgeBoolTest::checkResult(const eng::ValueType& result) const {
    // Stricter than useResult(): an operation declared to return any value is rejected, even if it
    // would give a bool when called.
    return result.kind == eng::ValueKind::Bool && !result.any ? std::string() : wrongResult(result);
}

void BridgeIntTest::loadResult(eng::ActionReader& in) {
    compareTo = in.paramList("compareTo", eng::VarType::Int);
    sendEvent = in.eventList("sendEvent");
    // useResult() takes sendEvent[i] for a match at compareTo[i], so the lengths must agree.
    if (sendEvent.size() != compareTo.size())
        in.fail("sendEvent", "needs one event for each entry of \"compareTo\"");
}

void BridgeIntTest::useResult(const eng::Value& result) {
    int code = 0;
    if (!result.read(code)) {
        eng::log::error(describeCall() + ": expected an int, got " + result.describe());
        return;
    }
    // The loop does not stop at a match: with compareTo 0, 1, 1 and a result of 1, the events at
    // positions 1 and 2 are both sent. Entries are evaluated on each call, so a variable among
    // them may change between frames.
    for (std::size_t i = 0; i < compareTo.size(); ++i) {
        int value = 0;
        compareTo[i].value(variables()).read(value);
        // The qualified name is required, because the member list sendEvent hides the base method
        // of that name.
        if (value == code) FsmAction::sendEvent(sendEvent[i]);
    }
}

std::string BridgeIntTest::checkResult(const eng::ValueType& result) const {
    return result.kind == eng::ValueKind::Int && !result.any ? std::string() : wrongResult(result);
}

// The kinds sit between BridgeAction and the singleton actions, which name one of them as their
// base.
void describe(eng::TypeBuilder<BridgeAction>& t) {
    t.name("BridgeAction").base<eng::FsmAction>();
}
void describe(eng::TypeBuilder<BridgeCall>& t) {
    t.name("BridgeCall").base<BridgeAction>();
}
void describe(eng::TypeBuilder<BridgeBoolTest>& t) {
    t.name("BridgeBoolTest").base<BridgeAction>();
}
void describe(eng::TypeBuilder<BridgeIntTest>& t) {
    t.name("BridgeIntTest").base<BridgeAction>();
}

}  // namespace game
