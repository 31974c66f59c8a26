#pragma once
// The root of everything the engine can name, find, reference weakly and call by name:
// game objects and components derive from it. Ref<T> is the weak handle the game keeps in
// fields and lists; it reads empty once the object it names has been destroyed.

#include <cstdint>
#include <memory>
#include <type_traits>

namespace eng {

class TypeInfo;
template <typename T>
class TypeBuilder;  // classes declare their describe(TypeBuilder<T>&) beside them

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The registered type of the most derived class; for a class that is not registered, that
    // of its nearest registered base (the root "Object" at least).
    virtual const TypeInfo& typeInfo() const;
    // Unique for the whole run, never reused.
    std::uint64_t instanceId() const { return id_; }

private:
    template <typename T>
    friend class Ref;
    struct Life {
        Object* self;
    };
    // Made by the first Ref to this object: most objects are never referred to weakly, and
    // copies are made in bulk.
    const std::shared_ptr<Life>& life() const;
    mutable std::shared_ptr<Life> life_;
    std::uint64_t id_;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                         // NOLINT
    Ref(T* p) : life_(p ? p->life() : nullptr) {}  // NOLINT
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : life_(o.life_) {}  // NOLINT

    // The object, or nullptr once it has been destroyed (or when the Ref is empty).
    T* get() const {
        // Checked here, not in the class body, so a class can hold a Ref to its own kind.
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T derived from eng::Object");
        return life_ && life_->self ? static_cast<T*>(life_->self) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Same referent; two empty (or destroyed) refs compare equal, as a null test expects.
    template <typename U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const Object*>(get()) == static_cast<const Object*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { life_.reset(); }

    // A Ref to the same object as a subclass, empty when it is not one.
    template <typename U>
    Ref<U> as() const {
        Ref<U> r;
        if (auto* p = dynamic_cast<U*>(get())) r = Ref<U>(p);
        return r;
    }

private:
    template <typename U>
    friend class Ref;
    std::shared_ptr<Object::Life> life_;
};

}  // namespace eng
