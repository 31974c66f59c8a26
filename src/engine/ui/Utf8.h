#pragma once
// UTF-8 text to code points. What is not UTF-8 (a stray continuation byte, a cut or overlong
// sequence, a surrogate, a value past U+10FFFF) becomes one U+FFFD per bad sequence, so a bad
// string still draws, with the damage visible, and the characters after it survive.

#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string decodeUtf8(std::string_view text);

}  // namespace eng
