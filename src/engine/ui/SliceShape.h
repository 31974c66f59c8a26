#pragma once
// The pieces of a sliced ("nine-slice") image: the picture cut by its border into corners,
// edges and centre; corners keep their size, the edges stretch along themselves and the centre
// both ways, so one small picture makes a panel or button of any size. A rect too small for
// its borders shrinks both borders of that axis in proportion, as the corners would overlap.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/FillShape.h"

namespace eng {

struct SlicePiece {
    FillQuad corners;  // bottom left, bottom right, top right, top left
    glm::vec2 uvMin, uvMax;
};

// `border` is in picture pixels (left, bottom, right, top) of a picture `picture` pixels large
// drawn with texture coordinates `uv` (x0, y0, x1, y1); `unitsPerPixel` turns border pixels
// into the rect's units. Pieces without area are left out, so a border of 0 on every side
// gives one piece, the whole rect.
std::vector<SlicePiece> sliceShape(glm::vec2 min, glm::vec2 size, glm::vec4 border, glm::vec2 picture,
                                   glm::vec4 uv, float unitsPerPixel);

}  // namespace eng
