/*
 * Carries out the reads, writes and calls that TypeBuilder stored as type-erased functions, and
 * answers look-ups along a class's chain of bases. Those functions take a bare pointer to the
 * owner class, so FieldInfo and OperationInfo first get that pointer from TypeInfo::cast or
 * TypeInfo::upcast and report a mismatch when it is null. The stored function then runs inside
 * guarded, which turns exceptions into failed results; FieldInfo::read bypasses it and lets them
 * through.
 */
#include "engine/reflect/TypeInfo.h"

#include <exception>
#include <set>
#include <stdexcept>

#include "engine/reflect/TypeRegistry.h"

namespace eng {

namespace {
std::string nameOf(std::type_index type) {
    const TypeInfo* info = TypeRegistry::shared().find(type);
    return info ? info->name() : std::string("an unregistered type");
}

std::string arguments(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " argument" : " arguments");
}

// Runs `body`; an exception escaping it becomes a failure naming what ran (`name()`, only
// built when needed).
template <typename Name, typename Body>
CallResult guarded(const Name& name, const Body& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        return CallResult::failure(name() + " failed: " + e.what());
    } catch (...) {
        return CallResult::failure(name() + " failed with an unknown exception");
    }
}
}  // namespace

// FieldInfo

std::string FieldInfo::describe() const {
    return type_.name() + " " + owner_->name() + "." + name_;
}

// Null both when the type is not registered and when it does not descend from the owner, so the
// callers report the two alike through notOn.
void* FieldInfo::recordAs(std::type_index type, void* record) const {
    const TypeInfo* given = TypeRegistry::shared().find(type);
    return given ? given->upcast(record, *owner_) : nullptr;
}

Value FieldInfo::read(const TypeInfo& recordType, const void* record) const {
    const void* self = recordType.upcast(const_cast<void*>(record), *owner_);
    if (!self) throw std::invalid_argument(describe() + " is not a field of " + recordType.name());
    return get_(self);
}

CallResult FieldInfo::setOn(const TypeInfo& recordType, void* record, const Value& value) const {
    void* self = recordType.upcast(record, *owner_);
    return self ? setAt(self, value) : notOn(recordType.name());
}

CallResult FieldInfo::get(const Object& target) const {
    // The cast is dynamic, so an object of an unregistered class still works if it derives from
    // the owner. On failure typeOf supplies the nearest registered class for the message.
    const void* self = owner_->cast(const_cast<Object&>(target));
    if (!self) return notOn(TypeRegistry::shared().typeOf(target).name());
    return getAt(self);
}

CallResult FieldInfo::set(Object& target, const Value& value) const {
    void* self = owner_->cast(target);
    if (!self) return notOn(TypeRegistry::shared().typeOf(target).name());
    return setAt(self, value);
}

CallResult FieldInfo::notOn(std::type_index record) const {
    return notOn(nameOf(record));
}

CallResult FieldInfo::notOn(const std::string& typeName) const {
    return CallResult::failure(describe() + " is not a field of " + typeName);
}

CallResult FieldInfo::getAt(const void* self) const {
    return guarded([this] { return describe(); }, [&] { return CallResult::success(get_(self)); });
}

CallResult FieldInfo::setAt(void* self, const Value& value) const {
    // An empty set_ marks a const member or a property without a setter; calling it would throw
    // std::bad_function_call.
    if (!set_) return CallResult::failure(describe() + " is read-only");
    return guarded([this] { return describe(); },
                   [&] {
                       if (!set_(self, value))
                           return CallResult::failure(describe() + ": expected " + type_.name() + ", got " +
                                                      value.describe());
                       return CallResult::success();
                   });
}

// OperationInfo

std::string OperationInfo::signature() const {
    std::string s = result_.name() + " " + owner_->name() + "." + name_ + "(";
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (i) s += ", ";
        s += parameters_[i].name();
    }
    return s + ")";
}

CallResult OperationInfo::call(Object* target, std::span<const Value> args) const {
    void* self = nullptr;
    // Static operations skip this block, so self stays null and their thunk ignores it.
    if (!static_) {
        if (!target) return CallResult::failure(signature() + " needs an object to be called on");
        self = owner_->cast(*target);
        if (!self)
            return CallResult::failure(signature() + " cannot be called on " + Value(target).toString());
    }
    // The thunk indexes args by parameter position without a bounds check, so the count must match
    // before it runs.
    if (args.size() != parameters_.size())
        return CallResult::failure(signature() + " takes " + arguments(parameters_.size()) + ", got " +
                                   std::to_string(args.size()));
    return guarded([this] { return signature(); },
                   [&] {
                       // Stays -1 when every argument converts. For a bad second argument the
                       // thunk stores 1 and does not make the call, and the message says argument
                       // 2.
                       int badArg = -1;
                       Value result = thunk_(self, args.data(), badArg);
                       if (badArg < 0) return CallResult::success(std::move(result));
                       auto i = static_cast<std::size_t>(badArg);
                       return CallResult::failure(signature() + ": argument " + std::to_string(i + 1) +
                                                  " must be " + parameters_[i].name() + ", got " +
                                                  args[i].describe());
                   });
}

// TypeInfo

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

std::unique_ptr<Object> TypeInfo::create() const {
    return factory_ ? factory_() : nullptr;
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
    // At most one class in the chain holds the name, because TypeRegistry::finish rejects a field
    // that hides an inherited one.
    for (const TypeInfo* t = this; t; t = t->base_)
        if (auto it = t->fieldIndex_.find(name); it != t->fieldIndex_.end()) return it->second;
    return nullptr;
}

const OperationInfo* TypeInfo::findOperation(std::string_view name) const {
    // Starting at the most derived class lets its operation win over an inherited one of the same
    // name.
    for (const TypeInfo* t = this; t; t = t->base_)
        if (auto it = t->operationIndex_.find(name); it != t->operationIndex_.end()) return it->second;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::fields() const {
    std::vector<const FieldInfo*> all = base_ ? base_->fields() : std::vector<const FieldInfo*>();
    for (const auto& f : fields_)
        all.push_back(f.get());
    return all;
}

std::vector<const OperationInfo*> TypeInfo::operations() const {
    std::vector<const OperationInfo*> all;
    // Views into names owned by the OperationInfo objects, which outlive this set. If a class and
    // its base both describe Fire, the derived one is inserted first and the base's is skipped.
    std::set<std::string_view> seen;
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& op : t->operations_)
            if (seen.insert(op->name()).second) all.push_back(op.get());
    return all;
}

void* TypeInfo::upcast(void* instance, const TypeInfo& target) const {
    // At each step instance is the address of the t part of the object. A base may lie at a
    // different offset under multiple inheritance, so the pointer is converted link by link; a
    // class without toBase_ ends the walk with null.
    for (const TypeInfo* t = this; t && instance; t = t->base_) {
        if (t == &target) return instance;
        instance = t->toBase_ ? t->toBase_(instance) : nullptr;
    }
    return nullptr;
}

}  // namespace eng
