/*
 * Loads fonts by name, keeps them in one shared map, and answers metric, kerning and bitmap
 * questions through stb_truetype. get() reads the file, the constructor parses it, and later calls
 * for the same name return the same object. Metrics are held in font units and scaled at each
 * call, so one Font serves all sizes. atlas() makes a GlyphAtlas per pixel size, which calls back
 * into rasterize() and advance() of this font.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <set>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/ui/FontFiles.h"
#include "engine/ui/GlyphAtlas.h"

namespace eng {

namespace {
// std::less<> lets find() take a string_view without building a string.
std::map<std::string, std::shared_ptr<Font>, std::less<>>& loaded() {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    return fonts;
}
}  // namespace

Font::Font(std::string name, std::shared_ptr<const Bytes> bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)), info_(std::make_unique<stbtt_fontinfo>()) {
    // Null bytes, or fewer than 12 of them, leave the offset at -1 and so end in the DataError
    // below. stb_truetype keeps this pointer instead of copying the data, which is why bytes_ must
    // live as long as info_.
    const unsigned char* data = bytes_ ? bytes_->data() : nullptr;
    // The first font of a collection (.ttc).
    const int offset = data && bytes_->size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(info_.get(), data, offset))
        throw DataError("font " + name_ + ": not a TrueType or OpenType font");
    stbtt_GetFontVMetrics(info_.get(), &ascent_, &descent_, &lineGap_);
}

// Defined here because the header only declares GlyphAtlas and stbtt_fontinfo, and unique_ptr
// needs the full types to delete them.
Font::~Font() = default;

std::shared_ptr<Font> Font::get(std::string_view name) {
    auto& fonts = loaded();
    if (auto hit = fonts.find(name); hit != fonts.end()) return hit->second;
    // A throw here leaves the map untouched, so a font that failed is tried again at the next
    // call.
    auto font = std::make_shared<Font>(std::string(name), loadFontFile(name));
    fonts.emplace(std::string(name), font);
    return font;
}

namespace {
// Spaces and line breaks draw nothing, so a font need not have them.
bool covers(const Font& font, const std::u32string& chars) {
    return std::all_of(chars.begin(), chars.end(), [&](char32_t c) { return c <= U' ' || font.hasGlyph(c); });
}
}  // namespace

// One font must cover the whole text; fonts are not mixed within it. An empty text is covered by
// its own font.
std::shared_ptr<Font> Font::forText(std::string_view own, const std::u32string& chars) {
    std::shared_ptr<Font> font = get(own);
    if (covers(*font, chars)) return font;
    for (const std::string& name : fallbackFontNames()) {
        if (name == own) continue;
        std::shared_ptr<Font> other;
        try {
            other = get(name);
        } catch (const DataError& e) {
            static std::set<std::string> told;  // once per name, not at every layout
            if (told.insert(name).second) log::warning(std::string("fallback ") + e.what());
            continue;
        }
        if (covers(*other, chars)) return other;
    }
    return font;
}

void Font::unloadAll() {
    loaded().clear();
}

int Font::glyphIndex(char32_t c) const {
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(c));
}

float Font::scale(float pixelSize) const {
    // Pixels per font unit: with 2048 units to the em, size 32 gives 1/64, so an advance of 1024
    // units becomes 16 pixels.
    return stbtt_ScaleForMappingEmToPixels(info_.get(), pixelSize);
}

float Font::ascent(float pixelSize) const {
    return static_cast<float>(ascent_) * scale(pixelSize);
}

float Font::descent(float pixelSize) const {
    return static_cast<float>(descent_) * scale(pixelSize);
}

float Font::lineGap(float pixelSize) const {
    return static_cast<float>(lineGap_) * scale(pixelSize);
}

float Font::advance(int glyph, float pixelSize) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
    return static_cast<float>(advance) * scale(pixelSize);
}

float Font::kerning(int left, int right, float pixelSize) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), left, right)) * scale(pixelSize);
}

Font::Bitmap Font::rasterize(int glyph, float pixelSize) const {
    const float s = scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(info_.get(), glyph, s, s, &x0, &y0, &x1, &y1);
    Bitmap b;
    b.width = std::max(0, x1 - x0);
    b.height = std::max(0, y1 - y0);
    b.xOffset = x0;
    b.yOffset = y0;
    // A glyph without an outline, such as a space, returns here with no coverage bytes.
    if (b.width == 0 || b.height == 0) return b;
    b.coverage.assign(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height), 0);
    stbtt_MakeGlyphBitmap(info_.get(), b.coverage.data(), b.width, b.height, b.width, s, s, glyph);
    return b;
}

GlyphAtlas& Font::atlas(int pixelSize) {
    // Sizes of 0 and below share the atlas of size 1. The returned reference lasts as long as this
    // Font.
    pixelSize = std::max(1, pixelSize);
    auto& slot = atlases_[pixelSize];
    if (!slot) slot = std::make_unique<GlyphAtlas>(*this, pixelSize);
    return *slot;
}

}  // namespace eng
