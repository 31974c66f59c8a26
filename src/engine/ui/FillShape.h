#pragma once
// The part of a rect that a filled image shows: a bar from one side (horizontal: origin 0
// left, 1 right; vertical: 0 bottom, 1 top) or a sweep round its centre (radial360: starting
// from the middle of the bottom, right, top or left side for origin 0 to 3, clockwise or not),
// as convex quads (a triangle repeats its last corner).

#include <array>
#include <vector>

#include <glm/vec2.hpp>

namespace eng {

enum class FillMethod { Horizontal, Vertical, Radial360 };

using FillQuad = std::array<glm::vec2, 4>;

// amount is clamped to 0 .. 1; origin is taken modulo the method's sides.
std::vector<FillQuad> fillShape(glm::vec2 min, glm::vec2 size, FillMethod method, int origin, bool clockwise,
                                float amount);

}  // namespace eng
