#pragma once
// How C++ types travel as Values: for every type a parameter, result or field may have, its
// ValueType (what a call expects, for messages and editor checks) and the conversions both ways.
// Supported: bool, int, int64, float, double, std::string, the glm vectors and quat, enums (as
// int), Ref<T> and T* of objects, Protected<T>, Value itself and std::vector of any of these.

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/base/Protected.h"
#include "engine/reflect/StreamEncoder.h"
#include "engine/reflect/Value.h"

namespace eng {

// What a parameter, result or field holds.
struct ValueType {
    ValueKind kind = ValueKind::None;
    // Takes any Value as it is (a parameter of type Value).
    bool any = false;
    // For objects, and lists of objects: the class the referent must be.
    std::type_index objectClass = typeid(Object);
    // For lists: the element kind (None with `any` for a list of any values).
    ValueKind element = ValueKind::None;
    bool elementAny = false;

    // "int", "Ref<Arrow>", "list of float", "value" (any), "void" (no result).
    std::string name() const;
    bool operator==(const ValueType&) const = default;
};

// Traits may also offer `template <typename Out> static void encode(Out&, const T&)`, which puts
// the value straight into the object stream's encoder (StreamEncoder.h) in the very form the
// stream gives its Value; types without it are encoded through their Value.
template <typename T, typename = void>
struct ValueTraits;

namespace stream {
// Puts `v` into the stream's encoder: directly when its traits can, else through its Value.
template <typename Out, typename T>
void encodeValue(Out& out, const T& v);
// A std::vector: a list whose ValueType keeps no element type when it is itself an element of
// a list.
template <typename T>
inline constexpr bool kPlainList = false;
template <typename T, typename A>
inline constexpr bool kPlainList<std::vector<T, A>> = true;
}  // namespace stream

template <typename T, typename>
struct ValueTraits {
    static_assert(
        sizeof(T) == 0,
        "this type cannot travel as a Value: use bool, int, int64, float, double, std::string, "
        "glm vec2/vec3/vec4/quat, an enum, Ref<T>, T*, Protected<T>, Value or std::vector of these");
};

namespace detail {
// The types a Value stores as they are.
template <typename T>
struct PlainTraits {
    static ValueType type() { return {Value(T{}).kind()}; }
    static Value to(const T& v) { return Value(v); }
    static bool from(const Value& v, T& out) { return v.read(out); }
    template <typename Out>
    static void encode(Out& out, const T& v) {
        out.put(v);
    }
};
}  // namespace detail

template <>
struct ValueTraits<bool> : detail::PlainTraits<bool> {};
template <>
struct ValueTraits<int> : detail::PlainTraits<int> {};
template <>
struct ValueTraits<std::int64_t> : detail::PlainTraits<std::int64_t> {};
template <>
struct ValueTraits<float> : detail::PlainTraits<float> {};
template <>
struct ValueTraits<double> : detail::PlainTraits<double> {};
template <>
struct ValueTraits<std::string> : detail::PlainTraits<std::string> {};
template <>
struct ValueTraits<glm::vec2> : detail::PlainTraits<glm::vec2> {};
template <>
struct ValueTraits<glm::vec3> : detail::PlainTraits<glm::vec3> {};
template <>
struct ValueTraits<glm::vec4> : detail::PlainTraits<glm::vec4> {};
template <>
struct ValueTraits<glm::quat> : detail::PlainTraits<glm::quat> {};

template <>
struct ValueTraits<Value> {
    static ValueType type() { return {ValueKind::None, true}; }
    static Value to(const Value& v) { return v; }
    static bool from(const Value& v, Value& out) {
        out = v;
        return true;
    }
    template <typename Out>
    static void encode(Out& out, const Value& v) {
        out.any(v);
    }
};

template <typename E>
struct ValueTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static ValueType type() { return {ValueKind::Int}; }
    static Value to(E v) { return Value(static_cast<int>(v)); }
    static bool from(const Value& v, E& out) {
        int i = 0;
        if (!v.read(i)) return false;
        out = static_cast<E>(i);
        return true;
    }
    template <typename Out>
    static void encode(Out& out, E v) {
        out.put(static_cast<int>(v));
    }
};

// An object reference reads as Ref<T> when its referent is a T; none and a destroyed or empty
// reference read as an empty Ref.
template <typename T>
struct ValueTraits<Ref<T>> {
    static ValueType type() { return {ValueKind::Object, false, typeid(T)}; }
    static Value to(const Ref<T>& v) { return Value(v); }
    static bool from(const Value& v, Ref<T>& out) {
        Ref<Object> any;
        if (!v.read(any)) return false;
        if (!any) {
            out = Ref<T>();
            return true;
        }
        T* p = dynamic_cast<T*>(any.get());
        if (!p) return false;
        out = Ref<T>(p);
        return true;
    }
};

template <typename T>
struct ValueTraits<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static ValueType type() { return ValueTraits<Ref<T>>::type(); }
    static Value to(T* v) { return Value(Ref<Object>(v)); }
    static bool from(const Value& v, T*& out) {
        Ref<T> r;
        if (!ValueTraits<Ref<T>>::from(v, r)) return false;
        out = r.get();
        return true;
    }
};

template <typename T>
struct ValueTraits<Protected<T>> {
    static ValueType type() { return ValueTraits<T>::type(); }
    static Value to(const Protected<T>& v) { return ValueTraits<T>::to(v.get()); }
    static bool from(const Value& v, Protected<T>& out) {
        T plain{};
        if (!ValueTraits<T>::from(v, plain)) return false;
        out = plain;
        return true;
    }
    template <typename Out>
    static void encode(Out& out, const Protected<T>& v) {
        stream::encodeValue(out, v.get());
    }
};

template <typename T, typename A>
struct ValueTraits<std::vector<T, A>> {
    static ValueType type() {
        ValueType e = ValueTraits<T>::type();
        ValueType t{ValueKind::List};
        t.objectClass = e.objectClass;
        t.element = e.kind;
        t.elementAny = e.any;
        return t;
    }
    static Value to(const std::vector<T, A>& v) {
        Value::List list;
        list.reserve(v.size());
        for (const auto& e : v)
            list.push_back(ValueTraits<T>::to(e));
        return Value(std::move(list));
    }
    // Lists of lists go through their Value: their ValueType keeps no element type of the inner
    // lists, and the Value writer decides what that means.
    template <typename Out>
    requires(!stream::kPlainList<T>) static void encode(Out& out, const std::vector<T, A>& v) {
        out.beginArray(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            stream::at([i] { return "[" + std::to_string(i) + "]"; },
                       [&] { stream::encodeValue(out, v[i]); });
        out.end();
    }
    // All or nothing: one element of the wrong kind fails the whole list.
    static bool from(const Value& v, std::vector<T, A>& out) {
        if (v.kind() != ValueKind::List) return false;
        const auto& list = v.asList();
        std::vector<T, A> result(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            T e{};
            if (!ValueTraits<T>::from(list[i], e)) return false;
            result[i] = std::move(e);
        }
        out = std::move(result);
        return true;
    }
};

namespace stream {
template <typename T>
concept Encodes = requires(Encoder& out, const T& v) {
    ValueTraits<T>::encode(out, v);
};

template <typename Out, typename T>
void encodeValue(Out& out, const T& v) {
    if constexpr (requires { ValueTraits<T>::encode(out, v); }) {
        ValueTraits<T>::encode(out, v);
    } else {
        static const ValueType type = ValueTraits<T>::type();
        out.value(ValueTraits<T>::to(v), type);
    }
}
}  // namespace stream

// The traits of a parameter or result type as written: const T& and T are the same.
template <typename T>
using ValueTraitsOf = ValueTraits<std::remove_cvref_t<T>>;

// Conversions for code that knows its C++ type.
template <typename T>
Value toValue(const T& v) {
    return ValueTraitsOf<T>::to(v);
}
// Throws ValueError naming both kinds when `v` does not convert to T.
template <typename T>
T valueAs(const Value& v) {
    T out{};
    if (!ValueTraits<T>::from(v, out))
        throw ValueError("expected " + ValueTraits<T>::type().name() + ", got " + v.describe());
    return out;
}

}  // namespace eng
