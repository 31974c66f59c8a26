#pragma once
// Keyed pairs and their list look-ups. A list may be passed by reference or by pointer; a null
// pointer is an absent list and reads as empty. Look-ups take the first pair with the key.
// GetValue gives -1 for a missing key, which callers cannot tell from a stored -1.

#include <string>
#include <vector>

#include "engine/base/Protected.h"

namespace game {

namespace detail {
template <typename Pair, typename Key>
int pairIndexOf(const std::vector<Pair>* list, const Key& key) {
    if (!list) return -1;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].key == key) return static_cast<int>(i);
    }
    return -1;
}

// The first pair with the key, as const or not as the list is; nullptr when none.
template <typename List, typename Key>
auto* pairFind(List* list, const Key& key) {
    int i = pairIndexOf(static_cast<const List*>(list), key);
    return i < 0 ? nullptr : &(*list)[static_cast<std::size_t>(i)];
}
}  // namespace detail

template <typename T, typename U>
struct VelaPair {
    VelaPair() = default;
    VelaPair(T k, U v) : key(std::move(k)), val(std::move(v)) {}

    template <typename Pair>
    static int IndexOf(const std::vector<Pair>& list, const T& key) {
        return detail::pairIndexOf(&list, key);
    }
    template <typename Pair>
    static int IndexOf(const std::vector<Pair>* list, const T& key) {
        return detail::pairIndexOf(list, key);
    }

    T key{};
    U val{};
};

// A string key with a value; the value is read plainly through valueOf.
template <typename Self, typename U>
struct VelaStringKeyedPair : VelaPair<std::string, U> {
    using VelaPair<std::string, U>::VelaPair;

    // -1 when the key is missing or the list absent.
    static int GetValue(const std::vector<Self>* list, const std::string& key) {
        const Self* p = GetPair(list, key);
        return p ? static_cast<int>(p->val) : -1;
    }
    static int GetValue(const std::vector<Self>& list, const std::string& key) {
        return GetValue(&list, key);
    }

    // The first matching pair, or nullptr.
    static const Self* GetPair(const std::vector<Self>* list, const std::string& key) {
        return detail::pairFind(list, key);
    }
    static const Self* GetPair(const std::vector<Self>& list, const std::string& key) {
        return GetPair(&list, key);
    }
    static Self* GetPair(std::vector<Self>* list, const std::string& key) {
        return detail::pairFind(list, key);
    }
    static Self* GetPair(std::vector<Self>& list, const std::string& key) { return GetPair(&list, key); }
};

struct VelaStringIntPair : VelaStringKeyedPair<VelaStringIntPair, int> {
    using VelaStringKeyedPair::VelaStringKeyedPair;
};

// The value is kept protected; the constructor takes it plain.
struct VelaStringOpsIntPair : VelaStringKeyedPair<VelaStringOpsIntPair, eng::Protected<int>> {
    VelaStringOpsIntPair() = default;
    VelaStringOpsIntPair(std::string k, int v) : VelaStringKeyedPair(std::move(k), eng::Protected<int>(v)) {}
};

}  // namespace game
