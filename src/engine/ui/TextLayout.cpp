/*
 * Breaks text into lines, places its glyphs in a rect and searches for the largest size that fits.
 * Typesetter measures and breaks in atlas pixels, setBlock adds the font's vertical metrics, and
 * layoutText, measureText and bestFitSize each start from such a block and convert between pixels
 * and rect units at their edges. Because all three share the same breaking, a measured size and a
 * drawn layout agree on where lines end. Only layoutText touches the glyph atlas; the other two
 * use font metrics alone.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace eng {

namespace {

// 0x3000, the ideographic space, also lies in a range of breaksAnywhere, so callers must test for
// a space first.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Scripts written without spaces between words: a line may break between any two of them.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

struct Line {
    std::u32string text;
    float width = 0;  // pixels, trailing spaces left out
};

// Lays out in atlas pixels; the caller converts to units.
class Typesetter {
public:
    // Measuring needs only the font's metrics; glyphs are rasterized when placed for drawing.
    Typesetter(Font& font, const TextStyle& style)
        : font_(font), pixelSize_(pixelSizeOf(style)), size_(static_cast<float>(pixelSize_)) {}

    // Size 14 at 1.5 pixels per unit gives 21 pixels. Both inputs are clamped first, so a zero or
    // huge scale still ends in a usable glyph size.
    static int pixelSizeOf(const TextStyle& style) {
        const int size = std::clamp(style.fontSize, 1, kMaxFontSize);
        const float ppu = std::clamp(style.pixelsPerUnit, 0.01f, 100.0f);
        return std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * ppu)), 1, kMaxFontSize * 4);
    }

    int pixelSize() const { return pixelSize_; }
    // Atlas pixels per unit of the rect.
    float pixelsPerUnit(const TextStyle& style) const {
        // Taken from the rounded pixel size and not from the style: 14 at 1.3 is 18.2, rounded to
        // 18, so the ratio is 18/14, about 1.286. Converting with 1.3 would make the text slightly
        // smaller than its font size in units.
        return size_ / static_cast<float>(std::clamp(style.fontSize, 1, kMaxFontSize));
    }

    float width(std::u32string_view run) {
        float pen = 0;
        int previous = -1;
        for (char32_t c : run) {
            const int g = font_.glyphIndex(c);
            // Kerning belongs to a pair, so the first character of a run has none.
            if (previous >= 0) pen += font_.kerning(previous, g, size_);
            pen += font_.advance(g, size_);
            previous = g;
        }
        return pen;
    }

    float trimmedWidth(const std::u32string& s) {
        std::size_t end = s.size();
        while (end > 0 && isSpace(s[end - 1]))
            --end;
        return width(std::u32string_view(s).substr(0, end));
    }

    // maxWidth <= 0: no wrapping. Sets brokeWord when a word had to be cut to fit.
    std::vector<Line> breakLines(std::u32string_view text, float maxWidth, bool& brokeWord) {
        // Each newline starts another paragraph and each paragraph gives at least one line: an
        // empty text is one empty line, and a text ending in a newline has an empty line last.
        std::vector<Line> lines;
        std::size_t start = 0;
        for (;;) {
            std::size_t end = text.find(U'\n', start);
            std::u32string_view paragraph =
                text.substr(start, end == std::u32string_view::npos ? end : end - start);
            // Drops the carriage return of Windows line ends, which would otherwise be set as a
            // character.
            if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.remove_suffix(1);
            breakParagraph(paragraph, maxWidth, lines, brokeWord);
            if (end == std::u32string_view::npos) break;
            start = end + 1;
        }
        return lines;
    }

private:
    // Fills lines greedily, piece by piece. Spaces are kept in the line as they come but count
    // towards its width only once something follows them, so trailing spaces neither force a break
    // nor shift centred or right-aligned text.
    void breakParagraph(std::u32string_view p, float maxWidth, std::vector<Line>& lines, bool& brokeWord) {
        Line line;
        bool wrapped = false;  // the line being filled continues a wrapped one
        auto finish = [&] {
            line.width = trimmedWidth(line.text);
            lines.push_back(std::move(line));
            line = Line{};
            wrapped = true;
        };
        std::size_t i = 0;
        while (i < p.size()) {
            // The next piece that stays together: a run of spaces, one CJK character, or a word.
            std::size_t j = i + 1;
            if (isSpace(p[i])) {
                while (j < p.size() && isSpace(p[j]))
                    ++j;
            } else if (!breaksAnywhere(p[i])) {
                while (j < p.size() && !isSpace(p[j]) && !breaksAnywhere(p[j]))
                    ++j;
            }
            const std::u32string_view piece = p.substr(i, j - i);
            i = j;
            // Without wrapping the pieces simply join up again into the paragraph's single line.
            if (maxWidth <= 0) {
                line.text += piece;
                continue;
            }
            if (isSpace(piece[0])) {
                // Spaces that would start a wrapped line are dropped; a paragraph's indent stays.
                if (!line.text.empty() || !wrapped) line.text += piece;
                continue;
            }
            std::u32string candidate = line.text + std::u32string(piece);
            // An empty line takes the piece whatever its width; the cutting loop below deals with
            // one that is too wide.
            if (line.text.empty() || trimmedWidth(candidate) <= maxWidth) {
                line.text = std::move(candidate);
            } else {
                finish();
                line.text = std::u32string(piece);
            }
            // A word wider than a whole line is cut where it overflows.
            while (line.text.size() > 1 && trimmedWidth(line.text) > maxWidth) {
                brokeWord = true;
                // At least one character goes on each line, so the loop ends even when a single
                // glyph is wider than the limit. With characters 10 pixels wide and a limit of 35,
                // "abcdefgh" becomes "abc" and "def", and "gh" stays open for the pieces that
                // follow.
                std::size_t keep = 1;
                while (keep + 1 <= line.text.size() &&
                       width(std::u32string_view(line.text).substr(0, keep + 1)) <= maxWidth)
                    ++keep;
                std::u32string rest = line.text.substr(keep);
                line.text.resize(keep);
                finish();
                line.text = std::move(rest);
            }
        }
        // Also runs for an empty paragraph, which is how blank lines keep their height.
        finish();
    }

    Font& font_;
    int pixelSize_;
    float size_;
};

struct Block {
    std::vector<Line> lines;
    float ascent = 0, descent = 0, lineStep = 0;  // pixels
    float height = 0, width = 0;
    bool brokeWord = false;
};

Block setBlock(Typesetter& t, Font& font, std::u32string_view text, const TextStyle& style,
               float maxWidthPx) {
    Block b;
    const auto size = static_cast<float>(t.pixelSize());
    b.ascent = font.ascent(size);
    b.descent = font.descent(size);
    b.lineStep = font.lineHeight(size) * style.lineSpacing;
    b.lines = t.breakLines(text, maxWidthPx, b.brokeWord);
    return b;
}

float blockHeight(const Block& b, std::size_t lines) {
    if (lines == 0) return 0;
    // The descent is subtracted, so it is expected as a negative number. Line spacing counts only
    // between lines: ascent 15, descent -4 and step 22 make 19 for one line and 63 for three.
    return b.ascent - b.descent + static_cast<float>(lines - 1) * b.lineStep;
}

}  // namespace

TextLayout layoutText(Font& font, std::u32string_view text, const TextStyle& style, glm::vec2 rectSize) {
    Typesetter t(font, style);
    const float ppu = t.pixelsPerUnit(style);
    const glm::vec2 rectPx = rectSize * ppu;
    // A width of 0 would mean no wrapping, so a rect without width still wraps, at 1 pixel.
    Block b = setBlock(t, font, text, style, style.wrap ? std::max(rectPx.x, 1.0f) : 0);

    TextLayout out;
    out.fontSize = std::clamp(style.fontSize, 1, kMaxFontSize);
    out.pixelSize = t.pixelSize();
    // Judged on all lines before truncation drops some. The 0.01 pixel absorbs float rounding when
    // the text fills the rect exactly.
    out.fits = !b.brokeWord && blockHeight(b, b.lines.size()) <= rectPx.y + 0.01f;
    std::size_t kept = b.lines.size();
    // Whole lines go from the end until the rest fits; a rect lower than one line keeps none.
    if (style.truncate)
        while (kept > 0 && blockHeight(b, kept) > rectPx.y + 0.01f)
            --kept;
    float widest = 0;
    for (std::size_t i = 0; i < kept; ++i)
        widest = std::max(widest, b.lines[i].width);
    if (!style.wrap && widest > rectPx.x + 0.01f) out.fits = false;
    const float height = blockHeight(b, kept);
    out.lineCount = static_cast<int>(kept);
    out.size = glm::vec2(widest, height) / ppu;

    // This relies on TextAnchor running row by row, three to a row: value 5 is column 2 and row 1,
    // the middle right.
    const int column = static_cast<int>(style.alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(style.alignment) / 3;     // upper, middle, lower
    float top = rectPx.y;                                      // y up from the rect's bottom
    // In a rect 100 pixels high, a block of 60 starts at 80, leaving 20 above and below. A block
    // of 140 starts at 120 and sticks out equally at both ends.
    if (row == 1) top = rectPx.y - (rectPx.y - height) / 2;
    if (row == 2) top = height;
    GlyphAtlas& atlas = font.atlas(t.pixelSize());
    const auto size = static_cast<float>(atlas.pixelSize());
    for (std::size_t li = 0; li < kept; ++li) {
        const Line& line = b.lines[li];
        float pen = 0;
        if (column == 1) pen = (rectPx.x - line.width) / 2;
        if (column == 2) pen = rectPx.x - line.width;
        // Whole pixels: glyph bitmaps land on the pixel grid they were drawn for.
        pen = std::round(pen);
        // Each baseline is rounded from the exact step, so a fractional line height does not add
        // up its rounding error down the block.
        const float baseline = std::round(top - b.ascent - static_cast<float>(li) * b.lineStep);
        int previous = -1;
        for (char32_t c : line.text) {
            const int g = font.glyphIndex(c);
            if (previous >= 0) pen += font.kerning(previous, g, size);
            const AtlasGlyph& ag = atlas.glyph(g);
            // Glyphs without a bitmap, such as spaces, give no quad but still move the pen below.
            if (ag.width > 0) {
                PlacedGlyph p;
                p.character = c;
                p.line = static_cast<int>(li);
                p.glyph = ag;
                // The pen keeps its fraction and only the quad is rounded, so spacing errors do
                // not build up along the line.
                const float left = std::round(pen) + static_cast<float>(ag.xOffset);
                // yOffset counts downwards from the baseline: with the baseline at 30, an offset
                // of -12 puts the glyph's top at 42, and a height of 12 its bottom at 30.
                const float glyphTop = baseline - static_cast<float>(ag.yOffset);
                p.min = glm::vec2(left, glyphTop - static_cast<float>(ag.height)) / ppu;
                p.max = glm::vec2(left + static_cast<float>(ag.width), glyphTop) / ppu;
                out.glyphs.push_back(p);
            }
            pen += ag.advance;
            previous = g;
        }
    }
    return out;
}

glm::vec2 measureText(Font& font, std::u32string_view text, const TextStyle& style, float maxWidth) {
    Typesetter t(font, style);
    const float ppu = t.pixelsPerUnit(style);
    // Only maxWidth decides about wrapping here; style.wrap is not read.
    Block b = setBlock(t, font, text, style, maxWidth > 0 ? maxWidth * ppu : 0);
    float widest = 0;
    for (const Line& l : b.lines)
        widest = std::max(widest, l.width);
    return glm::vec2(widest, blockHeight(b, b.lines.size())) / ppu;
}

int bestFitSize(Font& font, std::u32string_view text, const TextStyle& style, glm::vec2 rectSize, int minSize,
                int maxSize) {
    minSize = std::clamp(minSize, 1, kMaxFontSize);
    // A maximum below the minimum is raised to it, leaving a single size to choose.
    maxSize = std::clamp(maxSize, minSize, kMaxFontSize);
    // The same conditions as layoutText's fits, including a cut word, so the size chosen here also
    // fits when laid out.
    auto fits = [&](int size) {
        TextStyle s = style;
        s.fontSize = size;
        Typesetter t(font, s);
        const float ppu = t.pixelsPerUnit(s);
        const glm::vec2 rectPx = rectSize * ppu;
        Block b = setBlock(t, font, text, s, s.wrap ? std::max(rectPx.x, 1.0f) : 0);
        if (b.brokeWord || blockHeight(b, b.lines.size()) > rectPx.y + 0.01f) return false;
        if (!s.wrap)
            for (const Line& l : b.lines)
                if (l.width > rectPx.x + 0.01f) return false;
        return true;
    };
    // Larger text needs more room, so the sizes that fit are the ones below some limit.
    int low = minSize, high = maxSize;
    if (fits(high)) return high;
    // The upper bound is known not to fit and the lower one is the best so far. From 10 to 40 with
    // a limit of 17, the tries are 25, 17, 21, 19 and 18, and 17 remains. The minimum itself is
    // not tried: when nothing fits it is returned anyway.
    while (low < high - 1) {
        const int mid = (low + high) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid;
    }
    return low;
}

}  // namespace eng
