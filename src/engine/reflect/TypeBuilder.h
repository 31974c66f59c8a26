#pragma once
// How a class describes itself to the registry. Next to the class, in its own namespace:
//
//   void describe(eng::TypeBuilder<Arrow>& t);          // header
//   void describe(eng::TypeBuilder<Arrow>& t) {         // source
//       t.name("Arrow").base<eng::Component>();
//       t.field("speed", &Arrow::speed);
//       t.field("target", &Arrow::target).notStored();
//       t.property("Range", &Arrow::range, &Arrow::setRange);
//       t.method("Fire", &Arrow::Fire);                   // member: called on an Arrow
//       t.method("Count", &Arrow::Count);                 // static: called by type name
//   }
//
// and once at start-up: eng::registerType<Arrow>(). Parameter, result and field kinds come from
// the C++ types (ValueTraits.h).

#include <functional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/reflect/TypeRegistry.h"

namespace eng {

namespace detail {

template <typename F>
struct FnTraits;
template <typename R, typename C, typename... A>
struct FnTraits<R (C::*)(A...)> {
    using Result = R;
    using Class = C;
    using Args = std::tuple<A...>;
    static constexpr bool member = true;
};
template <typename R, typename C, typename... A>
struct FnTraits<R (C::*)(A...) const> : FnTraits<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct FnTraits<R (C::*)(A...) noexcept> : FnTraits<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct FnTraits<R (C::*)(A...) const noexcept> : FnTraits<R (C::*)(A...)> {};
template <typename R, typename... A>
struct FnTraits<R (*)(A...)> {
    using Result = R;
    using Class = void;
    using Args = std::tuple<A...>;
    static constexpr bool member = false;
};
template <typename R, typename... A>
struct FnTraits<R (*)(A...) noexcept> : FnTraits<R (*)(A...)> {};

template <typename A>
constexpr bool kMutableRef = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

template <typename R>
ValueType resultType() {
    if constexpr (std::is_void_v<R>)
        return ValueType{};
    else
        return ValueTraitsOf<R>::type();
}

// Calls `call(args...)` with the Values converted to the parameter types, and turns the
// result into a Value.
template <typename R, typename... A, typename Call, std::size_t... I>
Value callConverted(const Call& call, const Value* args, int& badArg, std::index_sequence<I...>) {
    std::tuple<std::remove_cvref_t<A>...> converted;
    (void)args, (void)badArg, (void)converted;  // unused when there are no parameters
    bool ok =
        ((ValueTraitsOf<A>::from(args[I], std::get<I>(converted)) || (badArg = static_cast<int>(I), false)) &&
         ...);
    if (!ok) return Value();
    if constexpr (std::is_void_v<R>) {
        call(std::move(std::get<I>(converted))...);
        return Value();
    } else {
        return ValueTraitsOf<R>::to(call(std::move(std::get<I>(converted))...));
    }
}

template <typename T, typename F, typename R, typename... A>
OperationInfo::Thunk makeThunk(F fn, std::tuple<A...>*) {
    static_assert((!kMutableRef<A> && ...), "parameters are taken by value or const reference");
    return [fn](void* self, const Value* args, int& badArg) -> Value {
        if constexpr (FnTraits<F>::member) {
            T* obj = static_cast<T*>(self);
            auto call = [&](auto&&... a) -> decltype(auto) {
                return (obj->*fn)(std::forward<decltype(a)>(a)...);
            };
            return callConverted<R, A...>(call, args, badArg, std::index_sequence_for<A...>{});
        } else {
            (void)self;
            auto call = [&](auto&&... a) -> decltype(auto) { return fn(std::forward<decltype(a)>(a)...); };
            return callConverted<R, A...>(call, args, badArg, std::index_sequence_for<A...>{});
        }
    };
}

template <typename... A>
std::vector<ValueType> parameterTypes(std::tuple<A...>*) {
    return {ValueTraitsOf<A>::type()...};
}

// A family of classes may name its root with `using RegistryBase = Root;`: members whose
// description names no base get Root, and Root::onRegistered<T>() (when Root has one) hears of
// each member registered, so the family can note what it needs to know of T.
template <typename T>
concept InFamily = requires {
    typename T::RegistryBase;
};

}  // namespace detail

// Marks on a field, chained after TypeBuilder::field or ::property.
class FieldOptions {
public:
    explicit FieldOptions(FieldInfo& field) : field_(field) {}
    // Skipped by the object stream (run-time state, caches).
    FieldOptions& notStored();
    // Names another scene object (set automatically for object and object-list fields).
    FieldOptions& reference();

private:
    FieldInfo& field_;
};

inline FieldOptions& FieldOptions::notStored() {
    field_.stored_ = false;
    return *this;
}
inline FieldOptions& FieldOptions::reference() {
    field_.reference_ = true;
    return *this;
}

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    TypeBuilder& name(std::string name) {
        info_.name_ = std::move(name);
        return *this;
    }

    // The registered base class; registered first when it is not yet. Object classes without
    // one derive from the root "Object".
    template <typename B>
    TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>,
                      "base<B>() needs B to be a base of T");
        if (info_.base_) throw std::logic_error("type registry: " + info_.name_ + " names its base twice");
        info_.base_ = &TypeRegistry::shared().add<B>();
        info_.toBase_ = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        return *this;
    }

    // A data member, of T or of one of its bases.
    template <typename M, typename C>
    FieldOptions field(std::string name, M C::*member) {
        static_assert(!std::is_function_v<M>, "field() takes a data member; use method() for functions");
        static_assert(std::is_base_of_v<C, T>, "the member must belong to T or one of its bases");
        using Plain = std::remove_cv_t<M>;
        FieldInfo& f = addField(std::move(name), ValueTraits<Plain>::type());
        f.get_ = [member](const void* self) {
            return ValueTraits<Plain>::to(static_cast<const T*>(self)->*member);
        };
        if constexpr (!std::is_const_v<M>)
            f.set_ = [member](void* self, const Value& v) {
                return ValueTraits<Plain>::from(v, static_cast<T*>(self)->*member);
            };
        if constexpr (stream::Encodes<Plain>)
            f.encode_ = [member](const void* self, stream::Encoder& out) {
                ValueTraits<Plain>::encode(out, static_cast<const T*>(self)->*member);
            };
        return FieldOptions(f);
    }

    // A value read by `getter` and written by `setter`: member functions, or callables taking
    // (const T&) and (T&, value). The setter is given the getter's type.
    template <typename G, typename S>
    FieldOptions property(std::string name, G getter, S setter) {
        using Plain = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        FieldOptions options = property(std::move(name), getter);
        FieldInfo& f = *info_.fields_.back();
        f.set_ = [setter](void* self, const Value& v) {
            Plain plain{};
            if (!ValueTraits<Plain>::from(v, plain)) return false;
            std::invoke(setter, *static_cast<T*>(self), std::move(plain));
            return true;
        };
        return options;
    }
    // A read-only value.
    template <typename G>
    FieldOptions property(std::string name, G getter) {
        using Plain = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        FieldInfo& f = addField(std::move(name), ValueTraits<Plain>::type());
        f.get_ = [getter](const void* self) {
            return ValueTraits<Plain>::to(std::invoke(getter, *static_cast<const T*>(self)));
        };
        if constexpr (stream::Encodes<Plain>)
            f.encode_ = [getter](const void* self, stream::Encoder& out) {
                ValueTraits<Plain>::encode(out, std::invoke(getter, *static_cast<const T*>(self)));
            };
        return FieldOptions(f);
    }

    // A public operation: a member function of T (or of a base) called on a T, or a plain
    // function pointer, called by type name. Names are unique within one class; a subclass
    // may hide an inherited operation by describing one of the same name.
    template <typename F>
    TypeBuilder& method(std::string name, F fn) {
        using Traits = detail::FnTraits<F>;
        using Args = typename Traits::Args;
        using R = typename Traits::Result;
        if constexpr (Traits::member) {
            static_assert(std::is_base_of_v<typename Traits::Class, T>,
                          "the member function must belong to T or one of its bases");
            static_assert(std::is_base_of_v<Object, T>, "member operations are for object classes");
        }
        auto op = std::make_unique<OperationInfo>();
        op->name_ = std::move(name);
        op->parameters_ = detail::parameterTypes(static_cast<Args*>(nullptr));
        op->result_ = detail::resultType<R>();
        op->static_ = !Traits::member;
        op->owner_ = &info_;
        op->thunk_ = detail::makeThunk<T, F, R>(fn, static_cast<Args*>(nullptr));
        info_.operations_.push_back(std::move(op));
        return *this;
    }

private:
    FieldInfo& addField(std::string name, ValueType type) {
        auto f = std::make_unique<FieldInfo>();
        f->name_ = std::move(name);
        f->reference_ = type.kind == ValueKind::Object ||
                        (type.kind == ValueKind::List && type.element == ValueKind::Object);
        f->type_ = std::move(type);
        f->owner_ = &info_;
        info_.fields_.push_back(std::move(f));
        return *info_.fields_.back();
    }

    TypeInfo& info_;
};

// The root "Object" describes itself like any other class.
void describe(TypeBuilder<Object>& t);

template <typename T>
const TypeInfo& TypeRegistry::add() {
    if (const TypeInfo* known = find(typeid(T))) return *known;
    TypeInfo& info = begin(typeid(T));
    try {
        if constexpr (std::is_base_of_v<Object, T>) {
            info.fromObject_ = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                          !std::is_same_v<T, Object>)
                info.factory_ = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        }
        TypeBuilder<T> builder(info);
        describe(builder);  // found next to T by argument-dependent lookup
        if constexpr (detail::InFamily<T>) {
            using Root = typename T::RegistryBase;
            if constexpr (!std::is_same_v<Root, T>) {
                if (!info.base_) builder.template base<Root>();
                if constexpr (requires { Root::template onRegistered<T>(); })
                    Root::template onRegistered<T>();
            }
        }
        if constexpr (std::is_base_of_v<Object, T> && !std::is_same_v<T, Object>) {
            if (!info.base_) {
                info.base_ = root_;
                info.toBase_ = [](void* p) -> void* { return static_cast<Object*>(static_cast<T*>(p)); };
            }
        }
        finish(info);
    } catch (...) {
        abandon(typeid(T));
        throw;
    }
    return info;
}

// Registers T (see TypeRegistry::add).
template <typename T>
const TypeInfo& registerType() {
    return TypeRegistry::shared().add<T>();
}
template <typename... T>
void registerTypes() {
    (registerType<T>(), ...);
}

}  // namespace eng
