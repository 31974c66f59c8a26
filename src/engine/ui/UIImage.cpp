/*
 * Turns an image's fields into textured quads for the overlay. `populate` first resolves the
 * texture name through a small cache, which also settles `failed_`, then works out which part of
 * the texture to sample. From there a sliced image with a texture is cut into pieces by
 * sliceShape, while the other cases may shrink the rect to the picture's aspect and draw it whole
 * or partly filled. Size, border and drawing go through the same cache, so a changed name takes
 * effect at the next call.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <utility>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace eng {

std::shared_ptr<const Texture> UIImage::currentTexture() {
    // `texture` is a public field that can be assigned directly, so a change is found by comparing
    // names. The name is recorded before the load is tried; otherwise a failing one would be
    // loaded again on each call.
    if (texture != loadedName_) {
        loadedName_ = texture;
        loaded_.reset();
        failed_ = false;
        if (!texture.empty()) {
            try {
                loaded_ = Texture::get(texture);
            } catch (const DataError& e) {
                failed_ = true;  // logged once per name, not every frame
                log::error(gameObject().name() + ": " + e.what());
            }
        }
    }
    return loaded_;
}

void UIImage::setTexture(std::shared_ptr<const Texture> made) {
    // Setting both names alike makes the next currentTexture() see no change and keep this texture
    // instead of loading by name. The name has to be read before `made` is moved from.
    texture = loadedName_ = made ? made->name() : "";
    loaded_ = std::move(made);
    failed_ = false;
}

glm::vec2 UIImage::pictureSize() {
    const auto t = currentTexture();
    // A sub-rect counts only when its width and height are both above 0, and then gives the size
    // even without a texture.
    if (textureRect.z > 0 && textureRect.w > 0) return {textureRect.z, textureRect.w};
    if (!t) return {0, 0};
    return {static_cast<float>(t->width()), static_cast<float>(t->height())};
}

glm::vec4 UIImage::border() {
    // One nonzero side is enough to override the texture's border entirely: {4, 0, 0, 0} keeps 4
    // pixels on the left and none elsewhere.
    if (sliceBorder != glm::vec4(0, 0, 0, 0)) return sliceBorder;
    const auto t = currentTexture();
    return t ? t->border() : glm::vec4(0, 0, 0, 0);
}

void UIImage::SetNativeSize() {
    const glm::vec2 size = pictureSize();
    if (auto* rt = rectTransform(); rt && size.x > 0 && size.y > 0) rt->setSize(size);
}

// Returns left, bottom, right, top. For a 100 × 200 texture and the sub-rect {10, 20, 30, 40}, u
// runs from 0.1 to 0.4 and v from 1 - 60/200 = 0.7 to 1 - 20/200 = 0.9.
glm::vec4 UIImage::uvRect(const Texture* t) const {
    if (!t || textureRect.z <= 0 || textureRect.w <= 0) return {0, 0, 1, 1};
    const auto w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    // Texture coordinates start at the bottom; the sub-rect is given from the top.
    return {textureRect.x / w, 1.0f - (textureRect.y + textureRect.w) / h,
            (textureRect.x + textureRect.z) / w, 1.0f - textureRect.y / h};
}

void UIImage::populate(OverlayList& out, const RectGeometry& rect, float) {
    const auto tex = currentTexture();
    // A null texture alone does not stop drawing, because an empty name means plain colour; only a
    // failed load does.
    if (failed_) return;
    glm::vec2 lo = rect.min(), size = rect.size;
    const glm::vec4 uv = uvRect(tex.get());
    // Without a texture a sliced image falls through to the plain rectangle. With one,
    // preserveAspect and the fill fields have no effect.
    if (type == ImageType::Sliced && tex) {
        // A multiplier that is not above 0 keeps no border rather than dividing by it.
        const float unitsPerPixel = pixelsPerUnitMultiplier > 0 ? 1 / pixelsPerUnitMultiplier : 0;
        for (const SlicePiece& p : sliceShape(lo, size, border(), pictureSize(), uv, unitsPerPixel)) {
            // Corners run bottom left, bottom right, top right, top left, so 1 and 2 take the
            // right u, and 2 and 3 the upper v.
            auto vertex = [&](int corner, glm::vec2 at) {
                return OverlayVertex{
                    at,
                    {corner == 1 || corner == 2 ? p.uvMax.x : p.uvMin.x, corner >= 2 ? p.uvMax.y : p.uvMin.y},
                    color};
            };
            out.add(tex, OverlayQuad{vertex(0, p.corners[0]), vertex(1, p.corners[1]),
                                     vertex(2, p.corners[2]), vertex(3, p.corners[3])});
        }
        return;
    }
    if (preserveAspect) {
        const glm::vec2 picture = pictureSize();
        if (picture.x > 0 && picture.y > 0 && size.x > 0 && size.y > 0) {
            // The smaller ratio keeps the whole picture inside. A 50 × 50 picture in a 200 × 100
            // rect gets min(4, 2) = 2 and becomes 100 × 100; a pivot of 0.5 then puts half of the
            // spare 100 units on its left.
            const float scale = std::min(size.x / picture.x, size.y / picture.y);
            const glm::vec2 fitted = picture * scale;
            lo += (size - fitted) * rect.pivot;
            size = fitted;
        }
    }
    // The vertex lambda below divides by the size, so an empty rect must leave here.
    if (size.x <= 0 || size.y <= 0) return;
    auto vertex = [&](glm::vec2 p) {
        // Texture coordinates follow from the point's place in the full rect, so a partial fill
        // crops the picture rather than squeezing it.
        const glm::vec2 f = (p - lo) / size;
        return OverlayVertex{p, {uv.x + (uv.z - uv.x) * f.x, uv.y + (uv.w - uv.y) * f.y}, color};
    };
    const std::vector<FillQuad> shapes =
        type == ImageType::Filled
            ? fillShape(lo, size, fillMethod, fillOrigin, fillClockwise, fillAmount)
            : std::vector<FillQuad>{FillQuad{lo, {lo.x + size.x, lo.y}, lo + size, {lo.x, lo.y + size.y}}};
    for (const FillQuad& s : shapes)
        out.add(tex, OverlayQuad{vertex(s[0]), vertex(s[1]), vertex(s[2]), vertex(s[3])});
}

void describe(TypeBuilder<UIImage>& t) {
    t.name("UIImage").base<Graphic>();
    t.field("texture", &UIImage::texture);
    t.field("textureRect", &UIImage::textureRect);
    t.field("preserveAspect", &UIImage::preserveAspect);
    t.field("type", &UIImage::type);
    t.field("fillMethod", &UIImage::fillMethod);
    t.field("fillOrigin", &UIImage::fillOrigin);
    t.field("fillClockwise", &UIImage::fillClockwise);
    t.field("fillAmount", &UIImage::fillAmount);
    t.field("sliceBorder", &UIImage::sliceBorder);
    t.field("pixelsPerUnitMultiplier", &UIImage::pixelsPerUnitMultiplier);
    t.method("SetNativeSize", &UIImage::SetNativeSize);
}

}  // namespace eng
