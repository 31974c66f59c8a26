#pragma once
// The enabled components of one render class (cameras, renderers, lights), in the order they
// were enabled, so the renderer never walks the scene. Components join in onEnable and leave
// in onDisable; a destroyed component has been disabled first.

#include <algorithm>
#include <vector>

namespace eng {

template <typename T>
class EnabledList {
public:
    static const std::vector<T*>& all() { return items_; }
    static void add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    static void remove(T* item) { std::erase(items_, item); }

private:
    static inline std::vector<T*> items_;
};

}  // namespace eng
