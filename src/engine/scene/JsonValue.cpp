/*
 * Converts parsed JSON into engine values, either to a type the caller names or, for an open type,
 * to whatever type the JSON itself suggests. Small readers check shape and range and report only
 * success; the two public functions turn a failure into an empty optional and a message. Lists
 * recurse, and each level puts its entry index in front of the message, so the text leads to the
 * bad element.
 */
#include "engine/scene/JsonValue.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

using json = nlohmann::json;

// Keeps messages short: text over 40 characters is cut to 37 plus three dots, 40 in all.
std::string shown(const json& j) {
    std::string s = j.dump();
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

bool doubleOf(const json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return std::isfinite(out);
}

bool floatOf(const json& j, float& out) {
    double d = 0;
    // The range is tested while still a double, because converting a value beyond the float range
    // is undefined; 1e39 is refused here.
    if (!doubleOf(j, d) || std::abs(d) > FLT_MAX) return false;
    out = static_cast<float>(d);
    return true;
}

bool int64Of(const json& j, std::int64_t& out) {
    // Unsigned numbers also count as integers in this library, so they are tested first:
    // 9223372036854775808, one above the largest signed value, would otherwise come out negative.
    // A number written 3.0 is a floating one and is refused below.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        out = static_cast<std::int64_t>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    out = j.get<std::int64_t>();
    return true;
}

bool intOf(const json& j, int& out) {
    std::int64_t v = 0;
    if (!int64Of(j, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

template <typename Vec>
bool vecOf(const json& j, Vec& out) {
    if (!j.is_array() || j.size() != static_cast<std::size_t>(Vec::length())) return false;
    for (int i = 0; i < Vec::length(); ++i)
        if (!floatOf(j[static_cast<std::size_t>(i)], out[i])) return false;
    return true;
}

bool quatOf(const json& j, glm::quat& out) {
    // Exactly four members, each found by name below, means that no extra or misspelt key gets
    // through.
    if (!j.is_object() || j.size() != 4) return false;
    const char* names[] = {"w", "x", "y", "z"};
    float v[4];
    for (int i = 0; i < 4; ++i) {
        auto it = j.find(names[i]);
        if (it == j.end() || !floatOf(*it, v[i])) return false;
    }
    out = glm::quat(v[0], v[1], v[2], v[3]);
    return true;
}

template <typename T, typename Read>
std::optional<Value> plain(const json& j, Read read) {
    // Readers may fill part of their output before failing; v is local, so a half-read vector
    // never leaves here.
    T v{};
    if (!read(j, v)) return std::nullopt;
    return Value(v);
}

std::optional<Value> read(const json& j, const ValueType& type) {
    switch (type.kind) {
        case ValueKind::Bool:
            if (j.is_boolean()) return Value(j.get<bool>());
            return std::nullopt;
        case ValueKind::Int:
            return plain<int>(j, intOf);
        case ValueKind::Int64:
            return plain<std::int64_t>(j, int64Of);
        case ValueKind::Float:
            return plain<float>(j, floatOf);
        case ValueKind::Double:
            return plain<double>(j, doubleOf);
        case ValueKind::String:
            if (j.is_string()) return Value(j.get<std::string>());
            return std::nullopt;
        case ValueKind::Vec2:
            return plain<glm::vec2>(j, vecOf<glm::vec2>);
        case ValueKind::Vec3:
            return plain<glm::vec3>(j, vecOf<glm::vec3>);
        case ValueKind::Vec4:
            return plain<glm::vec4>(j, vecOf<glm::vec4>);
        case ValueKind::Quat:
            return plain<glm::quat>(j, quatOf);
        case ValueKind::None:
        case ValueKind::Object:
        case ValueKind::List:
            break;  // not plain values
    }
    return std::nullopt;
}

std::string expected(const ValueType& type) {
    switch (type.kind) {
        case ValueKind::Int:
        case ValueKind::Int64:
            return type.name() + " (a whole number)";
        case ValueKind::Vec2:
            return "vec2 ([x, y])";
        case ValueKind::Vec3:
            return "vec3 ([x, y, z])";
        case ValueKind::Vec4:
            return "vec4 ([x, y, z, w])";
        case ValueKind::Quat:
            return "quat ({\"w\", \"x\", \"y\", \"z\"})";
        default:
            return type.name();
    }
}

}  // namespace

std::optional<Value> valueFromJson(const json& j, const ValueType& type, std::string& error) {
    // An open type also accepts null, which gives an optional holding an empty Value, not the
    // empty optional that means failure.
    if (type.any) return anyFromJson(j, error);
    if (type.kind == ValueKind::Object) {
        error = "a reference is written {\"ref\": \"id or /path\"}";
        return std::nullopt;
    }
    if (type.kind == ValueKind::List) {
        if (!j.is_array()) {
            error = "expected " + type.name() + " ([...]), got " + shown(j);
            return std::nullopt;
        }
        // The element type is rebuilt from the list's own description, so a list of references
        // fails on its first entry with the reference message, and an open element accepts nested
        // lists.
        ValueType element{type.element, type.elementAny, type.objectClass};
        Value::List list;
        list.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            auto v = valueFromJson(j[i], element, error);
            if (!v) {
                // Prefixes add up from the inside out, as in "entry 2: entry 0: expected a value,
                // ...".
                error = "entry " + std::to_string(i) + ": " + error;
                return std::nullopt;
            }
            list.push_back(std::move(*v));
        }
        return Value(std::move(list));
    }
    auto v = read(j, type);
    if (!v) error = "expected " + expected(type) + ", got " + shown(j);
    return v;
}

namespace {
// Lists nest this deep at most: deeper input is refused before it can exhaust the stack.
constexpr int kMaxDepth = 16;
std::optional<Value> anyAt(const json& j, std::string& error, int depth);
}  // namespace

std::optional<Value> anyFromJson(const json& j, std::string& error) {
    return anyAt(j, error, 0);
}

namespace {
std::optional<Value> anyAt(const json& j, std::string& error, int depth) {
    if (j.is_null()) return Value();
    if (j.is_boolean()) return Value(j.get<bool>());
    // The narrowest fit wins: 5 becomes an int, 3000000000 an int64, and 10000000000000000000, too
    // large for both, falls through to the float branch and may lose digits.
    if (j.is_number_integer()) {
        int i = 0;
        std::int64_t l = 0;
        if (intOf(j, i)) return Value(i);
        if (int64Of(j, l)) return Value(l);
    }
    if (j.is_number()) {
        float f = 0;
        if (floatOf(j, f)) return Value(f);
        error = "the number " + shown(j) + " does not fit a float";
        return std::nullopt;
    }
    if (j.is_string()) return Value(j.get<std::string>());
    if (j.is_array()) {
        // The outermost list is at depth 0, so sixteen nested lists pass and a seventeenth is
        // refused.
        if (depth >= kMaxDepth) {
            error = "lists nest deeper than " + std::to_string(kMaxDepth);
            return std::nullopt;
        }
        Value::List list;
        for (std::size_t i = 0; i < j.size(); ++i) {
            auto v = anyAt(j[i], error, depth + 1);
            if (!v) {
                error = "entry " + std::to_string(i) + ": " + error;
                return std::nullopt;
            }
            list.push_back(std::move(*v));
        }
        return Value(std::move(list));
    }
    // Only JSON objects and other unsupported kinds get this far; they have no plain value form.
    error = "expected a value, got " + shown(j);
    return std::nullopt;
}
}  // namespace

}  // namespace eng
