#pragma once
// The base of the machine actions that call a public operation of one of the game's singletons
// by name: it finds the target, looks the operation up in the type registry, passes the
// parameters (literals or machine variables) and hands the result to the kind of action (a
// call that stores it, or a test that turns it into an event; BridgeKinds.h). It also performs
// the editor check: the texts of what is wrong with the action, against the live target
// (ErrorCheck) or against the registered class alone (check, for the graph lint).
//
// A missing target or operation finishes the action without any event and leaves the reason
// in errorText(); the resolution is kept until the singleton's instance changes.

#include <string>
#include <vector>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class BridgeAction : public eng::FsmAction {
public:
    void load(eng::ActionReader& in) override;
    void onEnter() override;
    void onUpdate(float gameDt, float realDt) override;
    void onExit() override;

    // Empty when the action is valid against the live target, else what is wrong.
    std::string ErrorCheck();
    // The same against the registered class, without a live target.
    std::string check() const override;
    const std::string& errorText() const { return errorText_; }
    const std::string& targetClass() const { return targetClass_; }

    std::string methodName;
    std::vector<eng::FsmParam> parameters;
    bool everyFrame = false;         // actions of the "every frame" timing
    bool actionInStateExit = false;  // actions of the "on exit" timing

protected:
    // Which of the two flags the action has: call again every frame, or call on exit instead
    // of on entry.
    enum class Timing { EveryFrame, OnExit };
    BridgeAction(std::string targetClass, Timing timing)
        : targetClass_(std::move(targetClass)), timing_(timing) {}

    // The kind's own parameters, its use of a successful call's result, and its check of the
    // operation's result type (the last step of the editor check).
    virtual void loadResult(eng::ActionReader& in) = 0;
    virtual void useResult(const eng::Value& result) = 0;
    virtual std::string checkResult(const eng::ValueType& result) const = 0;

    // "PMDataClass DataClass.JudgeShotResult", for the log.
    std::string describeCall() const;
    eng::VarType variableType(int id) const { return variables().type(id); }

private:
    bool resolve();
    void call();
    std::string checkSignature(const eng::OperationInfo& op) const;

    std::string targetClass_;
    Timing timing_;
    eng::Ref<eng::Object> cachedTarget_;
    const eng::OperationInfo* cachedOperation_ = nullptr;
    bool resolved_ = false;
    std::string errorText_;
};

// Whether a value of machine type `given` is what `wanted` takes: the same kind (any class of
// object for an object), or anything for a parameter or result of any value.
bool bridgeTypeFits(eng::VarType given, const eng::ValueType& wanted);

}  // namespace game
