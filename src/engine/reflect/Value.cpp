/*
 * Reads a dynamically typed value back as C++ types and writes it out as text. Each read overload
 * asks the variant for its own alternative, and the wider numeric ones first try the kinds they
 * accept besides. The throwing readers end in throwMismatch, whose message is built by describe
 * and so by toString. The switches rely on kind() being the variant's index, so the enum and the
 * variant's alternatives must keep one order.
 */
#include "engine/reflect/Value.h"

#include <charconv>

#include "engine/reflect/TypeInfo.h"

namespace eng {

const char* kindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::None:
            return "none";
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Int:
            return "int";
        case ValueKind::Int64:
            return "int64";
        case ValueKind::Float:
            return "float";
        case ValueKind::Double:
            return "double";
        case ValueKind::String:
            return "string";
        case ValueKind::Vec2:
            return "vec2";
        case ValueKind::Vec3:
            return "vec3";
        case ValueKind::Vec4:
            return "vec4";
        case ValueKind::Quat:
            return "quat";
        case ValueKind::Object:
            return "object";
        case ValueKind::List:
            return "list";
    }
    // Reached only for a number outside the enum, since the switch has a case for each kind.
    return "?";
}

namespace {

// Reads exactly the stored alternative T.
template <typename T, typename Variant>
bool readExact(const Variant& data, T& out) {
    // get_if gives null for another alternative, so a failed read leaves `out` as it was.
    if (const T* p = std::get_if<T>(&data)) {
        out = *p;
        return true;
    }
    return false;
}

// to_chars ignores the locale and writes the shortest text that reads back to the same number, so
// 0.1f gives "0.1". The longest double takes 24 characters and an int64 20, so both fit the
// buffer.
template <typename T>
std::string number(T v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// Indexes v[0] to v[n - 1] unchecked, so n must not exceed the vector's length.
template <typename Vec>
std::string components(const Vec& v, int n) {
    std::string s = "(";
    for (int i = 0; i < n; ++i) {
        if (i) s += ", ";
        s += number(v[i]);
    }
    return s + ")";
}

}  // namespace

bool Value::read(bool& out) const {
    return readExact(data_, out);
}
bool Value::read(int& out) const {
    return readExact(data_, out);
}

// An int widens without loss. Bools, floats and doubles are refused, even when they hold a whole
// number.
bool Value::read(std::int64_t& out) const {
    if (const int* i = std::get_if<int>(&data_)) {
        out = *i;
        return true;
    }
    return readExact(data_, out);
}

// Int64 and double are refused. An int beyond 2^24 may round: 16777217 reads as 16777216.
bool Value::read(float& out) const {
    if (const int* i = std::get_if<int>(&data_)) {
        out = static_cast<float>(*i);
        return true;
    }
    return readExact(data_, out);
}

// Takes int and float, which a double holds exactly, but not int64, which it holds exactly only up
// to 2^53.
bool Value::read(double& out) const {
    if (const int* i = std::get_if<int>(&data_)) {
        out = *i;
        return true;
    }
    if (const float* f = std::get_if<float>(&data_)) {
        out = *f;
        return true;
    }
    return readExact(data_, out);
}

bool Value::read(std::string& out) const {
    return readExact(data_, out);
}
bool Value::read(glm::vec2& out) const {
    return readExact(data_, out);
}
bool Value::read(glm::vec3& out) const {
    return readExact(data_, out);
}
bool Value::read(glm::vec4& out) const {
    return readExact(data_, out);
}
bool Value::read(glm::quat& out) const {
    return readExact(data_, out);
}

// None is handled first, because a Value made from nullptr holds no Ref alternative and readExact
// would refuse it.
bool Value::read(Ref<Object>& out) const {
    if (isNone()) {
        out = Ref<Object>();
        return true;
    }
    return readExact(data_, out);
}

bool Value::read(List& out) const {
    return readExact(data_, out);
}

// Returns a reference into this Value, good only until the Value is changed or destroyed. No
// return follows the throw because throwMismatch is [[noreturn]].
const std::string& Value::asString() const {
    if (const auto* s = std::get_if<std::string>(&data_)) return *s;
    throwMismatch(ValueKind::String);
}

const Value::List& Value::asList() const {
    if (const auto* l = std::get_if<List>(&data_)) return *l;
    throwMismatch(ValueKind::List);
}

// asInt() on 1.5f gives "expected int, got float 1.5".
void Value::throwMismatch(ValueKind wanted) const {
    throw ValueError(std::string("expected ") + kindName(wanted) + ", got " + describe());
}

// None is its own case, or it would come out as "none none".
std::string Value::describe() const {
    return isNone() ? std::string("none") : std::string(kindName(kind())) + " " + toString();
}

std::string Value::toString() const {
    switch (kind()) {
        case ValueKind::None:
            return "none";
        case ValueKind::Bool:
            return std::get<bool>(data_) ? "true" : "false";
        case ValueKind::Int:
            return number(std::get<int>(data_));
        case ValueKind::Int64:
            return number(std::get<std::int64_t>(data_));
        case ValueKind::Float:
            return number(std::get<float>(data_));
        case ValueKind::Double:
            return number(std::get<double>(data_));
        case ValueKind::String:
            // Quotes inside the text are not escaped, so this is for reading, not for parsing
            // back.
            return "\"" + std::get<std::string>(data_) + "\"";
        case ValueKind::Vec2:
            return components(std::get<glm::vec2>(data_), 2);
        case ValueKind::Vec3:
            return components(std::get<glm::vec3>(data_), 3);
        case ValueKind::Vec4:
            return components(std::get<glm::vec4>(data_), 4);
        case ValueKind::Quat: {
            const auto& q = std::get<glm::quat>(data_);
            // The vec4 only carries the numbers in printing order, w first: the identity prints as
            // "quat(1, 0, 0, 0)".
            return "quat" + components(glm::vec4(q.w, q.x, q.y, q.z), 4);
        }
        case ValueKind::Object: {
            const Object* o = std::get<Ref<Object>>(data_).get();
            return o ? o->typeInfo().name() + "#" + number(o->instanceId()) : "null";
        }
        case ValueKind::List: {
            std::string s = "[";
            const auto& list = std::get<List>(data_);
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (i) s += ", ";
                // Recurses into nested lists, giving "[1, [2, 3]]". Lists hold their elements by
                // value, so none can contain itself and the recursion ends.
                s += list[i].toString();
            }
            return s + "]";
        }
    }
    return "?";
}

}  // namespace eng
