#pragma once
// A TrueType font (stb_truetype), loaded by name ("fonts/DejaVuSans", FontFiles.h) and shared.
// Sizes are em sizes in pixels; each size has its own glyph atlas, filled as text asks for
// glyphs. A character the font lacks is drawn as the font's .notdef glyph (index 0).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

struct stbtt_fontinfo;

namespace eng {

class GlyphAtlas;

class Font {
public:
    // A glyph's coverage, one byte a pixel, rows from the top; offsets from the pen on the
    // baseline to the top left pixel, y down.
    struct Bitmap {
        int width = 0, height = 0;
        int xOffset = 0, yOffset = 0;
        Bytes coverage;
    };

    // DataError naming the font when the bytes are not a font.
    Font(std::string name, std::shared_ptr<const Bytes> bytes);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Loaded once and kept; DataError naming the font when it is missing or broken.
    static std::shared_ptr<Font> get(std::string_view name);
    // The font to draw `chars` with: `own` when it has every glyph of them, else the first
    // fallback font (FontFiles.h) that has, else `own`. A fallback that cannot be loaded is
    // logged and passed over; only `own` failing to load throws.
    static std::shared_ptr<Font> forText(std::string_view own, const std::u32string& chars);
    // Forgets the loaded fonts (tests; texts keep what they hold).
    static void unloadAll();

    const std::string& name() const { return name_; }

    // 0 (.notdef) for a character the font lacks.
    int glyphIndex(char32_t c) const;
    bool hasGlyph(char32_t c) const { return glyphIndex(c) != 0; }

    // Vertical metrics in pixels at an em size: ascent above the baseline (positive), descent
    // below it (negative), the gap between lines.
    float ascent(float pixelSize) const;
    float descent(float pixelSize) const;
    float lineGap(float pixelSize) const;
    // Distance from one baseline to the next at spacing 1.
    float lineHeight(float pixelSize) const {
        return ascent(pixelSize) - descent(pixelSize) + lineGap(pixelSize);
    }

    float advance(int glyph, float pixelSize) const;
    // Extra advance between two glyphs (negative pulls them together).
    float kerning(int left, int right, float pixelSize) const;
    Bitmap rasterize(int glyph, float pixelSize) const;

    // The atlas of glyphs at a whole pixel size (at least 1).
    GlyphAtlas& atlas(int pixelSize);

private:
    float scale(float pixelSize) const;

    std::string name_;
    std::shared_ptr<const Bytes> bytes_;
    std::unique_ptr<stbtt_fontinfo> info_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;  // font units
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace eng
