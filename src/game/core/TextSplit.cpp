/*
 * Cuts text at separator characters and trims spaces.
 */
#include "game/core/TextSplit.h"

namespace game::text {

std::vector<std::string> splitAny(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    // For "a,,b" split at commas, begin goes 0, 2, 3, 5: "a" and "b" are kept, the empty piece at
    // 2 is dropped, and 5 is past the size 4.
    while (begin <= text.size()) {
        std::size_t end = text.find_first_of(separators, begin);
        if (end == std::string_view::npos) end = text.size();
        if (end > begin) pieces.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

std::string_view trimSpaces(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // A view into the caller's text, valid only as long as that text.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace game::text
