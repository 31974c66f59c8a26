#pragma once
// The .NET-style number formats the game's texts are written with, in the invariant culture
// ("." for decimals, "," for thousands). Rounding is half away from zero, as .NET does for these.
//
// Standard patterns: "N<d>" (thousands separators, d decimals, default 2), "F<d>" (fixed, d
// decimals), "D<d>" (integers only: at least d digits, zero-padded; a minus sign before the
// digits). Custom patterns: '0' is a digit that is always written, '#' a digit written only when
// significant, '.' the decimal point, ',' between digits turns on thousands grouping; any other
// character is copied as it stands. Examples: "0.#", "0.0", "00", "#,##0".

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace eng::format {

std::string number(double value, std::string_view pattern);
std::string number(std::int64_t value, std::string_view pattern);
inline std::string number(int value, std::string_view pattern) {
    return number(static_cast<std::int64_t>(value), pattern);
}
inline std::string number(float value, std::string_view pattern) {
    return number(static_cast<double>(value), pattern);
}

// One argument of a composite format.
using Arg = std::variant<std::int64_t, double, std::string>;

// .NET composite formatting: "{0}", "{1:00}", "{0:N0}", "{0,5}" (right-aligned in 5),
// "{0,-5}" (left-aligned); "{{" and "}}" stand for braces. A placeholder whose index has no
// argument, or a malformed placeholder, throws std::invalid_argument.
std::string composite(std::string_view fmt, std::initializer_list<Arg> args);

}  // namespace eng::format
