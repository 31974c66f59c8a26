#pragma once
// A flat list of components that get one hook every frame. Each component knows its own slot,
// so adding and removing cost no search; a removal during a walk leaves a hole that is closed,
// keeping the order, at the end of the next walk. Nothing here allocates once the list has grown.

#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

class HookList {
public:
    // Which of a component's slots this list uses.
    explicit HookList(int which) : which_(which) {}

    bool contains(const Component& c) const { return c.slots_[which_] >= 0; }
    void add(Component& c) {
        if (contains(c)) return;
        c.slots_[which_] = static_cast<int>(items_.size());
        items_.push_back(&c);
    }
    void remove(Component& c) {
        const int slot = c.slots_[which_];
        if (slot < 0) return;
        items_[static_cast<std::size_t>(slot)] = nullptr;
        c.slots_[which_] = -1;
        ++holes_;
    }
    std::size_t size() const { return items_.size() - holes_; }

    // Calls f for each member. Members added during the walk wait for the next walk unless
    // includeAdded is set; members removed during it are skipped.
    template <typename F>
    void forEach(F&& f, bool includeAdded = false) {
        ++walking_;
        const std::size_t n = items_.size();
        for (std::size_t i = 0; i < (includeAdded ? items_.size() : n); ++i)
            if (Component* c = items_[i]) f(*c);
        --walking_;
        if (walking_ == 0 && holes_ > 0) compact();
    }

private:
    void compact() {
        std::size_t j = 0;
        for (Component* c : items_) {
            if (!c) continue;
            c->slots_[which_] = static_cast<int>(j);
            items_[j++] = c;
        }
        items_.resize(j);
        holes_ = 0;
    }

    std::vector<Component*> items_;
    std::size_t holes_ = 0;
    int which_;
    int walking_ = 0;
};

}  // namespace eng
