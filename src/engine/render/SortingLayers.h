#pragma once
// Sorting layers: named bands of see-through drawing. Renderers on a later layer draw over
// those on an earlier one, whatever their sorting order or distance. The game names its
// layers once at start-up, bottom first; "Default" is always the first and the only one until
// then.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SortingLayers {
public:
    // The layers above "Default", bottom first. An empty or repeated name, or "Default"
    // itself, is a std::invalid_argument and leaves the layers as they were.
    static void Set(const std::vector<std::string>& above);
    // Every layer, "Default" first.
    static const std::vector<std::string>& Names();
    // The position of a name from the bottom, or -1 when no layer has it.
    static int IndexOf(std::string_view name);
    // Back to "Default" alone (tests).
    static void Reset();
};

}  // namespace eng
