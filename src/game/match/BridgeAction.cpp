/*
 * Calls a named operation on a singleton at the moments the state machine enters, updates or
 * leaves a state. load() must come first, since the flags it reads decide which of these moments
 * count. A call goes through resolve(), collects the current parameter values and passes a
 * successful result to the kind's useResult(). ErrorCheck() shares resolve() and so refreshes the
 * same cached target, operation and error text, while check() asks the registry and leaves that
 * state alone.
 */
#include "game/match/BridgeAction.h"

#include "engine/base/Log.h"
#include "engine/fsm/ActionReader.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/match/BridgeTarget.h"

namespace game {

using eng::ValueKind;
using eng::VarType;

bool bridgeTypeFits(VarType given, const eng::ValueType& wanted) {
    // Kinds must match exactly otherwise: an Int does not fit where a Float is wanted.
    if (wanted.any) return true;
    switch (given) {
        case VarType::String:
            return wanted.kind == ValueKind::String;
        case VarType::Int:
            return wanted.kind == ValueKind::Int;
        case VarType::Float:
            return wanted.kind == ValueKind::Float;
        case VarType::Bool:
            return wanted.kind == ValueKind::Bool;
        case VarType::Object:
            return wanted.kind == ValueKind::Object;
    }
    return false;
}

void BridgeAction::load(eng::ActionReader& in) {
    in.optionalVariable("behaviour",
                        VarType::Object);  // kept for the graphs' sake; the target is the singleton
    methodName = in.text("methodName");
    parameters = in.paramList("parameters");
    // The flag of the other timing is not read and keeps its default of false.
    if (timing_ == Timing::EveryFrame)
        everyFrame = in.flag("everyFrame");
    else
        actionInStateExit = in.flag("actionInStateExit");
    loadResult(in);
}

void BridgeAction::onEnter() {
    bool onExitOnly = timing_ == Timing::OnExit && actionInStateExit;
    if (!onExitOnly) call();
    // Left unfinished with everyFrame, so that onUpdate() can repeat the call.
    if (!(timing_ == Timing::EveryFrame && everyFrame)) finish();
}

void BridgeAction::onUpdate(float, float) {
    call();
}

void BridgeAction::onExit() {
    if (timing_ == Timing::OnExit && actionInStateExit) call();
}

std::string BridgeAction::describeCall() const {
    return typeInfo().name() + " " + targetClass_ + "." + methodName;
}

// Done again whenever the singleton's current instance is not the one resolved last.
bool BridgeAction::resolve() {
    const eng::TypeInfo* type = eng::TypeRegistry::shared().find(targetClass_);
    eng::Object* current = type ? findBridgeTarget(*type) : nullptr;
    // A cached failure counts too: for the same instance with no such operation this returns
    // false, and errorText_ still holds the reason. A missing target never matches, so it is
    // looked for again on the next call.
    if (resolved_ && current && current == cachedTarget_.get()) return cachedOperation_ != nullptr;
    resolved_ = true;
    errorText_.clear();
    cachedTarget_ = current;
    cachedOperation_ = nullptr;
    if (!current) {
        errorText_ += "Behaviour is invalid!\n";
        return false;
    }
    // The lookup uses the live object's own type, which may be more derived than targetClass_;
    // check() sees just the registered class.
    cachedOperation_ = eng::TypeRegistry::shared().typeOf(*current).findOperation(methodName);
    if (!cachedOperation_) {
        errorText_ += "Method Name is invalid: " + methodName + "\n";
        return false;
    }
    return true;
}

void BridgeAction::call() {
    if (!resolve()) {
        // resolve() leaves a non-empty text ending in a line break whenever it returns false, so
        // cutting one character is valid and keeps the log to one line.
        eng::log::warning(describeCall() + ": " + errorText_.substr(0, errorText_.size() - 1));
        finish();
        return;
    }
    std::vector<eng::Value> args;
    // An operation without parameters gets no arguments even if the graph lists some. The count is
    // compared in checkSignature(), not here.
    if (!cachedOperation_->parameters().empty()) {
        args.reserve(parameters.size());
        for (const eng::FsmParam& p : parameters)
            args.push_back(p.value(variables()));
    }
    eng::CallResult result = cachedOperation_->call(cachedTarget_.get(), args);
    if (!result.ok()) {
        eng::log::error(describeCall() + ": " + result.error());
        finish();
        return;
    }
    useResult(result.value());
}

std::string BridgeAction::ErrorCheck() {
    if (!resolve()) return errorText_;
    return checkSignature(*cachedOperation_);
}

std::string BridgeAction::check() const {
    const eng::TypeInfo* type = eng::TypeRegistry::shared().find(targetClass_);
    if (!type) return "Behaviour is invalid!\n";
    const eng::OperationInfo* op = type->findOperation(methodName);
    if (!op) return "Method Name is invalid: " + methodName + "\n";
    return checkSignature(*op);
}

// Reports the first problem found, in the order count, parameter types, result. The count must
// come first because the loop indexes both lists together. Positions are shown from 1, so a
// mismatch at i = 0 reads "Parameter 1".
std::string BridgeAction::checkSignature(const eng::OperationInfo& op) const {
    const auto& wanted = op.parameters();
    if (parameters.size() != wanted.size())
        return "Parameter count does not match method.\nMethod has " + std::to_string(wanted.size()) +
               " parameters.\nYou specified " + std::to_string(parameters.size()) + " paramaters.";
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (!bridgeTypeFits(parameters[i].type(), wanted[i]))
            return "Parameters do not match method signature.\nParameter " + std::to_string(i + 1) + " (" +
                   eng::varTypeName(parameters[i].type()) + ") should be of type: " + wanted[i].name();
    return checkResult(op.result());
}

}  // namespace game
