#pragma once
// Splitting text at any of a set of separator characters, as the content codes are written.

#include <string>
#include <string_view>
#include <vector>

namespace game::text {

// The pieces between separators, empty pieces dropped.
std::vector<std::string> splitAny(std::string_view text, std::string_view separators);
// Without leading and trailing spaces.
std::string_view trimSpaces(std::string_view text);

}  // namespace game::text
