// The language components as a template carries them: every field read from JSON, and the
// copies working once made.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Errors.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/GradientText.h"
#include "game/ui/VelaFontReplace.h"
#include "game/ui/VelaImageLocalize.h"
#include "LanguageUiTest.h"

namespace {

using ui_test::LanguageUiTest;

// Builds a banner from JSON and checks that the component fields arrive and then do their work.
// Switching the shared language makes the font component rewrite the Text beside it and the image
// component change the texture of the UIImage it refers to. The live tree is then copied once
// more, and a separate test feeds in a malformed row and expects an error that names the field.
const char* const kTemplate = R"({
  "name": "Banner",
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [400, 100]}},
      {"type": "Text", "fields": {"text": "Windrise", "fontSize": 32, "lineSpacing": 1.2}},
      {"type": "VelaFontReplace", "fields": {
        "defaultLanCode": "english",
        "opt": [["korean", "fonts/DejaVuSans", 0.5, 2.0]]}},
      {"type": "GradientText", "fields": {"topColor": [1, 1, 0, 1], "bottomColor": [1, 0, 0, 1], "horizonOpt": true}}
    ]},
    {"name": "Flag", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [1, 1]}},
      {"type": "UIImage"},
      {"type": "VelaImageLocalize", "fields": {
        "sprLocal": [["english", "builtin/checker"], ["korean", "builtin/white"]],
        "targetImage": {"ref": "/Banner/Flag", "component": "UIImage"}}}
    ]}
  ]
})";

TEST_F(LanguageUiTest, TemplatesCarryTheLanguageComponents) {
    const eng::Template banner = eng::Template::fromJson(nlohmann::json::parse(kTemplate), "banner");
    eng::GameObject& copy = banner.Instantiate();
    eng::Transform* title = copy.transform().Find("Title");
    eng::Transform* flag = copy.transform().Find("Flag");
    ASSERT_TRUE(title && flag);

    auto* replace = title->gameObject().GetComponent<game::VelaFontReplace>();
    ASSERT_NE(replace, nullptr);
    ASSERT_EQ(replace->opt.size(), 1u);
    EXPECT_EQ(replace->opt[0].localCode, "korean");
    // The last entry of the row is the line spacing; the 0.5 before it is the size factor used
    // further down.
    EXPECT_FLOAT_EQ(replace->opt[0].defaultLineSpacing, 2.0f);
    // The template sets no defaultSize: the 32 comes from the Text's own fontSize.
    EXPECT_EQ(replace->defaultSize, 32);
    auto* gradient = title->gameObject().GetComponent<game::GradientText>();
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->bottomColor, glm::vec4(1, 0, 0, 1));
    auto* localize = flag->gameObject().GetComponent<game::VelaImageLocalize>();
    ASSERT_NE(localize, nullptr);
    // The path in the template has to lead to the UIImage of this very copy, so the pointers are
    // compared.
    EXPECT_EQ(localize->targetImage.get(), flag->gameObject().GetComponent<eng::UIImage>());

    // The components react inside this call: the new values are read before any frame is drawn.
    setLanguage("korean");
    auto* text = title->gameObject().GetComponent<eng::Text>();
    // 32 * 0.5 = 16. The line spacing is replaced, not scaled: 2.0, where 1.2 * 2.0 would give
    // 2.4.
    EXPECT_EQ(text->fontSize, 16);
    EXPECT_FLOAT_EQ(text->lineSpacing, 2.0f);
    EXPECT_EQ(flag->gameObject().GetComponent<eng::UIImage>()->texture, "builtin/white");
    EXPECT_FALSE(frame().empty());

    // A copy of the live tree carries them too.
    eng::GameObject& again = eng::Instantiate(copy);
    // The source is already switched to Korean here, so the check is on the row being carried
    // over, not on sizes.
    auto* copied = again.transform().Find("Title")->gameObject().GetComponent<game::VelaFontReplace>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->opt.size(), 1u);
}

}  // namespace

namespace {

TEST_F(LanguageUiTest, ABadRowInATemplateIsRefusedNamingItsField) {
    // The row stops after two entries and has a number where the font name belongs.
    const char* const bad = R"({"name": "Label", "components": [
      {"type": "Text"},
      {"type": "VelaFontReplace", "fields": {"opt": [["korean", 0.9]]}}]})";
    try {
        eng::Template::fromJson(nlohmann::json::parse(bad), "bad").Instantiate();
        // Reached only if nothing was thrown; without it an accepted row would pass unnoticed.
        FAIL() << "the row was taken";
    } catch (const eng::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("opt"), std::string::npos) << e.what();
    }
}

}  // namespace
