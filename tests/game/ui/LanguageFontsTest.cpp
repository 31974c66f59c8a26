// Every text of the real sheet can be drawn: each language's font row in the tuning record has
// a glyph for every character of that language's texts, and a label authored in the default
// Latin font shows them all through the fallback fonts of the shipped setting.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/base/Paths.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/ContentFolder.h"
#include "game/content/Localization.h"

namespace {

// The characters of `text` that `font` has no glyph for (spaces draw nothing).
std::u32string lacking(const eng::Font& font, const std::u32string& text) {
    std::u32string out;
    for (char32_t c : text)
        if (c > U' ' && !font.hasGlyph(c)) out += c;
    return out;
}

std::string codePoints(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        char hex[16];
        std::snprintf(hex, sizeof hex, " U+%04X", static_cast<unsigned>(c));
        out += hex;
    }
    return out;
}

TEST(LanguageFonts, EveryTextHasItsGlyphsInItsLanguagesFontAndThroughTheFallbacks) {
    const game::Localization sheet = game::Localization::load(eng::paths::dataDir() / "loc" / "strings.csv");
    const game::AppData appData = game::ContentFolder::load(game::ContentFolder::defaultDir()).appData;
    // The fonts each language is meant to draw in.
    const struct {
        const char* language;
        const char* font;
    } cases[] = {
        {"english", "fonts/DejaVuSans"},     {"france", "fonts/DejaVuSans"},
        {"german", "fonts/DejaVuSans"},      {"indonesia", "fonts/DejaVuSans"},
        {"japanese", "fonts/wqy-microhei"},  {"korean", "fonts/wqy-microhei"},
        {"portuguese", "fonts/DejaVuSans"},  {"russian", "fonts/DejaVuSans"},
        {"spanish", "fonts/DejaVuSans"},     {"vietnamese", "fonts/DejaVuSans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const game::LocalData* row = appData.GetLocalData(c.language);
        ASSERT_NE(row, nullptr) << "no font setting";
        EXPECT_EQ(row->font, c.font);
        const eng::Font& font = *eng::Font::get(row->font);
        for (const std::string& key : sheet.keys()) {
            const std::u32string text = eng::decodeUtf8(sheet.text(key, c.language));
            // The language names are each in their own script, whatever the language.
            const bool languageName = sheet.hasLanguage(key) || key == "french";
            if (!languageName) {
                EXPECT_TRUE(lacking(font, text).empty()) << key << ":" << codePoints(lacking(font, text));
            }
            const auto drawn = eng::Font::forText(eng::Text::kDefaultFont, text);
            EXPECT_TRUE(lacking(*drawn, text).empty()) << key << " through the fallbacks:" << codePoints(lacking(*drawn, text));
        }
    }
}

}  // namespace
