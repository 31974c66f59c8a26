// Images per language: the language's entry or the first, through the sprite provider or by
// texture name, sized to the picture unless the image keeps its aspect.

#include <string>

#include "engine/render/Texture.h"
#include "engine/store/Resources.h"
#include "engine/ui/UIImage.h"
#include "game/resources/SpriteProvider.h"
#include "game/ui/VelaImageLocalize.h"
#include "LanguageUiTest.h"

namespace {

using ui_test::LanguageUiTest;

// Switches the language and checks which picture an image ends up with, under which texture name
// and at which size. The fixture provides three pictures of different sizes at the paths the
// sprite provider builds, so the size alone tells which one was taken. A test fills sprLocal with
// pairs of language and sprite name, then calls setLanguage, which reaches enabled components. The
// order of the pairs matters, since the first one also serves languages that have none.
class ImageLocalizeTest : public LanguageUiTest {
protected:
    ImageLocalizeTest() {
        // Pictures of different sizes where the sprite provider looks for unlisted names.
        picture("title-en", 64, 32);
        picture("title-ko", 48, 40);
        picture("title-ja", 20, 30);
        eng::GameObject::Create("Sprites").AddComponent<game::SpriteProvider>();
    }
    static void picture(const std::string& name, int w, int h) {
        const std::string path = game::SpriteProvider::spritePath(name);
        // The callable holds its own copies of the path and size, since it may run after this
        // function has returned.
        eng::Resources::shared().provide<eng::Texture>(path, [path, w, h] { return eng::Texture(path, eng::Image(w, h)); });
    }
    game::VelaImageLocalize& localized(eng::UIImage& target) {
        auto& l = target.gameObject().AddComponent<game::VelaImageLocalize>();
        l.sprLocal = {{"english", "title-en"}, {"korean", "title-ko"}, {"japanese", "title-ja"}};
        // The component was added with an empty list, so the entries filled in since then need an
        // explicit update to show.
        l.UpdateUI();
        return l;
    }
};

struct ImageCase {
    const char* language;
    const char* sprite;
    glm::vec2 size;
};

// One image goes through the cases in order, so its size has to follow each picture both up and
// down: 48 by 40, then 20 by 30, then 64 by 32.
const ImageCase kCases[] = {
    {"korean", "title-ko", {48, 40}},
    {"japanese", "title-ja", {20, 30}},
    {"english", "title-en", {64, 32}},
    // No entry of its own: the first one.
    {"german", "title-en", {64, 32}},
    {"klingon", "title-en", {64, 32}},
};

TEST_F(ImageLocalizeTest, EachLanguageShowsItsEntryOrTheFirstAtThePicturesSize) {
    auto& target = image("Title", canvas(), {10, 10});
    localized(target);
    for (const ImageCase& c : kCases) {
        SCOPED_TRACE(c.language);
        setLanguage(c.language);
        EXPECT_EQ(target.texture, game::SpriteProvider::spritePath(c.sprite));
        EXPECT_EQ(target.rectTransform()->sizeDelta, c.size);
        const auto& overlay = frame();
        ASSERT_EQ(overlay.quads().size(), 1u);
        EXPECT_EQ(overlay.batches()[0].texture->name(), game::SpriteProvider::spritePath(c.sprite));
        // Corners 0 and 2 lie opposite each other, so their difference is the drawn width and
        // height, (48, 40) for korean.
        const glm::vec2 drawn = overlay.quads()[0][2].position - overlay.quads()[0][0].position;
        EXPECT_EQ(drawn, c.size);
    }
}

TEST_F(ImageLocalizeTest, AnImageKeepingItsAspectKeepsItsRect) {
    auto& target = image("Title", canvas(), {100, 100});
    target.preserveAspect = true;
    localized(target);
    setLanguage("korean");
    EXPECT_EQ(target.texture, game::SpriteProvider::spritePath("title-ko"));
    EXPECT_EQ(target.rectTransform()->sizeDelta, glm::vec2(100, 100));
}

TEST_F(ImageLocalizeTest, ANamedTargetElsewhereIsTheOneChanged) {
    auto& root = canvas();
    auto& own = image("Own", root, {10, 10});
    auto& other = image("Other", root, {10, 10});
    auto& l = own.gameObject().AddComponent<game::VelaImageLocalize>();
    l.sprLocal = {{"korean", "title-ko"}};
    l.targetImage = &other;
    setLanguage("korean");
    EXPECT_EQ(other.texture, game::SpriteProvider::spritePath("title-ko"));
    // The component's own object has an image too, and it must stay without a texture when another
    // target is named.
    EXPECT_TRUE(own.texture.empty());
}

TEST_F(ImageLocalizeTest, NamesTheProviderDoesNotKnowAreTextureNames) {
    auto& target = image("Title", canvas(), {10, 10});
    auto& l = target.gameObject().AddComponent<game::VelaImageLocalize>();
    l.sprLocal = {{"english", "builtin/checker"}, {"korean", "title-ko"}};
    setLanguage("german");
    EXPECT_EQ(target.texture, "builtin/checker");
    const auto checker = eng::Texture::get("builtin/checker");
    EXPECT_EQ(target.rectTransform()->sizeDelta, glm::vec2(checker->width(), checker->height()));

    // Without a provider a sprite name is taken as it stands, and cannot be loaded: logged once.
    eng::Destroy(*game::SpriteProvider::Instance());
    // The frame lets the destruction take effect, so no provider is there when the language
    // changes.
    frame();
    setLanguage("korean");
    EXPECT_EQ(target.texture, "title-ko");
    frame();
    EXPECT_TRUE(log.saw("title-ko"));
}

TEST_F(ImageLocalizeTest, DisabledItIsNotToldAndCatchesUpWhenEnabled) {
    auto& target = image("Title", canvas(), {10, 10});
    auto& l = localized(target);
    l.setEnabled(false);
    setLanguage("korean");
    EXPECT_EQ(target.texture, game::SpriteProvider::spritePath("title-en"));
    // Korean was set while the component was off, so enabling has to apply the current language
    // instead of waiting for the next change.
    l.setEnabled(true);
    EXPECT_EQ(target.texture, game::SpriteProvider::spritePath("title-ko"));
}

TEST_F(ImageLocalizeTest, NoEntriesOrNoImageChangeNothing) {
    auto& target = image("Title", canvas(), {10, 10});
    target.gameObject().AddComponent<game::VelaImageLocalize>();
    setLanguage("korean");
    EXPECT_TRUE(target.texture.empty());
    EXPECT_EQ(target.rectTransform()->sizeDelta, glm::vec2(10, 10));

    auto& bare = rect("Bare", canvas(), {10, 10}).gameObject().AddComponent<game::VelaImageLocalize>();
    bare.sprLocal = {{"korean", "title-ko"}};
    // The message comes from adding the component: no language change or update follows before it
    // is looked for.
    EXPECT_TRUE(log.saw("VelaImageLocalize has no image"));
}

}  // namespace
