#pragma once
// Text laid out in a rectangle: lines wrapped at spaces (and between CJK characters, which
// need none) to the rect's width, explicit line breaks, kerning, horizontal and vertical
// alignment, a line spacing factor, and best fit (the largest size that fits). Works in the
// rect's own units; glyphs are rasterized at fontSize × pixelsPerUnit, so text on a scaled
// canvas stays sharp.

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/GlyphAtlas.h"

namespace eng {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;       // else lines run past the rect's sides
    bool truncate = false;  // drop the lines that do not fit the rect's height
    float pixelsPerUnit = 1;
};

struct PlacedGlyph {
    char32_t character = 0;
    int line = 0;
    AtlasGlyph glyph;
    glm::vec2 min{0, 0}, max{0, 0};  // from the rect's bottom left, y up
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // only those with pixels to draw
    int lineCount = 0;
    glm::vec2 size{0, 0};  // of the laid-out block: widest line, first ascent to last descent
    int fontSize = 0;      // the size used (best fit chooses one)
    int pixelSize = 0;     // the atlas size the glyphs come from
    // Every line within the rect's height, no word broken and, without wrapping, no line wider.
    bool fits = true;
};

// Sizes are clamped to 1 .. kMaxFontSize.
inline constexpr int kMaxFontSize = 500;

TextLayout layoutText(Font& font, std::u32string_view text, const TextStyle& style, glm::vec2 rectSize);
// The block's size without placing glyphs for drawing; maxWidth <= 0 means no wrapping.
glm::vec2 measureText(Font& font, std::u32string_view text, const TextStyle& style, float maxWidth = 0);
// The largest size in minSize .. maxSize at which the text fits the rect; minSize when none does.
int bestFitSize(Font& font, std::u32string_view text, const TextStyle& style, glm::vec2 rectSize, int minSize,
                int maxSize);

}  // namespace eng
