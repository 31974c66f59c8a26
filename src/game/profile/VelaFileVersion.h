#pragma once
// The version of a stored file: two to four whole numbers, "major.minor[.build[.revision]]",
// compared part by part from the left, a missing part counting below 0 (so 1.0 < 1.0.0).

#include <string>
#include <vector>

namespace game {

class VelaFileVersion {
public:
    // 0.0.0
    VelaFileVersion() : parts_{0, 0, 0} {}
    // Throws std::invalid_argument unless the text is 2 to 4 dot-separated whole numbers.
    static VelaFileVersion Parse(const std::string& text);

    std::string ToString() const;
    int compare(const VelaFileVersion& other) const;
    bool operator==(const VelaFileVersion& o) const { return compare(o) == 0; }
    bool operator<(const VelaFileVersion& o) const { return compare(o) < 0; }
    bool operator>=(const VelaFileVersion& o) const { return compare(o) >= 0; }

private:
    std::vector<int> parts_;
};

}  // namespace game
