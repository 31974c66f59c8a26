#pragma once
// Calls by name, the code base's one string dispatch: operations called on an object or by type
// name, message receivers (for SendMessage and BroadcastMessage) and delegates bound to an
// operation. Nothing here throws: every problem comes back as a failed CallResult naming the
// class, the operation and what was expected.

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "engine/reflect/CallResult.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/TypeInfo.h"

namespace eng {

// Calls the operation `name` of target's type (inherited ones included).
CallResult invoke(Object& target, std::string_view name, std::span<const Value> args = {});
CallResult invoke(Object& target, std::string_view name, std::initializer_list<Value> args);
// Calls the static operation `name` of the type named `typeName`.
CallResult invokeStatic(std::string_view typeName, std::string_view name, std::span<const Value> args = {});
CallResult invokeStatic(std::string_view typeName, std::string_view name, std::initializer_list<Value> args);

// The operation that receives the message `name` on objects of `type`: a member operation of
// that name taking no argument or one. Null when there is none.
const OperationInfo* findMessageReceiver(const TypeInfo& type, std::string_view name);
// Calls a receiver as messages do: one without a parameter ignores the argument, one with a
// parameter is given it (and fails without one).
CallResult callReceiver(Object& target, const OperationInfo& receiver, const std::optional<Value>& arg);
// Both steps; nullopt when target's type has no receiver of that name.
std::optional<CallResult> sendMessage(Object& target, std::string_view name,
                                      const std::optional<Value>& arg = std::nullopt);

// An operation without parameters bound to an object, held weakly: once the object is
// destroyed, calling it fails instead of touching freed memory.
class Delegate {
public:
    Delegate(Ref<Object> target, const OperationInfo& operation)
        : target_(std::move(target)), op_(&operation) {}
    CallResult operator()() const;
    Ref<Object> target() const { return target_; }
    const OperationInfo& operation() const { return *op_; }

private:
    Ref<Object> target_;
    const OperationInfo* op_;
};

// A delegate for target's public operation `name` without parameters; nullopt when there is none.
std::optional<Delegate> getDelegate(Object& target, std::string_view name);

}  // namespace eng
