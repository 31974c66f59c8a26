#pragma once
// A read-only view of a dictionary it does not own: reads pass through, so later changes to
// the dictionary show; every write throws NotSupportedError and changes nothing. The viewed
// dictionary must outlive the view.

#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/core/NotSupportedError.h"

namespace game {

template <typename TKey, typename TValue, typename Map = std::map<TKey, TValue>>
class ReadOnlyDictionary {
public:
    using value_type = typename Map::value_type;
    using const_iterator = typename Map::const_iterator;

    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(&dictionary) {}

    bool ContainsKey(const TKey& key) const { return _dictionary->find(key) != _dictionary->end(); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = _dictionary->find(key);
        if (it == _dictionary->end()) return false;
        value = it->second;
        return true;
    }
    // Throws std::out_of_range for a missing key.
    const TValue& operator[](const TKey& key) const {
        auto it = _dictionary->find(key);
        if (it == _dictionary->end()) throw std::out_of_range("ReadOnlyDictionary: no such key");
        return it->second;
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(_dictionary->size());
        for (const auto& kv : *_dictionary)
            keys.push_back(kv.first);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(_dictionary->size());
        for (const auto& kv : *_dictionary)
            values.push_back(kv.second);
        return values;
    }
    std::size_t Count() const { return _dictionary->size(); }
    bool Contains(const std::pair<TKey, TValue>& item) const {
        auto it = _dictionary->find(item.first);
        return it != _dictionary->end() && it->second == item.second;
    }
    // Copies every entry into `array` from `index` on. Throws std::out_of_range, copying
    // nothing, when they do not fit.
    void CopyTo(std::vector<std::pair<TKey, TValue>>& array, std::size_t index) const {
        if (index > array.size() || array.size() - index < _dictionary->size()) {
            throw std::out_of_range("ReadOnlyDictionary: the array is too short to copy into");
        }
        for (const auto& kv : *_dictionary)
            array[index++] = {kv.first, kv.second};
    }
    const_iterator begin() const { return _dictionary->begin(); }
    const_iterator end() const { return _dictionary->end(); }

    bool IsReadOnly() const { return true; }

    [[noreturn]] void Add(const TKey&, const TValue&) { refuse(); }
    [[noreturn]] void Add(const std::pair<TKey, TValue>&) { refuse(); }
    [[noreturn]] bool Remove(const TKey&) { refuse(); }
    [[noreturn]] bool Remove(const std::pair<TKey, TValue>&) { refuse(); }
    // Stands for writing by key.
    [[noreturn]] void Set(const TKey&, const TValue&) { refuse(); }
    [[noreturn]] void Clear() { refuse(); }

private:
    [[noreturn]] static void refuse() { throw NotSupportedError("This dictionary is read-only"); }

    const Map* _dictionary;
};

}  // namespace game
