/*
 * Keeps a label's font and layout up to date and turns the layout into quads. populate and layout
 * both go through layoutFor, which compares a key of all layout inputs with the last one and sets
 * the text again only when they differ. currentFont loads the label's own font, fontFor picks the
 * font that really draws the characters, and drawn_ holds that one for as long as its layout is in
 * use. The preferred sizes are measured afresh on each call and leave the kept layout alone.
 */
#include "engine/ui/Text.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace eng {

Font* Text::currentFont() {
    if (font != loadedName_) {
        // The name is recorded before loading, so a font that fails is not tried and logged again
        // until the name changes.
        loadedName_ = font;
        loaded_.reset();
        failed_ = false;
        try {
            loaded_ = Font::get(font);
        } catch (const DataError& e) {
            failed_ = true;
            log::error(gameObject().name() + ": " + e.what());
        }
    }
    return loaded_.get();
}

std::shared_ptr<Font> Text::fontFor(const std::u32string& chars) {
    // The label's own font must load even when a fallback would do the drawing; otherwise nothing
    // is drawn.
    if (!currentFont()) return nullptr;
    return Font::forText(font, chars);
}

std::string Text::drawnFont() {
    std::shared_ptr<Font> f = fontFor(decodeUtf8(text));
    return f ? f->name() : std::string();
}

TextStyle Text::style(float pixelsPerUnit) const {
    TextStyle s;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

Text::Key Text::keyFor(glm::vec2 size, float pixelsPerUnit) const {
    // The values follow the order of Key's members, and neighbours of the same type would swap
    // without an error. A new setting that affects the layout must join the key, or the old layout
    // stays in use. The colour is left out because populate reads it directly.
    return Key{
        text,          font,      fontSize,           resizeTextMinSize, resizeTextMaxSize,    lineSpacing,
        pixelsPerUnit, alignment, horizontalOverflow, verticalOverflow,  resizeTextForBestFit, size};
}

const TextLayout& Text::layoutFor(glm::vec2 size, float pixelsPerUnit) {
    Key key = keyFor(size, pixelsPerUnit);
    if (laidOut_ && key == key_) return layout_;
    key_ = std::move(key);
    laidOut_ = true;
    // Cleared first, so a label without a font keeps an empty layout under this key and not the
    // previous text's glyphs.
    layout_ = TextLayout{};
    const std::u32string chars = decodeUtf8(text);
    drawn_ = fontFor(chars);
    Font* f = drawn_.get();
    if (!f) return layout_;
    TextStyle s = style(pixelsPerUnit);
    // Best fit replaces only the size; the layout below then runs with the size found.
    if (resizeTextForBestFit)
        s.fontSize = bestFitSize(*f, chars, s, size, resizeTextMinSize, resizeTextMaxSize);
    layout_ = layoutText(*f, chars, s, size);
    return layout_;
}

const TextLayout& Text::layout() {
    const RectTransform* rt = rectTransform();
    const RectGeometry g = rt ? rt->geometry() : RectGeometry{};
    const Canvas* c = rt ? rt->canvas() : nullptr;
    return layoutFor(g.size, c ? c->scaleFactor(device::screen()) : 1.0f);
}

float Text::preferredWidth() {
    const std::u32string chars = decodeUtf8(text);
    std::shared_ptr<Font> f = fontFor(chars);
    if (!f) return 0;
    // One pixel per unit, so the result does not depend on the canvas's scale. Best fit is not
    // applied: fontSize counts as it stands.
    return measureText(*f, chars, style(1)).x;
}

float Text::preferredHeight() {
    const std::u32string chars = decodeUtf8(text);
    std::shared_ptr<Font> f = fontFor(chars);
    const RectTransform* rt = rectTransform();
    if (!f || !rt) return 0;
    // The width alone makes measureText wrap, so this height is the wrapped one even when
    // horizontalOverflow is Overflow.
    return measureText(*f, chars, style(1), rt->geometry().size.x).y;
}

void Text::populate(OverlayList& out, const RectGeometry& rect, float pixelsPerUnit) {
    const TextLayout& l = layoutFor(rect.size, pixelsPerUnit);
    if (l.glyphs.empty() || !drawn_) return;
    // Must be the pixel size the layout was made with, as the placed glyphs refer to that atlas's
    // pages.
    GlyphAtlas& atlas = drawn_->atlas(l.pixelSize);
    const glm::vec2 lo = rect.min();
    for (const PlacedGlyph& g : l.glyphs) {
        const glm::vec4 uv = atlas.uvRect(g.glyph);
        // Glyph places count from the rect's bottom left, while the quads are in the rect's own
        // units with the origin at its pivot.
        const glm::vec2 a = lo + g.min, b = lo + g.max;
        out.add(atlas.texture(g.glyph.page), OverlayQuad{OverlayVertex{a, {uv.x, uv.y}, color},
                                                         OverlayVertex{{b.x, a.y}, {uv.z, uv.y}, color},
                                                         OverlayVertex{b, {uv.z, uv.w}, color},
                                                         OverlayVertex{{a.x, b.y}, {uv.x, uv.w}, color}});
    }
}

void describe(TypeBuilder<Text>& t) {
    t.name("Text").base<Graphic>();
    t.field("text", &Text::text);
    t.field("font", &Text::font);
    t.field("fontSize", &Text::fontSize);
    t.field("lineSpacing", &Text::lineSpacing);
    t.field("alignment", &Text::alignment);
    t.field("horizontalOverflow", &Text::horizontalOverflow);
    t.field("verticalOverflow", &Text::verticalOverflow);
    t.field("resizeTextForBestFit", &Text::resizeTextForBestFit);
    t.field("resizeTextMinSize", &Text::resizeTextMinSize);
    t.field("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

}  // namespace eng
