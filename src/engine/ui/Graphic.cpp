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
    for (MeshModifier* m : gameObject().GetComponents<MeshModifier>()) {
        const auto* c = dynamic_cast<const Component*>(m);
        if (c && !c->isActiveAndEnabled()) continue;
        m->modifyMesh(out.mutableQuads());
    }
    if (tint != glm::vec4(1, 1, 1, 1))
        for (OverlayQuad& q : out.mutableQuads())
            for (OverlayVertex& v : q)
                v.color *= tint;
}

void describe(TypeBuilder<Graphic>& t) {
    t.name("Graphic").base<Component>();
    t.field("color", &Graphic::color);
    t.field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace eng
