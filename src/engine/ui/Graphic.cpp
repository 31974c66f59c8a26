/*
 * Builds the quads of a graphic in a fixed order: populate() makes them, enabled mesh modifiers
 * change them in component order, and the tint is multiplied in last. A modifier thus sees
 * untinted colours, and the tint also affects whatever colours it wrote.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace eng {

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

void Graphic::onCreate() {
    if (!rectTransform()) gameObject().AddComponent<RectTransform>();
}

void Graphic::buildMesh(OverlayList& out, const RectGeometry& rect, float pixelsPerUnit) {
    out.clear();
    populate(out, rect, pixelsPerUnit);
    // By index, not GetComponents: this runs for every graphic every frame.
    const GameObject& o = gameObject();
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Component& c = o.componentAt(i);
        auto* m = dynamic_cast<MeshModifier*>(&c);
        if (m && c.isActiveAndEnabled()) m->modifyMesh(out.mutableQuads());
    }
    if (tint != glm::vec4(1, 1, 1, 1))
        for (OverlayQuad& q : out.mutableQuads())
            for (OverlayVertex& v : q)
                v.color *= tint;
}

// tint is not registered here, as it is only a drawing state.
void describe(TypeBuilder<Graphic>& t) {
    t.name("Graphic").base<Component>();
    t.field("color", &Graphic::color);
    t.field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace eng
