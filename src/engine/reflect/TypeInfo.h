#pragma once
// What the registry knows about one class: its name, base, factory, fields and operations.
// Classes describe themselves with a TypeBuilder (TypeBuilder.h); everything here is read-only
// once registered. Plain records (not objects) may be registered too, for their fields and
// static operations.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/CallResult.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/ValueTraits.h"

namespace eng {

class TypeRegistry;
class FieldOptions;
namespace stream {
class Encoder;
}

// One field: a data member or a getter/setter pair, read and written through Values.
class FieldInfo {
public:
    const std::string& name() const { return name_; }
    const ValueType& type() const { return type_; }
    const TypeInfo& owner() const { return *owner_; }
    // False for fields the object stream skips.
    bool stored() const { return stored_; }
    // True for fields that name other scene objects (object and object-list fields always do).
    bool reference() const { return reference_; }
    bool writable() const { return static_cast<bool>(set_); }

    // Reads and writes on an object of the owner class (or a subclass). Never throw.
    CallResult get(const Object& target) const;
    CallResult set(Object& target, const Value& value) const;
    // The same on a plain record of the owner class or of a registered subclass.
    template <typename T, typename = std::enable_if_t<!std::is_base_of_v<Object, T>>>
    CallResult get(const T& record) const {
        const void* self = recordAs(typeid(T), const_cast<T*>(&record));
        return self ? getAt(self) : notOn(typeid(T));
    }
    template <typename T, typename = std::enable_if_t<!std::is_base_of_v<Object, T>>>
    CallResult set(T& record, const Value& value) const {
        void* self = recordAs(typeid(T), &record);
        return self ? setAt(self, value) : notOn(typeid(T));
    }

    // The same on a record whose registered type the caller already knows (`recordType`, the
    // owner or a subclass of it), so no registry look-up is made: the stream's per-field path.
    CallResult setOn(const TypeInfo& recordType, void* record, const Value& value) const;
    // The value itself, for the stream's writer, without a result wrapper: throws
    // std::invalid_argument when the record is not of the owner class, and what the getter throws.
    Value read(const TypeInfo& recordType, const void* record) const;

    // Whether the field puts its value straight into the stream's encoder (fields of the types
    // whose ValueTraits can), and doing it on the owner part of a record; may throw what the
    // getter throws.
    bool encodes() const { return static_cast<bool>(encode_); }
    void encode(const void* owner, stream::Encoder& out) const { encode_(owner, out); }

    // "float Arrow.speed"
    std::string describe() const;

private:
    template <typename T>
    friend class TypeBuilder;
    friend class TypeRegistry;
    friend class FieldOptions;
    void* recordAs(std::type_index type, void* record) const;
    CallResult getAt(const void* self) const;
    CallResult setAt(void* self, const Value& value) const;
    CallResult notOn(std::type_index record) const;
    CallResult notOn(const std::string& typeName) const;

    std::string name_;
    ValueType type_;
    const TypeInfo* owner_ = nullptr;
    bool stored_ = true;
    bool reference_ = false;
    std::function<Value(const void*)> get_;
    std::function<bool(void*, const Value&)> set_;
    std::function<void(const void*, stream::Encoder&)> encode_;
};

// One public operation: a member function (called on an object) or a static one.
class OperationInfo {
public:
    const std::string& name() const { return name_; }
    const std::vector<ValueType>& parameters() const { return parameters_; }
    const ValueType& result() const { return result_; }
    bool isStatic() const { return static_; }
    const TypeInfo& owner() const { return *owner_; }
    // "int DataClass.JudgeShotResult(float, Ref<Target>)"
    std::string signature() const;

    // Converts the arguments and calls. `target` is ignored by static operations. Wrong counts,
    // kinds or targets and exceptions of the operation itself come back as failures.
    CallResult call(Object* target, std::span<const Value> args) const;

    // What TypeBuilder makes of a function: converts the arguments (setting badArg to the index
    // of the first one that does not convert) and calls on `self`, an instance of the owner.
    using Thunk = std::function<Value(void* self, const Value* args, int& badArg)>;

private:
    template <typename T>
    friend class TypeBuilder;
    friend class TypeRegistry;

    std::string name_;
    std::vector<ValueType> parameters_;
    ValueType result_;
    bool static_ = false;
    const TypeInfo* owner_ = nullptr;
    Thunk thunk_;
};

class TypeInfo {
public:
    const std::string& name() const { return name_; }
    // Null for the root "Object" and for plain records without a registered base.
    const TypeInfo* base() const { return base_; }
    std::type_index cppType() const { return cppType_; }
    // Derived from eng::Object (game objects, components) rather than a plain record.
    bool isObject() const { return static_cast<bool>(fromObject_); }
    // This class or a subclass of `other`.
    bool isA(const TypeInfo& other) const;

    // Default-constructible object classes can be made by name.
    bool canCreate() const { return static_cast<bool>(factory_); }
    // A new instance, or null when the class cannot be created.
    std::unique_ptr<Object> create() const;

    // Own first, then inherited; null when absent.
    const FieldInfo* findField(std::string_view name) const;
    const OperationInfo* findOperation(std::string_view name) const;
    // Inherited fields first, in the order the classes describe them.
    std::vector<const FieldInfo*> fields() const;
    // Own operations first, then inherited ones not hidden by an own one of the same name.
    std::vector<const OperationInfo*> operations() const;

    // `object` as an instance of this class, or null when it is not one.
    void* cast(Object& object) const { return fromObject_ ? fromObject_(&object) : nullptr; }
    // `instance`, of this class, as an instance of `target`: this class or one of its bases.
    // Null when `target` is neither.
    void* upcast(void* instance, const TypeInfo& target) const;

private:
    template <typename T>
    friend class TypeBuilder;
    friend class TypeRegistry;
    explicit TypeInfo(std::type_index type) : cppType_(type) {}

    std::string name_;
    const TypeInfo* base_ = nullptr;
    std::type_index cppType_;
    void* (*fromObject_)(Object*) = nullptr;
    void* (*toBase_)(void*) = nullptr;
    std::function<std::unique_ptr<Object>()> factory_;
    std::vector<std::unique_ptr<FieldInfo>> fields_;
    std::vector<std::unique_ptr<OperationInfo>> operations_;
    std::map<std::string, const FieldInfo*, std::less<>> fieldIndex_;
    std::map<std::string, const OperationInfo*, std::less<>> operationIndex_;
};

}  // namespace eng
