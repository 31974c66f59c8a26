#pragma once
// The .NET-style number formats the game's texts are written with, in the invariant culture
// ("." for decimals, "," for thousands). Rounding is half away from zero, as .NET does for these.
//
// Standard patterns: "N<d>" (thousands separators, d decimals, default 2), "F<d>" (fixed, d
// decimals), "D<d>" (integers only: at least d digits, zero-padded; a minus sign before the
// digits). Custom patterns: '0' is a digit that is always written, '#' a digit written only when
// significant, '.' the decimal point, ',' between digits turns on thousands grouping; any other
// character is copied as it stands. Examples: "0.#", "0.0", "00", "#,##0".
// Also as in .NET: commas right before the decimal point divide by 1000 each, '%' multiplies by
// 100, and text in quotes or after a backslash is copied. An empty pattern gives the shortest text
// that reads back as the same number. Digits come from the shortest round-trip text of the value
// (of the float for a float), so 0.05 with "0.#" is "0.1". A value that rounds to zero is written
// without a minus sign. NaN and infinities are "NaN", "Infinity" and "-Infinity".
// Unknown standard formats, "D" with a fractional type, section separators (';') and exponent
// patterns ("0E+0") throw std::invalid_argument.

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
std::string number(float value, std::string_view pattern);

// One argument of a composite format; a string ignores the format part of its placeholder.
using Arg = std::variant<std::int64_t, double, std::string>;

// .NET composite formatting: "{0}", "{1:00}", "{0:N0}", "{0,5}" (right-aligned in 5),
// "{0,-5}" (left-aligned); "{{" and "}}" stand for braces. A placeholder whose index has no
// argument, or a malformed placeholder, throws std::invalid_argument.
std::string composite(std::string_view fmt, std::initializer_list<Arg> args);

}  // namespace eng::format
