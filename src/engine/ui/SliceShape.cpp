/*
 * Cuts a rect and its picture into a grid of three by three matching pieces. cutAxis finds four
 * cut lines for one axis, both in the rect and in texture coordinates; sliceShape runs it for x
 * and y and pairs neighbouring lines into quads, row by row from the bottom.
 */
#include "engine/ui/SliceShape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>

namespace eng {

namespace {

// The four cut lines of one axis, in place and in texture coordinates.
struct Cuts {
    std::array<float, 4> at, uv;
};

Cuts cutAxis(float lo, float length, float before, float after, float picture, float uv0, float uv1,
             float unitsPerPixel) {
    // max first: a NaN border becomes 0.
    before = std::min(std::max(0.0f, before), picture);
    // The second border gets only what the first leaves of the picture, so the texture cuts cannot
    // cross.
    after = std::min(std::max(0.0f, after), picture - before);
    float a = before * unitsPerPixel, b = after * unitsPerPixel;
    if (a + b > length && a + b > 0) {
        // Borders of 20 and 40 in a length of 30 shrink by half to 10 and 20. Only the places
        // shrink; the texture cuts below still use the full borders, so corners are squeezed and
        // not cropped.
        const float shrink = length / (a + b);
        a *= shrink;
        b *= shrink;
    }
    const float du = (uv1 - uv0) / picture;
    return {{lo, lo + a, lo + length - b, lo + length}, {uv0, uv0 + before * du, uv1 - after * du, uv1}};
}

}  // namespace

std::vector<SlicePiece> sliceShape(glm::vec2 min, glm::vec2 size, glm::vec4 border, glm::vec2 picture,
                                   glm::vec4 uv, float unitsPerPixel) {
    std::vector<SlicePiece> pieces;
    if (size.x <= 0 || size.y <= 0) return pieces;
    // Without a usable picture size or scale the borders mean nothing, and the rect becomes one
    // stretched piece. The negated comparison also catches NaN.
    if (picture.x <= 0 || picture.y <= 0 || !(unitsPerPixel > 0) || std::isinf(unitsPerPixel))
        border = {0, 0, 0, 0};
    // cutAxis divides by the picture's size, so it is kept at 1 or more.
    const glm::vec2 pic = glm::max(picture, glm::vec2(1));
    const Cuts x = cutAxis(min.x, size.x, border.x, border.z, pic.x, uv.x, uv.z, unitsPerPixel);
    const Cuts y = cutAxis(min.y, size.y, border.y, border.w, pic.y, uv.y, uv.w, unitsPerPixel);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float x0 = x.at[col], x1 = x.at[col + 1], y0 = y.at[row], y1 = y.at[row + 1];
            // A border of 0 puts two cut lines in the same place, and the empty row or column
            // between them is skipped here.
            if (x1 <= x0 || y1 <= y0) continue;
            pieces.push_back({FillQuad{glm::vec2{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}},
                              {x.uv[col], y.uv[row]},
                              {x.uv[col + 1], y.uv[row + 1]}});
        }
    return pieces;
}

}  // namespace eng
