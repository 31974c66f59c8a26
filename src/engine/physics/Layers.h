#pragma once
// Layer names and layer masks. GameObject layers are numbers 0 to 31; the game names the ones
// it uses ("TargetBody", "Ground") once at start-up, and queries and components take masks,
// one bit per layer. Layer 0 is "Default" from the start.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

using LayerBits = std::uint32_t;

class LayerMask {
public:
    static constexpr LayerBits kEverything = 0xFFFFFFFFu;
    static constexpr LayerBits kNothing = 0;

    // Names a layer (0 to 31), replacing its old name. A name held by another layer, an
    // empty name or a bad layer is a std::invalid_argument.
    static void SetLayerName(int layer, std::string_view name);
    // The layer of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty when it has none; a bad layer is a std::out_of_range.
    static const std::string& LayerToName(int layer);
    // The mask of the named layers; a name no layer has is a std::invalid_argument naming it.
    static LayerBits GetMask(std::initializer_list<std::string_view> names);
    // Back to "Default" alone (tests, and a game that reloads its settings).
    static void ResetNames();

    static LayerBits bit(int layer);
    static bool contains(LayerBits mask, int layer) { return (mask & bit(layer)) != 0; }
};

}  // namespace eng
