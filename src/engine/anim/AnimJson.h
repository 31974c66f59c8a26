#pragma once
// Strict reading of one JSON object of an animation file: only the keys it allows, each of the
// kind it expects, and every fault a DataError "<where>: <key>: <what>".

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Value.h"

namespace eng::anim_json {

class ObjectReader {
public:
    // `where` leads every message ("dialog.json: track 2 (...)"). Not an object, or a key
    // outside `allowed`, is a DataError.
    ObjectReader(const nlohmann::json& j, std::string where, std::initializer_list<std::string_view> allowed);

    bool has(std::string_view key) const { return j_.contains(key); }
    const nlohmann::json* find(std::string_view key) const;
    // A finite number; `fallback` when absent, a DataError when absent without one.
    float number(std::string_view key, std::optional<float> fallback = std::nullopt) const;
    // A whole number that fits an int.
    int integer(std::string_view key, int fallback) const;
    bool flag(std::string_view key, bool fallback) const;
    std::string text(std::string_view key, std::optional<std::string> fallback = std::nullopt) const;
    // An array (empty when absent).
    const nlohmann::json& array(std::string_view key) const;

    const std::string& where() const { return where_; }
    [[noreturn]] void fail(std::string_view key, const std::string& what) const;

private:
    const nlohmann::json& j_;
    std::string where_;
};

// A message argument: an integer is an int (it reads as a float too), other numbers floats,
// then bools and texts. Anything else is a DataError naming `where`.
Value argument(const nlohmann::json& j, const std::string& where);

}  // namespace eng::anim_json
