#pragma once
// A dynamically typed value: what calls by name, messages, machine variables and scene fields
// pass around. The readers (read/as*) follow the one conversion rule of calls: a value reads as
// its own kind, an int also as int64, float or double, a float also as double, and a none as
// an empty object reference. Nothing narrows.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/reflect/Object.h"

namespace eng {

enum class ValueKind { None, Bool, Int, Int64, Float, Double, String, Vec2, Vec3, Vec4, Quat, Object, List };

// The kind as written in messages: "none", "bool", "int", ..., "object", "list".
const char* kindName(ValueKind kind);

// Thrown by the as* readers when the value does not read as the asked kind.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value {
public:
    using List = std::vector<Value>;

    Value() = default;
    Value(std::nullptr_t) {}                         // NOLINT
    Value(bool v) : data_(v) {}                      // NOLINT
    Value(int v) : data_(v) {}                       // NOLINT
    Value(std::int64_t v) : data_(v) {}              // NOLINT
    Value(float v) : data_(v) {}                     // NOLINT
    Value(double v) : data_(v) {}                    // NOLINT
    Value(const char* v) : data_(std::string(v)) {}  // NOLINT
    Value(std::string v) : data_(std::move(v)) {}    // NOLINT
    Value(glm::vec2 v) : data_(v) {}                 // NOLINT
    Value(glm::vec3 v) : data_(v) {}                 // NOLINT
    Value(glm::vec4 v) : data_(v) {}                 // NOLINT: colours too
    Value(glm::quat v) : data_(v) {}                 // NOLINT
    Value(Ref<Object> v) : data_(std::move(v)) {}    // NOLINT
    template <typename T>
    Value(const Ref<T>& v) : data_(Ref<Object>(v)) {}  // NOLINT
    template <typename T, std::enable_if_t<std::is_base_of_v<Object, T> && !std::is_const_v<T>, int> = 0>
    Value(T* v) : data_(Ref<Object>(v)) {}  // NOLINT
    // Any other pointer (const objects included) would silently become a bool.
    template <typename T, std::enable_if_t<!std::is_base_of_v<Object, T> || std::is_const_v<T>, int> = 0>
    Value(T*) = delete;
    Value(List v) : data_(std::move(v)) {}  // NOLINT

    ValueKind kind() const { return static_cast<ValueKind>(data_.index()); }
    bool isNone() const { return kind() == ValueKind::None; }

    // Non-throwing reads by the conversion rule; false leaves `out` untouched.
    bool read(bool& out) const;
    bool read(int& out) const;
    bool read(std::int64_t& out) const;
    bool read(float& out) const;
    bool read(double& out) const;
    bool read(std::string& out) const;
    bool read(glm::vec2& out) const;
    bool read(glm::vec3& out) const;
    bool read(glm::vec4& out) const;
    bool read(glm::quat& out) const;
    bool read(Ref<Object>& out) const;
    bool read(List& out) const;

    // Throwing reads: ValueError "expected float, got string "abc"".
    bool asBool() const { return as<bool>(ValueKind::Bool); }
    int asInt() const { return as<int>(ValueKind::Int); }
    std::int64_t asInt64() const { return as<std::int64_t>(ValueKind::Int64); }
    float asFloat() const { return as<float>(ValueKind::Float); }
    double asDouble() const { return as<double>(ValueKind::Double); }
    const std::string& asString() const;
    glm::vec2 asVec2() const { return as<glm::vec2>(ValueKind::Vec2); }
    glm::vec3 asVec3() const { return as<glm::vec3>(ValueKind::Vec3); }
    glm::vec4 asVec4() const { return as<glm::vec4>(ValueKind::Vec4); }
    glm::quat asQuat() const { return as<glm::quat>(ValueKind::Quat); }
    Ref<Object> asObject() const { return as<Ref<Object>>(ValueKind::Object); }
    const List& asList() const;

    // "none", "true", "42", "1.5", "\"text\"", "(1, 2, 3)", "Arrow#12", "null", "[1, \"a\"]".
    std::string toString() const;
    // The kind and the value, for error messages: "string \"abc\"", "int 3", "none".
    std::string describe() const;

    // Same kind and same content; ints and floats of equal value are not equal.
    friend bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

private:
    template <typename T>
    T as(ValueKind wanted) const {
        T out{};
        if (!read(out)) throwMismatch(wanted);
        return out;
    }
    [[noreturn]] void throwMismatch(ValueKind wanted) const;

    // The order matches ValueKind.
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, glm::vec2, glm::vec3,
                 glm::vec4, glm::quat, Ref<Object>, List>
        data_;
};

}  // namespace eng
