/*
 * Checks a JSON object's keys once, when the reader is made, and each value's kind and range when
 * it is asked for. The getters share one lookup and one failure path, so messages have the same
 * form. A key that is present with a null value counts as found and fails the kind check; only an
 * absent key takes the fallback.
 */
#include "engine/anim/AnimJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/Errors.h"

namespace eng::anim_json {

namespace {
// Lives as long as the program, so array() can return a reference even when the key is absent.
const nlohmann::json kEmptyArray = nlohmann::json::array();

// Unsigned values are tested first, in their own type: read as a signed 64-bit number,
// 18446744073709551615 would turn into -1 and pass.
bool fitsInt(const nlohmann::json& j) {
    if (j.is_number_unsigned())
        return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!j.is_number_integer()) return false;
    const auto i = j.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}
}  // namespace

// Keeps a reference to `j`, not a copy, so the JSON must outlive the reader. Messages use where_
// because `where` has been moved from.
ObjectReader::ObjectReader(const nlohmann::json& j, std::string where,
                           std::initializer_list<std::string_view> allowed)
    : j_(j), where_(std::move(where)) {
    if (!j.is_object()) throw DataError(where_ + ": expected an object");
    for (const auto& item : j.items()) {
        bool known = false;
        for (std::string_view key : allowed)
            known = known || item.key() == key;
        if (!known) fail(item.key(), "unknown key");
    }
}

const nlohmann::json* ObjectReader::find(std::string_view key) const {
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
}

float ObjectReader::number(std::string_view key, std::optional<float> fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) {
        if (!fallback) fail(key, "missing");
        return *fallback;
    }
    if (!v->is_number()) fail(key, "expected a number");
    const double d = v->get<double>();
    // Tested as a double before the cast, since 1e39 is finite there but too large for a float.
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) fail(key, "out of range");
    return static_cast<float>(d);
}

int ObjectReader::integer(std::string_view key, int fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) return fallback;
    if (!fitsInt(*v)) fail(key, "expected a whole number that fits an int");
    return v->get<int>();
}

bool ObjectReader::flag(std::string_view key, bool fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(key, "expected true or false");
    return v->get<bool>();
}

std::string ObjectReader::text(std::string_view key, std::optional<std::string> fallback) const {
    const nlohmann::json* v = find(key);
    if (!v) {
        if (!fallback) fail(key, "missing");
        return *fallback;
    }
    if (!v->is_string()) fail(key, "expected a text");
    return v->get<std::string>();
}

const nlohmann::json& ObjectReader::array(std::string_view key) const {
    const nlohmann::json* v = find(key);
    if (!v) return kEmptyArray;
    if (!v->is_array()) fail(key, "expected an array");
    return *v;
}

void ObjectReader::fail(std::string_view key, const std::string& what) const {
    throw DataError(where_ + ": " + std::string(key) + ": " + what);
}

Value argument(const nlohmann::json& j, const std::string& where) {
    // Must come before the is_number test, which is true for integers too: 3 becomes an int, 3.0 a
    // float.
    if (j.is_number_integer()) {
        if (!fitsInt(j)) throw DataError(where + ": the argument is out of range");
        return Value(j.get<int>());
    }
    if (j.is_number()) {
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max())
            throw DataError(where + ": the argument is out of range");
        return Value(static_cast<float>(d));
    }
    if (j.is_boolean()) return Value(j.get<bool>());
    if (j.is_string()) return Value(j.get<std::string>());
    throw DataError(where + ": the argument must be a number, true, false or a text");
}

}  // namespace eng::anim_json
