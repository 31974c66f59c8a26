/*
 * Turns a name into an OperationInfo through the target's TypeInfo, or through TypeRegistry for
 * static calls, and runs it with the arguments as a span. Failed lookups in the invoke functions
 * become failed CallResults here, while checking the arguments is left to the operation's own
 * call. Messages and delegates use the same lookup but answer null or nullopt when no operation
 * fits.
 */
#include "engine/reflect/Invoke.h"

#include <string>

#include "engine/reflect/TypeRegistry.h"

namespace eng {

namespace {
std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}
}  // namespace

CallResult invoke(Object& target, std::string_view name, std::span<const Value> args) {
    const TypeInfo& type = target.typeInfo();
    const OperationInfo* op = type.findOperation(name);
    if (!op) return CallResult::failure(type.name() + " has no operation " + quoted(name));
    return op->call(&target, args);
}

CallResult invoke(Object& target, std::string_view name, std::initializer_list<Value> args) {
    // Naming the span type selects the overload above instead of this one again; the list's values
    // outlive the call.
    return invoke(target, name, std::span<const Value>(args.begin(), args.size()));
}

CallResult invokeStatic(std::string_view typeName, std::string_view name, std::span<const Value> args) {
    const TypeInfo* type = TypeRegistry::shared().find(typeName);
    if (!type) return CallResult::failure("no type is named " + quoted(typeName));
    const OperationInfo* op = type->findOperation(name);
    if (!op) return CallResult::failure(type->name() + " has no operation " + quoted(name));
    // Has to come before the call below, which passes a null object.
    if (!op->isStatic()) return CallResult::failure(op->signature() + " is not static: it needs an object");
    return op->call(nullptr, args);
}

CallResult invokeStatic(std::string_view typeName, std::string_view name, std::initializer_list<Value> args) {
    return invokeStatic(typeName, name, std::span<const Value>(args.begin(), args.size()));
}

const OperationInfo* findMessageReceiver(const TypeInfo& type, std::string_view name) {
    const OperationInfo* op = type.findOperation(name);
    // An operation with two parameters gives null just like an unknown name, so sendMessage
    // answers nullopt for both.
    return op && !op->isStatic() && op->parameters().size() <= 1 ? op : nullptr;
}

CallResult callReceiver(Object& target, const OperationInfo& receiver, const std::optional<Value>& arg) {
    if (receiver.parameters().empty() || !arg) return receiver.call(&target, {});
    return receiver.call(&target, std::span<const Value>(&*arg, 1));
}

std::optional<CallResult> sendMessage(Object& target, std::string_view name,
                                      const std::optional<Value>& arg) {
    const OperationInfo* receiver = findMessageReceiver(target.typeInfo(), name);
    if (!receiver) return std::nullopt;
    return callReceiver(target, *receiver, arg);
}

CallResult Delegate::operator()() const {
    Object* target = target_.get();
    // The signature comes from op_, not from the object, so it can still be read here.
    if (!target) return CallResult::failure(op_->signature() + ": the object it was bound to is destroyed");
    return op_->call(target, {});
}

std::optional<Delegate> getDelegate(Object& target, std::string_view name) {
    const OperationInfo* op = target.typeInfo().findOperation(name);
    // These conditions match operator(), which passes an object and an empty argument list.
    if (!op || op->isStatic() || !op->parameters().empty()) return std::nullopt;
    return Delegate(Ref<Object>(&target), *op);
}

}  // namespace eng
