/*
 * Holds the shared set of registered classes and finds them by name, C++ type or live object.
 * TypeRegistry::add drives registration: begin opens a pending entry, the class's describe fills
 * it, and finish checks and publishes it, while abandon drops it if something throws. The find
 * functions see only published entries. typeOf also remembers its answers for unregistered classes
 * until the next finish.
 */
#include "engine/reflect/TypeRegistry.h"

#include <set>
#include <stdexcept>

#include "engine/reflect/TypeBuilder.h"

namespace eng {

void describe(TypeBuilder<Object>& t) {
    t.name("Object");
}

TypeRegistry& TypeRegistry::shared() {
    static TypeRegistry registry;
    return registry;
}

TypeRegistry::TypeRegistry() {
    // Must not go through shared(), whose static is still being constructed here.
    root_ = &add<Object>();
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

const TypeInfo& TypeRegistry::typeOf(const Object& object) const {
    std::type_index type = typeid(object);
    if (const TypeInfo* exact = find(type)) return *exact;
    if (auto it = resolved_.find(type); it != resolved_.end()) return *it->second;
    // The deepest registered class the object is an instance of.
    const TypeInfo* best = root_;
    // Counts the class itself: the root has depth 1, a class directly below it 2. The strict
    // comparison below keeps the first of equally deep matches.
    auto depth = [](const TypeInfo* t) {
        int d = 0;
        for (; t; t = t->base())
            ++d;
        return d;
    };
    for (const auto& [name, info] : byName_)
        if (info->cast(const_cast<Object&>(object)) && depth(info) > depth(best)) best = info;
    resolved_[type] = best;
    return *best;
}

std::vector<const TypeInfo*> TypeRegistry::types() const {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : byName_)
        all.push_back(info);
    return all;
}

TypeInfo& TypeRegistry::begin(std::type_index type) {
    auto& slot = pending_[type];
    // A filled slot means an add of the same type is still running, for instance when a base's
    // description registers the subclass that asked for it.
    if (slot) throw std::logic_error("type registry: a type refers to itself while it is being described");
    slot.reset(new TypeInfo(type));
    return *slot;
}

void TypeRegistry::abandon(std::type_index type) {
    pending_.erase(type);
}

void TypeRegistry::finish(TypeInfo& info) {
    auto fail = [&](const std::string& what) { throw std::logic_error("type registry: " + what); };
    if (info.name_.empty())
        fail(std::string("the description of ") + info.cppType_.name() + " gives no name");
    if (byName_.count(info.name_)) fail("two classes are named " + info.name_);
    for (const auto& f : info.fields_) {
        if (info.fieldIndex_.count(f->name_))
            fail(info.name_ + " describes the field " + f->name_ + " twice");
        if (info.base_ && info.base_->findField(f->name_))
            fail(info.name_ + "." + f->name_ + " hides a field of " +
                 info.base_->findField(f->name_)->owner().name());
        info.fieldIndex_[f->name_] = f.get();
    }
    // Only the class's own names are compared, since an operation may hide an inherited one.
    for (const auto& op : info.operations_) {
        if (info.operationIndex_.count(op->name_))
            fail(info.name_ + " describes two operations named " + op->name_);
        info.operationIndex_[op->name_] = op.get();
    }
    // Reached once the checks above have passed, so a rejected description is never found by name
    // or type.
    byName_[info.name_] = &info;
    // Only the owning pointer moves; the TypeInfo keeps its address, which byName_ and each owner_
    // rely on.
    auto node = pending_.extract(info.cppType_);
    byType_[info.cppType_] = std::move(node.mapped());
    resolved_.clear();  // a new class may be nearer than the one resolved before
}

}  // namespace eng
