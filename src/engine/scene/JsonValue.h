#pragma once
// Field values as scene and template files write them: true/false, numbers (whole numbers for
// int fields), "text", [x, y] / [x, y, z] / [x, y, z, w] for vectors and colours,
// {"w": 1, "x": 0, "y": 0, "z": 0} for a rotation, [ ... ] for lists. A field that takes any
// value gets what the JSON says: bool, int (int64 when larger), float, string or list.
// References are not values: the tree reader resolves them.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/reflect/ValueTraits.h"

namespace eng {

// The value of `type` the JSON holds, or nullopt with `error` saying what was expected.
std::optional<Value> valueFromJson(const nlohmann::json& j, const ValueType& type, std::string& error);
// A value of whatever kind the JSON holds; nullopt (with `error`) for JSON objects and null.
std::optional<Value> anyFromJson(const nlohmann::json& j, std::string& error);

}  // namespace eng
