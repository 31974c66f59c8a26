#pragma once
// The one type registry: every class that can be named in data, sent a message or called by
// name is registered here once, with registerType<T>() (TypeBuilder.h). Look-ups by name and by
// C++ type; the root "Object" type is always there.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace eng {

class TypeRegistry {
public:
    static TypeRegistry& shared();

    // The root of all object classes, named "Object".
    const TypeInfo& objectType() const { return *root_; }
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    template <typename T>
    const TypeInfo* find() const {
        return find(typeid(T));
    }
    // The type of `object`: its own class's, else its nearest registered base's, else Object.
    const TypeInfo& typeOf(const Object& object) const;
    // Every registered type, ordered by name (for tools and checks).
    std::vector<const TypeInfo*> types() const;

    // Registers T through its describe(TypeBuilder<T>&); registering again returns the first.
    // A description that breaks the rules (no name, a taken name, a field that hides an
    // inherited one, two operations of one name) throws std::logic_error.
    template <typename T>
    const TypeInfo& add();

    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

private:
    TypeRegistry();
    TypeInfo& begin(std::type_index type);
    void finish(TypeInfo& info);
    void abandon(std::type_index type);

    std::map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    // Types whose description is running.
    std::map<std::type_index, std::unique_ptr<TypeInfo>> pending_;
    std::map<std::string, const TypeInfo*, std::less<>> byName_;
    const TypeInfo* root_ = nullptr;
    // Unregistered classes resolved to their nearest registered base.
    mutable std::unordered_map<std::type_index, const TypeInfo*> resolved_;
};

}  // namespace eng
