#pragma once
// An image on a canvas: a texture (a data-folder image or a generated "builtin/..." one; none
// draws plain colour), or a sub-rect of it, tinted by the graphic's colour. It may keep the
// picture's aspect inside its rect. The filled type draws only part of it, for gauges: a
// horizontal or vertical bar from one side, or a radial sweep all round (radial360) from the
// bottom, right, top or left, by fillAmount 0 to 1. The sliced type keeps the picture's border
// unstretched (SliceShape.h): the texture's own border, or sliceBorder when that is set.

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/FillShape.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SliceShape.h"

namespace eng {

// Numbered as templates write them.
enum class ImageType { Simple = 0, Filled = 1, Sliced = 2 };

class UIImage : public Graphic {
public:
    std::string texture;                // its name; empty: plain colour
    glm::vec4 textureRect{0, 0, 0, 0};  // pixels x, y from the top left, width, height; 0 wide: all
    bool preserveAspect = false;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // FillShape.h
    bool fillClockwise = true;
    float fillAmount = 1;
    glm::vec4 sliceBorder{0, 0, 0, 0};  // pixels left, bottom, right, top; all 0: the texture's
    float pixelsPerUnitMultiplier = 1;  // border pixels per canvas unit (2: corners half as big)

    // The texture named now, or nullptr for plain colour. A name that cannot be loaded is logged
    // once and draws nothing.
    std::shared_ptr<const Texture> currentTexture();
    // Shows a texture made at run time (a downloaded picture): `texture` becomes its name, and a
    // later change of `texture` loads by name again. Null shows plain colour.
    void setTexture(std::shared_ptr<const Texture> made);
    // The picture's size in pixels (the sub-rect's, or the whole texture's).
    glm::vec2 pictureSize();
    // The border a sliced image keeps, in picture pixels.
    glm::vec4 border();
    // Sizes the rect to the picture (in canvas units, one per texture pixel).
    void SetNativeSize();

    void populate(OverlayList& out, const RectGeometry& rect, float pixelsPerUnit) override;

private:
    glm::vec4 uvRect(const Texture* t) const;

    std::string loadedName_;
    std::shared_ptr<const Texture> loaded_;
    bool failed_ = false;
};

void describe(TypeBuilder<UIImage>& t);

}  // namespace eng
