#pragma once
// What a canvas draws: a component beside a RectTransform that makes quads in its rect's own
// units (origin at the pivot), with a colour and whether pointers can hit it. Image and Text
// are graphics. Components on the same object that implement MeshModifier may change the
// quads after they are made (a gradient recolouring a label's vertices).

#include <glm/vec4.hpp>

#include "engine/render/Overlay.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    // The graphic's quads in its rect's units, before they go to the screen.
    virtual void modifyMesh(std::vector<OverlayQuad>& quads) = 0;
};

class Graphic : public Component {
public:
    glm::vec4 color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Multiplies the colour when drawn, so a button can tint its graphic and give it back
    // unchanged; not stored.
    glm::vec4 tint{1, 1, 1, 1};

    RectTransform* rectTransform() const;

    // Appends this graphic's quads for a rect placed as given; pixelsPerUnit is the canvas's
    // scale, so text can be rasterized at the size it shows.
    virtual void populate(OverlayList& out, const RectGeometry& rect, float pixelsPerUnit) = 0;
    // Moved to whole screen pixels when drawn unturned (text stays crisp).
    virtual bool snapsToPixels() const { return false; }

    // The quads of this graphic with the modifiers of its object applied, tinted.
    void buildMesh(OverlayList& out, const RectGeometry& rect, float pixelsPerUnit);

protected:
    // A graphic needs a rect: one is added when the object has none.
    void onCreate() override;
};

void describe(TypeBuilder<Graphic>& t);

}  // namespace eng
