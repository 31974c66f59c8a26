// Text laid out with the real fonts: wrapping, line breaks, alignment, spacing, best fit,
// measuring, UTF-8 with bad bytes, the CJK font, kerning and the atlas behind it.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/base/Errors.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontFiles.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace {

using eng::TextAnchor;

eng::Font& sans() {
    return *eng::Font::get("fonts/DejaVuSans");
}

eng::TextLayout lay(std::string_view utf8, glm::vec2 rect, eng::TextStyle style = {}) {
    return eng::layoutText(sans(), eng::decodeUtf8(utf8), style, rect);
}

float lineLeft(const eng::TextLayout& l, int line) {
    float x = 1e9f;
    for (const auto& g : l.glyphs)
        if (g.line == line) x = std::min(x, g.min.x);
    return x;
}

float lineRight(const eng::TextLayout& l, int line) {
    float x = -1e9f;
    for (const auto& g : l.glyphs)
        if (g.line == line) x = std::max(x, g.max.x);
    return x;
}

TEST(Utf8, DecodesEveryLengthAndReplacesEachBadSequence) {
    EXPECT_EQ(eng::decodeUtf8("A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8E\xAF"), U"A\u00E9\u4E2D\U0001F3AF");
    const std::u32string bad = eng::decodeUtf8(
        "a\x80"              // a stray continuation byte
        "b\xC3"              // a cut sequence before a plain letter
        "c\xC0\xAF"          // an overlong slash
        "d\xED\xA0\x80"      // a surrogate
        "e\xF5\x80\x80\x80"  // past U+10FFFF
        "f\xFF");
    EXPECT_EQ(bad, U"a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf\uFFFD");
}

TEST(Fonts, AreFoundByContentNameAndAMissingOneIsAClearError) {
    EXPECT_TRUE(eng::fontAvailable("fonts/DejaVuSans"));
    EXPECT_TRUE(eng::fontAvailable("fonts/wqy-microhei"));
    EXPECT_FALSE(eng::fontAvailable("fonts/NoSuchFace"));
    EXPECT_FALSE(eng::fontAvailable("fonts/.."));
    EXPECT_FALSE(eng::fontAvailable(""));
    try {
        eng::Font::get("fonts/NoSuchFace");
        FAIL() << "a missing font loaded";
    } catch (const eng::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("fonts/NoSuchFace"), std::string::npos) << e.what();
    }
    auto notAFont = std::make_shared<const eng::Bytes>(eng::toBytes("certainly not a TrueType file"));
    EXPECT_THROW(eng::Font("junk", notAFont), eng::DataError);
}

TEST(TextLayout, WrapsAtSpacesAndKeepsExplicitBreaks) {
    const auto one = lay("The quick brown fox", {1000, 100});
    EXPECT_EQ(one.lineCount, 1);
    const float width = one.size.x;
    // Narrower than the whole line: words move down, none is cut.
    const auto wrapped = lay("The quick brown fox", {width * 0.6f, 200});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_TRUE(wrapped.fits);
    for (int line = 0; line < 2; ++line)
        EXPECT_LE(lineRight(wrapped, line), width * 0.6f + 0.5f);
    // The second line starts with a word, not a space; a paragraph's own indent stays.
    EXPECT_NEAR(lineLeft(wrapped, 1), lineLeft(wrapped, 0), 2.0f);
    const auto indented = lay("    The quick brown fox", {width * 0.6f, 200});
    EXPECT_GT(lineLeft(indented, 0), lineLeft(indented, 1) + 10);
    // Breaks in the text are kept, "\r\n" too, and an empty line still takes its place.
    EXPECT_EQ(lay("one\ntwo\r\n\nfour", {1000, 500}).lineCount, 4);
    // Without wrapping a long line overflows and says so.
    eng::TextStyle noWrap;
    noWrap.wrap = false;
    const auto over = lay("The quick brown fox", {width * 0.6f, 100}, noWrap);
    EXPECT_EQ(over.lineCount, 1);
    EXPECT_FALSE(over.fits);
}

TEST(TextLayout, AWordWiderThanTheRectIsCutAndDoesNotFit) {
    const auto cut = lay("Incomprehensibilities", {40, 500});
    EXPECT_GT(cut.lineCount, 1);
    EXPECT_FALSE(cut.fits);
    for (int line = 0; line < cut.lineCount; ++line)
        EXPECT_LE(lineRight(cut, line), 40.5f);
}

TEST(TextLayout, AlignsEachLineAndTheBlockInTheRect) {
    const glm::vec2 rect{300, 120};
    struct Case {
        TextAnchor anchor;
        float left;  // where the line starts, from the rect's left: 0, centred or right-aligned
        int row;     // 0 top, 1 middle, 2 bottom
    };
    const float w = lay("Hi", rect).size.x;
    for (const Case& c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, (300 - w) / 2, 1},
                          Case{TextAnchor::LowerRight, 300 - w, 2}}) {
        eng::TextStyle s;
        s.alignment = c.anchor;
        const auto l = lay("Hi", rect, s);
        EXPECT_NEAR(lineLeft(l, 0), c.left, 2.5f) << static_cast<int>(c.anchor);
        float top = -1e9f, bottom = 1e9f;
        for (const auto& g : l.glyphs)
            top = std::max(top, g.max.y), bottom = std::min(bottom, g.min.y);
        if (c.row == 0) {
            EXPECT_TRUE(top <= 120.5f && top > 120 - 16) << top;
        } else if (c.row == 1) {
            EXPECT_NEAR((top + bottom) / 2, 60, 3);
        } else {
            EXPECT_TRUE(bottom < 5 && bottom >= -0.5f) << bottom;
        }
    }
}

TEST(TextLayout, LineSpacingScalesTheDistanceBetweenBaselines) {
    const auto single = lay("A\nA", {200, 400});
    eng::TextStyle s;
    s.lineSpacing = 2;
    const auto twice = lay("A\nA", {200, 400}, s);
    const float step1 = single.glyphs[0].min.y - single.glyphs[1].min.y;
    const float step2 = twice.glyphs[0].min.y - twice.glyphs[1].min.y;
    EXPECT_NEAR(step2, 2 * step1, 1.01f);
    EXPECT_NEAR(step1, sans().lineHeight(14), 1.01f);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFitsBetweenTheLimits) {
    const std::u32string text = eng::decodeUtf8("Season complete!");
    const eng::TextStyle style;
    const glm::vec2 rect{200, 40};
    const int best = eng::bestFitSize(sans(), text, style, rect, 8, 60);
    ASSERT_GT(best, 8);
    ASSERT_LT(best, 60);
    auto fits = [&](int size) {
        eng::TextStyle s = style;
        s.fontSize = size;
        return eng::layoutText(sans(), text, s, rect).fits;
    };
    EXPECT_TRUE(fits(best));
    EXPECT_FALSE(fits(best + 1));
    // Room for the largest: the largest; room for nothing: the smallest.
    EXPECT_EQ(eng::bestFitSize(sans(), text, style, {2000, 400}, 8, 60), 60);
    EXPECT_EQ(eng::bestFitSize(sans(), text, style, {5, 5}, 8, 60), 8);
}

TEST(TextLayout, MeasuresWithoutDrawingAndScalesWithTheCanvas) {
    const std::u32string text = eng::decodeUtf8("Score 1234");
    eng::TextStyle s;
    s.fontSize = 20;
    const glm::vec2 size = eng::measureText(sans(), text, s);
    EXPECT_NEAR(size.y, sans().ascent(20) - sans().descent(20), 0.01f);
    // On a canvas of twice the pixels the glyphs are drawn from a 40-pixel atlas but measure
    // the same in canvas units.
    s.pixelsPerUnit = 2;
    const auto l = eng::layoutText(sans(), text, s, {1000, 100});
    EXPECT_EQ(l.pixelSize, 40);
    EXPECT_NEAR(l.size.x, size.x, 1.0f);
    const glm::vec2 wrapped =
        eng::measureText(sans(), eng::decodeUtf8("Score 1234 Score 1234"), s, size.x + 1);
    EXPECT_NEAR(wrapped.y, sans().lineHeight(20) + size.y, 0.6f);
}

TEST(TextLayout, KerningPullsPairsTogether) {
    eng::Font& f = sans();
    const int a = f.glyphIndex(U'A'), v = f.glyphIndex(U'V');
    ASSERT_LT(f.kerning(a, v, 40), 0);
    eng::TextStyle s;
    s.fontSize = 40;
    const float av = eng::measureText(f, U"AV", s).x;
    EXPECT_NEAR(av, f.advance(a, 40) + f.advance(v, 40) + f.kerning(a, v, 40), 0.01f);
}

TEST(TextLayout, BadBytesAndMissingCharactersStillDraw) {
    // U+FFFD comes from the font; a character it lacks draws its .notdef box.
    const auto l = lay("ok\xFF?\xE4\xB8\xAD", {1000, 100});
    ASSERT_EQ(l.glyphs.size(), 5u);
    EXPECT_EQ(l.glyphs[2].character, eng::kReplacementCharacter);
    EXPECT_EQ(sans().glyphIndex(U'\u4E2D'), 0);
    EXPECT_GT(l.glyphs[4].glyph.width, 0);
}

TEST(TextLayout, TheCjkFontSetsJapaneseKoreanAndChineseAndBreaksBetweenCharacters) {
    eng::Font& cjk = *eng::Font::get("fonts/wqy-microhei");
    const std::u32string text = eng::decodeUtf8("ひらがなカタカナ한국어中文");
    for (char32_t c : text)
        EXPECT_TRUE(cjk.hasGlyph(c)) << static_cast<unsigned>(c);
    eng::TextStyle s;
    s.fontSize = 20;
    const auto one = eng::layoutText(cjk, text, s, {1000, 100});
    ASSERT_EQ(one.glyphs.size(), text.size());
    EXPECT_EQ(one.lineCount, 1);
    // No spaces, yet it wraps: between any two characters, without cutting a "word".
    const float half = one.size.x * 0.55f;
    const auto wrapped = eng::layoutText(cjk, text, s, {half, 200});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_TRUE(wrapped.fits);
    for (const auto& g : wrapped.glyphs)
        EXPECT_LE(g.max.x, half + 0.5f);
}

TEST(GlyphAtlas, GrowsThenOpensPagesAndKeepsEveryGlyph) {
    eng::Font& cjk = *eng::Font::get("fonts/wqy-microhei");
    eng::GlyphAtlas atlas(cjk, 48, 512);
    ASSERT_EQ(atlas.pageSize(0), glm::ivec2(256, 256));
    std::vector<int> glyphs;
    for (char32_t c = 0x4E00; glyphs.size() < 300; ++c)
        if (int g = cjk.glyphIndex(c)) glyphs.push_back(g);
    const auto firstTexture = atlas.texture(0);
    std::set<std::tuple<int, int, int>> places;
    for (int g : glyphs) {
        const eng::AtlasGlyph& placed = atlas.glyph(g);
        ASSERT_GT(placed.width, 0);
        places.insert({placed.page, placed.x, placed.y});
    }
    EXPECT_EQ(places.size(), glyphs.size()) << "two glyphs share a place";
    EXPECT_EQ(atlas.pageSize(0), glm::ivec2(512, 512));
    EXPECT_GT(atlas.pageCount(), 1);
    // A glyph asked for again is the same one; its pixels are in its page.
    const eng::AtlasGlyph& first = atlas.glyph(glyphs[0]);
    EXPECT_EQ(first.page, 0);
    int inked = 0;
    for (int y = first.y; y < first.y + first.height; ++y)
        for (int x = first.x; x < first.x + first.width; ++x)
            inked += atlas.pageImage(0).pixel(x, y).a > 0.5f;
    EXPECT_GT(inked, 20);
    // A changed page comes back as a new texture; an unchanged one as the same.
    const auto grown = atlas.texture(0);
    EXPECT_NE(grown, firstTexture);
    EXPECT_EQ(grown->width(), 512);
    EXPECT_EQ(atlas.texture(0), grown);
}

}  // namespace
