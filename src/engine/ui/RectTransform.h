#pragma once
// The rectangle of a UI object, a component beside its Transform. Its anchors are fractions of
// the parent's rect (equal anchors: a fixed size; apart: it stretches with the parent), its
// pivot a fraction of its own rect, anchoredPosition the pivot's offset from the anchors'
// reference point and sizeDelta what the rect adds to the anchors' span. The Transform's local
// position adds to the pivot's place (so transform tweens move UI), and its rotation and scale
// turn and scale the rect and its children around the pivot (pop-ins). A parent without a
// RectTransform passes its parent's rect through.
//
// Canvas units: from the bottom left of the screen, y up; a canvas unit is scaleFactor pixels.

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace eng {

class Canvas;

// A rect placed in its canvas: its size, pivot and the matrix from its own units (origin at
// the pivot) to canvas units.
struct RectGeometry {
    glm::mat4 toCanvas{1};
    glm::vec2 size{0, 0};
    glm::vec2 pivot{0.5f, 0.5f};
    // The rect's bottom left in its own units.
    glm::vec2 min() const { return -pivot * size; }
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};

    // This rect inside a parent placed as given.
    RectGeometry placeIn(const RectGeometry& parent) const;
    // This rect in its canvas now; as a canvas of the screen's size when there is no canvas above.
    RectGeometry geometry() const;
    // x, y of the bottom left relative to the pivot, width, height: in its own units.
    glm::vec4 rect() const;
    // The corners in canvas units and in screen pixels: bottom left, bottom right, top right,
    // top left.
    std::array<glm::vec2, 4> canvasCorners() const;
    std::array<glm::vec2, 4> screenCorners() const;
    // The screen pixels the rect covers (its corners' bounds): x, y, width, height.
    glm::vec4 screenRect() const;

    // Sets the size, keeping the anchors (as Unity's SetSizeWithCurrentAnchors for both axes).
    void setSize(glm::vec2 size);

    // The canvas this rect is drawn by (the nearest above, itself included), or nullptr.
    Canvas* canvas() const;
};

void describe(TypeBuilder<RectTransform>& t);

}  // namespace eng
