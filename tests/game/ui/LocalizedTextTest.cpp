// Fixed captions: the text of the key in the current language, English where the language has
// none, refreshed on a language change and, for one switched off meanwhile, when it comes back.

#include "LanguageUiTest.h"
#include "game/ui/LocalizedText.h"

namespace {

using ui_test::LanguageUiTest;

class LocalizedTextTest : public LanguageUiTest {
protected:
    LocalizedTextTest() {
        game::Localization::shared() =
            game::Localization::parse("key,english,korean\nround,Round,라운드\nwind,Wind,\n", "captions.csv");
        setLanguage(game::Localization::kEnglish);
    }
    ~LocalizedTextTest() override { game::Localization::shared() = game::Localization(); }

    eng::Text& caption(const std::string& key) {
        eng::Text& text = label(key, canvas(), {200, 40}, "authored");
        text.gameObject().SetActive(false);  // keyed before it wakes, as a template does
        text.gameObject().AddComponent<game::LocalizedText>().key = key;
        text.gameObject().SetActive(true);
        return text;
    }
};

TEST_F(LocalizedTextTest, ACaptionFollowsTheLanguageAndCatchesUpWhenItComesBack) {
    eng::Text& round = caption("round");
    eng::Text& wind = caption("wind");
    EXPECT_EQ(round.text, "Round");
    setLanguage("korean");
    EXPECT_EQ(round.text, "라운드");
    EXPECT_EQ(wind.text, "Wind") << "no Korean text: the English one";
    round.gameObject().SetActive(false);
    setLanguage(game::Localization::kEnglish);
    EXPECT_EQ(round.text, "라운드") << "switched off, it hears nothing";
    round.gameObject().SetActive(true);
    EXPECT_EQ(round.text, "Round");
}

TEST_F(LocalizedTextTest, WithoutAKeyTheAuthoredTextStays) {
    eng::Text& text = caption("");
    EXPECT_EQ(text.text, "authored");
}

}  // namespace
