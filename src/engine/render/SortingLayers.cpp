/*
 * Keeps one process-wide list of layer names, where a name's index is its rank from the bottom.
 * Set checks a new list in full before replacing the old one, and IndexOf searches whatever list
 * is current.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <stdexcept>

namespace eng {

namespace {

constexpr const char* kDefault = "Default";

std::vector<std::string>& layers() {
    static std::vector<std::string> names{kDefault};
    return names;
}

}  // namespace

void SortingLayers::Set(const std::vector<std::string>& above) {
    // Starting with Default makes the duplicate search below reject that name too.
    std::vector<std::string> names{kDefault};
    for (const std::string& name : above) {
        if (name.empty()) throw std::invalid_argument("a sorting layer needs a name");
        if (std::find(names.begin(), names.end(), name) != names.end())
            throw std::invalid_argument("the sorting layer \"" + name + "\" is named twice");
        names.push_back(name);
    }
    layers() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() { return layers(); }

int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = layers();
    const auto it = std::find(names.begin(), names.end(), name);
    // After Set({"Back", "Front"}), Default is 0, Back 1 and Front 2.
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void SortingLayers::Reset() { layers() = {kDefault}; }

}  // namespace eng
