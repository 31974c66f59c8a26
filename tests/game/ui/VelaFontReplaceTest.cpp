// Font, size and spacing of labels per language, against the real tuning record's rows.

#include <memory>
#include <string>
#include <vector>

#include "engine/store/MemoryKeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/content/LoaderComponents.h"
#include "game/profile/SettingData.h"
#include "game/ui/VelaFontReplace.h"
#include "LanguageUiTest.h"

namespace {

using ui_test::LanguageUiTest;

constexpr const char* kAuthoredFont = "fonts/DejaVuSans";
constexpr int kAuthoredSize = 30;
constexpr float kAuthoredSpacing = 1.25f;

class FontReplaceTest : public LanguageUiTest {
protected:
    // A label authored in English, in DejaVu at 30 with spacing 1.25 (best fit: up to 30).
    eng::Text& authoredLabel(bool bestFit, std::vector<game::LocalData> overrides = {}) {
        auto& t = label("Label", canvas(), {400, 200}, "Archery");
        t.font = kAuthoredFont;
        t.lineSpacing = kAuthoredSpacing;
        t.resizeTextForBestFit = bestFit;
        if (bestFit) {
            t.fontSize = 12;
            t.resizeTextMaxSize = kAuthoredSize;
        } else {
            t.fontSize = kAuthoredSize;
        }
        auto& replace = t.gameObject().AddComponent<game::VelaFontReplace>();
        replace.opt = std::move(overrides);
        return t;
    }
    static int shownSize(const eng::Text& t) { return t.resizeTextForBestFit ? t.resizeTextMaxSize : t.fontSize; }
};

struct LanguageCase {
    const char* language;
    std::vector<game::LocalData> overrides;
    const char* font;
    int size;
    float spacing;
};

// The real rows: korean "fonts/wqy-microhei" 0.9 with spacing 1.1; german DejaVu 0.95 without
// spacing; japanese like korean.
const LanguageCase kCases[] = {
    {"korean", {}, "fonts/wqy-microhei", 27, 1.1f},
    {"german", {}, "fonts/DejaVuSans", 28, kAuthoredSpacing},
    // An override wins field by field; what it leaves unset comes from the game-wide row.
    {"japanese", {{"japanese", "fonts/DejaVuSans", 0, 1.5f}}, "fonts/DejaVuSans", 27, 1.5f},
    {"japanese", {{"japanese", "", 0.5f, 0}}, "fonts/wqy-microhei", 15, 1.1f},
    // Another language's override is not this one's.
    {"korean", {{"german", "fonts/DejaVuSans", 2, 2}}, "fonts/wqy-microhei", 27, 1.1f},
    // An override alone, for a language without a game-wide row.
    {"klingon", {{"klingon", "fonts/wqy-microhei", 1.2f, 0}}, "fonts/wqy-microhei", 36, kAuthoredSpacing},
    // Nothing set for font or factor: the authored font and size, never a size of 0.
    {"klingon", {{"klingon", "", 0, 0}}, kAuthoredFont, kAuthoredSize, kAuthoredSpacing},
    {"klingon", {{"klingon", "", 0.5f, 1.5f}}, kAuthoredFont, 15, 1.5f},
    // The options' "french" reads the rows written for the sheet's "france".
    {"french", {{"france", "fonts/wqy-microhei", 0.5f, 0}}, "fonts/wqy-microhei", 15, kAuthoredSpacing},
};

TEST_F(FontReplaceTest, EachLanguageTakesItsOverrideThenTheGameWideRow) {
    for (bool bestFit : {false, true})
        for (const LanguageCase& c : kCases) {
            SCOPED_TRACE(std::string(c.language) + (bestFit ? " best fit" : ""));
            eng::Text& t = authoredLabel(bestFit, c.overrides);
            setLanguage(c.language);
            EXPECT_EQ(t.font, c.font);
            EXPECT_EQ(shownSize(t), c.size);
            EXPECT_FLOAT_EQ(t.lineSpacing, c.spacing);
            // Best fit keeps its own font size; only the maximum follows the language.
            if (bestFit) {
                EXPECT_EQ(t.fontSize, 12);
            }
            EXPECT_FALSE(frame().empty());
            setLanguage(game::Localization::kEnglish);
            eng::Destroy(t.gameObject());
            frame();
        }
}

TEST_F(FontReplaceTest, BackInTheAuthoredLanguageEverythingIsAsAuthored) {
    for (bool bestFit : {false, true}) {
        SCOPED_TRACE(bestFit ? "best fit" : "font size");
        eng::Text& t = authoredLabel(bestFit);
        // Factors are taken from the authored size each time, never from the last one.
        for (const char* language : {"korean", "german", "vietnamese", "japanese"}) setLanguage(language);
        EXPECT_EQ(shownSize(t), 27);
        setLanguage(game::Localization::kEnglish);
        EXPECT_EQ(t.font, kAuthoredFont);
        EXPECT_EQ(shownSize(t), kAuthoredSize);
        EXPECT_EQ(t.lineSpacing, kAuthoredSpacing);
        if (bestFit) {
                EXPECT_EQ(t.fontSize, 12);
            }
        eng::Destroy(t.gameObject());
        frame();
    }
}

TEST_F(FontReplaceTest, ALabelAuthoredInAnotherLanguageTakesTheEnglishRowInEnglish) {
    auto& t = label("Label", canvas(), {400, 200}, "안녕");
    t.font = "fonts/wqy-microhei";
    t.fontSize = 40;
    t.lineSpacing = 1.1f;
    setLanguage("korean");
    auto& replace = t.gameObject().AddComponent<game::VelaFontReplace>();
    replace.defaultLanCode = "korean";
    replace.OnLocalize();
    EXPECT_EQ(t.fontSize, 40);
    setLanguage(game::Localization::kEnglish);  // row: DejaVu, factor 1, spacing not set
    EXPECT_EQ(t.font, "fonts/DejaVuSans");
    EXPECT_EQ(t.fontSize, 40);
    EXPECT_FLOAT_EQ(t.lineSpacing, 1.1f);
}

TEST_F(FontReplaceTest, ALanguageWithoutRowOrOverrideChangesNothing) {
    eng::Text& t = authoredLabel(false);
    setLanguage("korean");
    setLanguage("klingon");
    EXPECT_EQ(t.font, "fonts/wqy-microhei");
    EXPECT_EQ(t.fontSize, 27);
}

TEST_F(FontReplaceTest, WithoutTheDataSingletonOnlyTheAuthoredLanguageApplies) {
    eng::Text& t = authoredLabel(false, {{"korean", "fonts/wqy-microhei", 0.5f, 2}});
    game::DataHost::install(nullptr);
    setLanguage("korean");
    EXPECT_EQ(t.font, kAuthoredFont);
    EXPECT_EQ(t.fontSize, kAuthoredSize);
}

TEST_F(FontReplaceTest, OnlyEnabledReplacersFollowTheLanguageAndCatchUpWhenEnabled) {
    eng::Text& t = authoredLabel(false);
    auto* replace = t.gameObject().GetComponent<game::VelaFontReplace>();
    replace->setEnabled(false);
    setLanguage("korean");
    EXPECT_EQ(t.font, kAuthoredFont);
    replace->setEnabled(true);
    EXPECT_EQ(t.font, "fonts/wqy-microhei");
    EXPECT_EQ(t.fontSize, 27);

    t.gameObject().SetActive(false);
    setLanguage(game::Localization::kEnglish);
    EXPECT_EQ(t.fontSize, 27);
    t.gameObject().SetActive(true);
    EXPECT_EQ(t.fontSize, kAuthoredSize);

    // A destroyed replacer is no longer told.
    eng::Destroy(*replace);
    frame();
    setLanguage("korean");
    EXPECT_EQ(t.fontSize, kAuthoredSize);
}

TEST_F(FontReplaceTest, TheStoredLanguageReachesLabelsWhenTheSettingsLoad) {
    auto store = std::make_unique<eng::MemoryKeyValueStore>();
    store->setString("language", "korean");
    game::SettingData::UseStore(std::move(store));
    eng::Text& t = authoredLabel(false);
    auto& root = eng::GameObject::Create("Root");
    root.setTag(game::kStartSceneTag);
    eng::GameObject::Create("SettingData", root.transform()).AddComponent<game::SettingData>();
    EXPECT_EQ(t.font, "fonts/wqy-microhei");
    EXPECT_EQ(t.fontSize, 27);
    game::SettingData::UseStore(nullptr);
}

TEST_F(FontReplaceTest, ReloadingTheSheetRefreshesLabelsToo) {
    eng::Text& t = authoredLabel(false);
    setLanguage("german");
    t.fontSize = 99;  // changed by someone else since
    game::Localization::loadShared();
    EXPECT_EQ(t.fontSize, 28);
}

TEST_F(FontReplaceTest, WithoutALabelItDoesNothing) {
    auto& o = rect("NoLabel", canvas(), {10, 10}).gameObject();
    auto& replace = o.AddComponent<game::VelaFontReplace>();
    EXPECT_TRUE(log.saw("VelaFontReplace has no label"));
    setLanguage("korean");
    EXPECT_EQ(replace.defaultSize, 0);
}

}  // namespace
