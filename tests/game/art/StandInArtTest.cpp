// Every asset the content names can be had, and the stand-ins are real, drawable and stable.

#include <set>

#include <glm/geometric.hpp>

#include "ArtTestSupport.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/art/AssetPaths.h"
#include "game/art/UiIconArt.h"
#include "game/art/UiSpriteArt.h"
#include "game/content/ContentAssets.h"

namespace {

using art_test::ArtTest;
using art_test::content;
using game::AssetKind;
using game::AssetReference;

// Goes into SCOPED_TRACE, so that a failure inside a loop over the assets tells which file, record
// and field named the asset.
std::string describe(const AssetReference& a) {
    return std::string(game::AssetKindName(a.kind)) + " " + a.name + " (" + a.file + ": " + a.record + ": " +
           a.field + ")";
}

TEST_F(ArtTest, EveryAssetTheContentNamesResolvesByItsName) {
    // Collects the kinds that were really met. Without it the loop would also pass on an empty
    // list, or on one from which a whole kind had dropped out.
    std::set<AssetKind> kinds;
    for (const AssetReference& a : game::ListAssets(content())) {
        if (a.kind == AssetKind::Font) continue;  // the text renderer's
        SCOPED_TRACE(describe(a));
        kinds.insert(a.kind);
        EXPECT_TRUE(game::AssetAvailable(res, a));
        switch (a.kind) {
            case AssetKind::Template: {
                auto t = eng::Template::load(game::TemplatePath(a.name), res);
                // The expected name is the part after the last slash: "items/bw01" has it at index
                // 5, so substr(6) gives "bw01". With no slash, npos + 1 wraps round to 0 and the
                // whole name is kept.
                EXPECT_EQ(t->name(), a.name.substr(a.name.find_last_of('/') + 1));
                break;
            }
            case AssetKind::Material:
                EXPECT_TRUE(eng::loadMaterial(a.name, res)) << "a real file";
                // hasFile is asked as well, because loading alone would not tell a file on disk
                // from something provided in its place.
                EXPECT_TRUE(res.hasFile(game::MaterialPath(a.name)));
                break;
            case AssetKind::Texture:
            case AssetKind::Sprite: {
                auto t = eng::Texture::get(
                    a.kind == AssetKind::Texture ? game::TexturePath(a.name) : game::SpritePath(a.name), res);
                EXPECT_GE(t->width(), 64);
                EXPECT_EQ(t->width(), t->height());
                break;
            }
            // Not reached, since fonts are skipped at the top of the loop.
            case AssetKind::Font:
                break;
        }
    }
    // Fonts are skipped before the insert, so they are not among the four.
    EXPECT_EQ(kinds.size(), 4u) << "templates, materials, textures and sprites are all named";
}

// The screens' own icons are sprites too, each a picture on a clear ground.
TEST_F(ArtTest, TheScreensIconsArePicturesOnAClearGround) {
    for (const game::art::UiIcon& icon : game::art::uiIcons()) {
        SCOPED_TRACE(icon.name);
        auto t = eng::Texture::get(game::SpritePath(icon.name), res);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width(), 128);
        // The texture above shows that the icon can be had by its sprite name. The pixels are
        // counted on a fresh painting from the icon's own function.
        eng::Image image = icon.paint();
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += image.pixel(x, y).a > 0.9f ? 1 : 0;
        // 128 * 128 / 10 is 1638 in whole numbers, so at least 1639 nearly solid pixels are
        // needed, about a tenth of the picture.
        EXPECT_GT(opaque, 128 * 128 / 10) << "something is drawn";
        EXPECT_LT(image.pixel(0, 0).a, 0.01f) << "the corners stay clear";
    }
}

// The screens' frames are sprites carrying their slice border. What the border keeps is the
// rounded outline: the corner pixel is clear, the middle is solid, and every row of the
// stretched middle columns is one colour, so stretching shows no seam or smear.
TEST_F(ArtTest, TheScreensFramesAreSlicedSpritesWhoseMiddleStretchesCleanly) {
    std::set<std::string> names;
    for (const game::art::UiSprite& frame : game::art::uiSprites()) {
        SCOPED_TRACE(frame.name);
        names.insert(frame.name);
        auto t = eng::Texture::get(game::SpritePath(frame.name), res);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->border(), frame.border);
        const eng::Image& image = t->image();
        ASSERT_EQ(image.width(), game::art::kUiSpriteSize);
        const int n = image.width(), mid = n / 2;
        // The low bound leaves room for a see-through ground such as the veil. Frames with a
        // border must meet the stricter 0.99 further down.
        EXPECT_GT(image.pixel(mid, mid).a, 0.45f) << "the middle is drawn";
        // With no border there are no corners to keep and no middle columns to compare, so the
        // remaining checks do not apply.
        if (frame.border == glm::vec4(0)) continue;  // a ground, stretched whole
        EXPECT_LT(image.pixel(0, 0).a, 0.05f) << "rounded or cut corners";
        EXPECT_GT(image.pixel(mid, mid).a, 0.99f);
        // The border's x is the width kept at the left and its z the width kept at the right. If
        // both were 12 on a picture 64 wide, the stretched columns would be 12 to 51, as right is
        // exclusive.
        const int left = static_cast<int>(frame.border.x), right = n - static_cast<int>(frame.border.z);
        // If the two borders met or crossed, no column would be left and the loop below would pass
        // without looking at a pixel.
        ASSERT_LT(left, right);
        // Each pixel is compared with the first stretched one of its own row, in colour and alpha
        // together. Rows may differ from one another, so a shading from top to bottom is fine
        // while one from left to right is not. The ASSERT ends the test at the first bad pixel
        // instead of reporting thousands.
        for (int y = 0; y < n; ++y)
            for (int x = left; x < right; ++x)
                ASSERT_LT(glm::length(image.pixel(x, y) - image.pixel(left, y)), 0.02f) << x << ", " << y;
    }
    // These names are asked for one by one, which also keeps an empty list of frames from passing
    // the loop above unnoticed.
    for (const char* needed : {"ui-panel", "ui-button-primary", "ui-button-danger", "ui-veil", "ui-ribbon"})
        EXPECT_TRUE(names.count(needed)) << needed;
    // The veil lets the screen under it show through.
    EXPECT_LT(eng::Texture::get(game::SpritePath("ui-veil"), res)->image().pixel(32, 32).a, 0.9f);
}

// Each template wakes as a tree of drawn parts: every renderer has a mesh, and there are
// enough of them that it is a model, not a box.
TEST_F(ArtTest, EachStandInTemplateInstantiatesIntoALiveTreeOfMeshes) {
    for (const AssetReference& a : game::ListAssets(content())) {
        if (a.kind != AssetKind::Template) continue;
        SCOPED_TRACE(describe(a));
        eng::GameObject& made = eng::Template::load(game::TemplatePath(a.name), res)->Instantiate();
        const auto renderers = made.GetComponentsInChildren<eng::MeshRenderer>();
        EXPECT_GE(renderers.size(), 5u);
        // Colours are kept as text because glm vectors have no ordering for std::set to use. Alpha
        // is left out, so parts that differ in transparency alone count as one colour.
        std::set<std::string> colours;
        for (const eng::MeshRenderer* r : renderers) {
            EXPECT_TRUE(r->mesh()) << r->gameObject().name();
            EXPECT_TRUE(r->isActiveAndEnabled()) << r->gameObject().name();
            const glm::vec4 c = r->material().color;
            colours.insert(std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b));
        }
        EXPECT_GE(colours.size(), 3u) << "painted in its colours";
        // A frame is run after Destroy so that the engine is done with this tree before the next
        // template is made, and the models do not pile up over the loop.
        eng::Destroy(made);
        engine.tick(1.0f / 60);
    }
}

TEST_F(ArtTest, StandInsAreTheSameInEveryInstall) {
    // A second root over the same folder, with a cache of its own. Had both sides come from res,
    // the comparison could be between one cached object and itself and would prove nothing about
    // repeatable painting.
    eng::Resources other{eng::paths::dataDir()};
    game::installStandInArt(other, content());
    for (const AssetReference& a : game::ListAssets(content())) {
        SCOPED_TRACE(describe(a));
        if (a.kind == AssetKind::Sprite || a.kind == AssetKind::Texture) {
            const std::string path =
                a.kind == AssetKind::Sprite ? game::SpritePath(a.name) : game::TexturePath(a.name);
            // The whole pixel buffers are compared without tolerance, so a painter that drew on a
            // random seed or on the clock would fail here.
            EXPECT_EQ(eng::Texture::get(path, res)->image().pixels(),
                      eng::Texture::get(path, other)->image().pixels());
        } else if (a.kind == AssetKind::Template) {
            const auto& x = eng::Template::load(game::TemplatePath(a.name), res)->tree().objects;
            const auto& y = eng::Template::load(game::TemplatePath(a.name), other)->tree().objects;
            // Has to stop the test, not just report, because the loop below indexes y over the
            // range of x.
            ASSERT_EQ(x.size(), y.size());
            for (std::size_t i = 0; i < x.size(); ++i) {
                EXPECT_EQ(x[i].path, y[i].path);
                EXPECT_EQ(x[i].position, y[i].position);
                EXPECT_EQ(x[i].scale, y[i].scale);
                ASSERT_EQ(x[i].components.size(), y[i].components.size());
                for (std::size_t c = 0; c < x[i].components.size(); ++c)
                    for (std::size_t v = 0; v < x[i].components[c].values.size(); ++v)
                        EXPECT_EQ(x[i].components[c].values[v].value.toString(),
                                  y[i].components[c].values[v].value.toString());
            }
        }
    }
}

TEST_F(ArtTest, ItemsOfOneKindLookDifferent) {
    // Two arrows, two bows, two rivals: different pictures.
    auto icon = [&](const std::string& sprite) {
        return eng::Texture::get(game::SpritePath(sprite), res)->image().pixels();
    };
    // A painter that ignored its item's data would give equal buffers for a pair. One differing
    // pixel is enough to pass.
    EXPECT_NE(icon("item-aw01"), icon("item-aw07"));
    EXPECT_NE(icon("item-bw01"), icon("item-bw05"));
    EXPECT_NE(icon("item-bs01"), icon("item-bs04")) << "strings take their material's colour";
    EXPECT_NE(icon("rival-rv01"), icon("rival-rv02"));
    EXPECT_NE(icon("bg-bg01"), icon("bg-bg04"));
}

TEST_F(ArtTest, InstallingAgainProvidesTheSame) {
    // The fixture's constructor has already installed once, so the call below is the second
    // install into the same root. The count must stay as it was: the same names are provided
    // again, not added beside the first ones.
    const std::size_t first = res.standInCount();
    EXPECT_EQ(game::installStandInArt(res, content()), first);
    EXPECT_EQ(res.standInCount(), first);
    // Loading still has to work after the second install, so the count is not the only thing that
    // survives it.
    EXPECT_TRUE(eng::Template::load(game::TemplatePath("items/bw01"), res));
}

}  // namespace
