/*
 * Keeps one table of 32 layer names for the whole process and converts names to numbers and
 * numbers to mask bits. An empty string marks an unnamed layer, so names are kept non-empty and
 * unique when set.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <stdexcept>

namespace eng {

namespace {

std::array<std::string, 32>& names() {
    static std::array<std::string, 32> table = {"Default"};
    return table;
}

void checkLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("layer must be 0 to 31, got " + std::to_string(layer));
}

}  // namespace

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer > 31)
        throw std::invalid_argument("layer name '" + std::string(name) + "': layer must be 0 to 31, got " +
                                    std::to_string(layer));
    if (name.empty())
        throw std::invalid_argument("layer " + std::to_string(layer) + " needs a non-empty name");
    // Giving a layer the name it already holds is allowed; only another holder is refused.
    const int holder = NameToLayer(name);
    if (holder >= 0 && holder != layer)
        throw std::invalid_argument("layer name '" + std::string(name) + "' belongs to layer " +
                                    std::to_string(holder) + " already");
    names()[static_cast<std::size_t>(layer)] = std::string(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < names().size(); ++i)
        if (names()[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    checkLayer(layer);
    return names()[static_cast<std::size_t>(layer)];
}

LayerBits LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    LayerBits mask = 0;
    for (std::string_view n : layerNames) {
        const int layer = NameToLayer(n);
        // Must come before bit(), which would report -1 as a bad layer number instead of the
        // unknown name.
        if (layer < 0) throw std::invalid_argument("no layer is named '" + std::string(n) + "'");
        mask |= bit(layer);
    }
    return mask;
}

void LayerMask::ResetNames() {
    names() = {"Default"};
}

LayerBits LayerMask::bit(int layer) {
    checkLayer(layer);
    // Layer 3 gives 8. The unsigned 1 keeps the shift to bit 31 well defined.
    return LayerBits{1} << layer;
}

}  // namespace eng
