/*
 * Copies the stored variant out, leaving the type check to the base class getters.
 */
#include "engine/store/MemoryKeyValueStore.h"

namespace eng {

std::optional<KeyValueStore::Entry> MemoryKeyValueStore::read(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

}  // namespace eng
