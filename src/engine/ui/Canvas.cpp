/*
 * Lays out a tree of UI objects in canvas units and turns its graphics into quads in screen
 * pixels. Enabled canvases register in a shared list, from which drawOrder picks and sorts the
 * roots. For each canvas, build takes the scale, walks the tree from the root rect down, has each
 * graphic fill scratch_ and appends the transformed quads to the output.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace eng {

float Canvas::scaleFactor(const device::ScreenInfo& screen) const {
    // A reference side of zero or less would break the divisions and logarithms below, so such a
    // canvas stays at one unit per pixel.
    if (!scaleWithScreenSize || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float byWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a 1280x720 reference, a 2560x720 screen gives logs 1 and 0: match 0 scales by 2, match
    // 1 by 1, and 0.5 by about 1.41, the geometric mean.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

RectGeometry Canvas::screenGeometry(const device::ScreenInfo& screen, float scale, glm::vec2 pivot) {
    RectGeometry g;
    g.size = glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / scale;
    g.pivot = pivot;
    // Puts the local origin at the pivot: a 1280x720 rect with pivot 0.5, 0.5 has it at 640, 360
    // in canvas units.
    g.toCanvas = glm::translate(glm::mat4(1), glm::vec3(g.size * pivot, 0));
    return g;
}

RectGeometry Canvas::rootGeometry(const device::ScreenInfo& screen) const {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    return screenGeometry(screen, scaleFactor(screen), own ? own->pivot : glm::vec2(0.5f, 0.5f));
}

std::vector<Canvas*> Canvas::drawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : EnabledList<Canvas>::all())
        if (c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::visitTree(const Transform& at, const RectGeometry& parent,
                       const std::function<void(Graphic&, const RectGeometry&)>& visit) const {
    const GameObject& o = at.gameObject();
    // An inactive object ends the walk here, so its whole subtree is skipped.
    if (!o.activeInHierarchy()) return;
    const RectTransform* rt = o.GetComponent<RectTransform>();
    const bool root = &at == &transform();
    // The root already has its rect from rootGeometry, so placing it again would be wrong. An
    // object without a RectTransform hands its parent's rect on to its children.
    const RectGeometry here = rt && !root ? rt->placeIn(parent) : parent;
    // An object's own graphics come before its children, which therefore draw on top of it.
    for (std::size_t i = 0; i < o.componentCount(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(&o.componentAt(i)); g && g->isActiveAndEnabled())
            visit(*g, here);
    for (std::size_t i = 0; i < at.childCount(); ++i)
        visitTree(at.GetChild(i), here, visit);
}

void Canvas::build(OverlayList& out, const device::ScreenInfo& screen) {
    const float scale = scaleFactor(screen);
    forEachGraphic(screen, [&](Graphic& g, const RectGeometry& rect) {
        g.buildMesh(scratch_, rect, scale);
        // Applied right to left: local to canvas units first, then to pixels.
        const glm::mat4 toScreen = glm::scale(glm::mat4(1), glm::vec3(scale, scale, 1)) * rect.toCanvas;
        // These two terms are zero only without rotation or skew in the plane; turned graphics are
        // never snapped.
        const bool unturned = toScreen[0][1] == 0 && toScreen[1][0] == 0;
        const bool snap = unturned && (pixelPerfect || g.snapsToPixels());
        for (const OverlayBatch& b : scratch_.batches()) {
            for (std::size_t q = b.firstQuad; q < b.firstQuad + b.quadCount; ++q) {
                OverlayQuad quad = scratch_.quads()[q];
                for (OverlayVertex& v : quad)
                    v.position = glm::vec2(toScreen * glm::vec4(v.position, 0, 1));
                if (snap) {
                    // One shift for the whole quad keeps its size: if the first corner is at 10.3
                    // and another at 20.6, they move to 10 and 20.3. Rounding each corner by
                    // itself could stretch it.
                    const glm::vec2 shift = glm::round(quad[0].position) - quad[0].position;
                    for (OverlayVertex& v : quad)
                        v.position += shift;
                }
                out.add(b.texture, quad);
            }
        }
    });
}

void Canvas::onEnable() {
    EnabledList<Canvas>::add(this);
}

void Canvas::onDisable() {
    EnabledList<Canvas>::remove(this);
}

void describe(TypeBuilder<Canvas>& t) {
    t.name("Canvas").base<Component>();
    t.field("sortingOrder", &Canvas::sortingOrder);
    t.field("scaleWithScreenSize", &Canvas::scaleWithScreenSize);
    t.field("referenceResolution", &Canvas::referenceResolution);
    t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.field("pixelPerfect", &Canvas::pixelPerfect);
}

}  // namespace eng
