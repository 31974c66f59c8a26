#pragma once
// Which layers collide with which: 32 by 32, symmetric, everything with everything at first.
// Pairs a layer does not collide with neither touch nor report contacts.

#include <array>

#include "engine/physics/Layers.h"

namespace eng {

class CollisionMatrix {
public:
    CollisionMatrix() { rows_.fill(LayerMask::kEverything); }

    // Bad layers are a std::out_of_range.
    bool collides(int a, int b) const { return (rows_[index(a)] & LayerMask::bit(b)) != 0; }
    void set(int a, int b, bool collide) {
        const LayerBits ab = LayerMask::bit(b), ba = LayerMask::bit(a);
        rows_[index(a)] = collide ? rows_[index(a)] | ab : rows_[index(a)] & ~ab;
        rows_[index(b)] = collide ? rows_[index(b)] | ba : rows_[index(b)] & ~ba;
    }
    // The layers that a collides with.
    LayerBits row(int a) const { return rows_[index(a)]; }

private:
    static std::size_t index(int layer) {
        LayerMask::bit(layer);  // throws for a bad layer
        return static_cast<std::size_t>(layer);
    }
    std::array<LayerBits, 32> rows_;
};

}  // namespace eng
