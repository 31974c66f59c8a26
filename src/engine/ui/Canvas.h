#pragma once
// A screen-space overlay canvas: the root of a tree of UI objects drawn over the camera
// passes. Its rect is the whole screen in canvas units; with scaleWithScreenSize a canvas unit
// is scaleFactor pixels, chosen so the reference resolution fills the screen by width
// (matchWidthOrHeight 0), by height (1) or in between (log-scale blend), for phones of every
// shape. Canvases draw by sortingOrder (higher on top), equal ones in the order they were
// enabled; inside one, objects draw depth first in sibling order, later siblings on top. A
// Canvas below another canvas is part of that one's tree.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/Device.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Graphic;

class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool scaleWithScreenSize = true;
    glm::vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0;
    // Every unturned graphic moved to whole pixels (labels always are); sharper, but a slow
    // scroll then moves in steps.
    bool pixelPerfect = false;

    float scaleFactor(const device::ScreenInfo& screen) const;
    // No canvas above it.
    bool isRootCanvas() const;
    // The canvas's own rect: the screen, in canvas units.
    RectGeometry rootGeometry(const device::ScreenInfo& screen) const;
    static RectGeometry screenGeometry(const device::ScreenInfo& screen, float scale,
                                       glm::vec2 pivot = {0, 0});

    // The enabled root canvases, bottom first.
    static std::vector<Canvas*> drawOrder();

    // Each enabled graphic of active objects, in drawing order, with its rect.
    template <typename F>
    void forEachGraphic(const device::ScreenInfo& screen, F&& visit) const;

    // Appends this canvas's quads, in screen pixels.
    void build(OverlayList& out, const device::ScreenInfo& screen);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void visitTree(const Transform& at, const RectGeometry& parent,
                   const std::function<void(Graphic&, const RectGeometry&)>& visit) const;

    OverlayList scratch_;
};

template <typename F>
void Canvas::forEachGraphic(const device::ScreenInfo& screen, F&& visit) const {
    visitTree(transform(), rootGeometry(screen), visit);
}

void describe(TypeBuilder<Canvas>& t);

}  // namespace eng
