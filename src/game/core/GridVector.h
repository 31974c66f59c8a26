#pragma once
// A cell of a grid.

namespace game {

struct GridVector {
    GridVector() = default;
    GridVector(int gx, int gy) : x(gx), y(gy) {}
    bool operator==(const GridVector&) const = default;

    int x = 0;
    int y = 0;
};

}  // namespace game
