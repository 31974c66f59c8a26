/*
 * Parses, prints and orders file versions; the operators in the header all rest on compare, which
 * decides whether a default copy counts as newer.
 */
#include "game/profile/VelaFileVersion.h"

#include <stdexcept>

namespace game {

VelaFileVersion VelaFileVersion::Parse(const std::string& text) {
    auto bad = [&] {
        return std::invalid_argument("\"" + text + "\" is not a version of 2 to 4 whole numbers");
    };
    VelaFileVersion v;
    v.parts_.clear();
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('.', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The empty check rejects "", "1." and "1..2"; nine digits at most keep std::stoi in
        // range, as 999999999 fits a 32-bit int.
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos)
            throw bad();
        v.parts_.push_back(std::stoi(part));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (v.parts_.size() < 2 || v.parts_.size() > 4) throw bad();
    return v;
}

std::string VelaFileVersion::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < parts_.size(); ++i)
        text += (i ? "." : "") + std::to_string(parts_[i]);
    return text;
}

int VelaFileVersion::compare(const VelaFileVersion& other) const {
    for (std::size_t i = 0; i < 4; ++i) {
        // Parsed parts are never negative, so -1 sorts a missing one first: 1.0 against 1.0.0
        // gives -1 against 0 in the third place.
        int a = i < parts_.size() ? parts_[i] : -1;
        int b = i < other.parts_.size() ? other.parts_[i] : -1;
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

}  // namespace game
