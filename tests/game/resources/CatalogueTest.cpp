// The catalogue merged from the providers of several scenes, loads and preloads by name over
// the real data folder, and the kinds of resources the cache reads.

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ResourcesTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "game/resources/VelaResourceObject.h"
#include "support/TempDir.h"

namespace {

using game::VelaResourceProvider;
using game::VelaResources;
using game::VelaResourceType;

// A provider as a scene file writes it: entries are [name, assetPath, path, type, tag, isTemporary].
eng::GameObject& provider(const std::string& name, bool primary, const nlohmann::json& entries) {
    // The braces follow nlohmann's rule: a list made up of pairs that start with a string becomes
    // an object, any other list an array. So "components" is an array of one object, and the
    // six-value entries stay arrays read by position.
    nlohmann::json file = {
        {"name", name},
        {"components",
         {{{"type", "VelaResourceProvider"}, {"fields", {{"isPrimary", primary}, {"resourcesList", entries}}}}}}};
    return eng::Template::fromJson(file, name).Instantiate();
}

class Catalogue : public resources_test::RealDataTest {
protected:
    Catalogue() {
        // The entries are spread over two tags, "field" and "ui", so that preloading or dropping
        // one group can be seen to leave the other alone.
        startScene = &provider("Start Providers", true,
                               {{"hitPtc", "data/templates/shooting/hitPtc.json", "templates/shooting/hitPtc", 0, "field", false},
                                {"bow", "data/templates/items/bw01.json", "templates/items/bw01", 0, "ui", false},
                                {"bowString", "data/materials/bs01.json", "materials/bs01", 3, "field", false},
                                {"bowIcon", "data/sprites/item-bw01.png", "sprites/item-bw01", 1, "field", false},
                                {"shot", "shot.wav", "sounds/shot", 4, "field", false},
                                {"quiver", "data/templates/items/qv01.json", "templates/items/qv01", 0, "ui", true}});
        // This provider repeats "hitPtc" with another path, to show which entry wins, adds a new
        // name, and lists "gone", whose template file does not exist.
        fieldScene = &provider("Field Providers", false,
                               {{"hitPtc", "", "templates/shooting/hitPtc2", 0, "field", false},
                                {"arrow", "", "templates/items/aw01", 0, "field", false},
                                {"gone", "", "templates/shooting/none", 0, "field", false}});
        // The frame lets both providers merge their entries and the second one withdraw before a
        // test looks at the catalogue.
        frames(1);
    }
    eng::GameObject* startScene = nullptr;
    eng::GameObject* fieldScene = nullptr;
};

TEST_F(Catalogue, LaterProvidersOnlyExtendItAndTheFirstEntryOfANameWins) {
    std::vector<std::string> names;
    for (const auto& entry : VelaResourceProvider::preparedList())
        names.push_back(entry.name);
    // The order is that of arrival: the first provider's six, then the two new names of the
    // second. The repeated "hitPtc" adds no second line.
    EXPECT_EQ(names, (std::vector<std::string>{"hitPtc", "bow", "bowString", "bowIcon", "shot", "quiver",
                                               "arrow", "gone"}));
    // The path of the first provider, not the "hitPtc2" of the second.
    EXPECT_EQ(VelaResourceProvider::preparedDict().at("hitPtc").path, "templates/shooting/hitPtc");

    ASSERT_NE(VelaResourceProvider::Instance(), nullptr);
    EXPECT_EQ(&VelaResourceProvider::Instance()->gameObject(), startScene);
    EXPECT_EQ(fieldScene->GetComponent<VelaResourceProvider>(), nullptr) << "it gave way once its entries were in";

    // A second primary, in a later scene, does not take over either.
    provider("Another Start", true, {{"extra", "", "templates/items/ch01", 0, "", false}});
    frames(1);
    // Being primary does not replace an instance that is already there; the newcomer's entries are
    // merged all the same.
    EXPECT_EQ(&VelaResourceProvider::Instance()->gameObject(), startScene);
    EXPECT_NE(VelaResourceProvider::Find("extra"), nullptr);
}

TEST_F(Catalogue, APreloadReadsItsGroupAndTheGroupIsDroppedAtOnce) {
    // Six entries carry the tag. The sound and the missing file are not counted, which leaves
    // four.
    EXPECT_EQ(VelaResourceProvider::PreloadResources("field"), 4)
        << "hitPtc, bowString, bowIcon and arrow; a sound entry gives nothing, a missing file is none";
    // The missing template is in this list too: a failed read is remembered as well, so being
    // cached does not mean that there is something to use.
    for (const char* path : {"templates/shooting/hitPtc", "materials/bs01", "sprites/item-bw01",
                             "templates/items/aw01", "templates/shooting/none"})
        EXPECT_TRUE(VelaResources::IsCached(path)) << path;
    EXPECT_FALSE(VelaResources::IsCached("sounds/shot"));
    EXPECT_FALSE(VelaResources::IsCached("templates/items/bw01")) << "another group";
    EXPECT_EQ(VelaResourceProvider::PreloadResources(""), 0);

    // Loaded by name and tagged "ui", so it has to survive the dropping of the "field" group
    // below.
    auto bow = VelaResourceProvider::Load("bow");
    ASSERT_NE(bow, nullptr);
    EXPECT_NE(bow->templ, nullptr);
    VelaResourceProvider::UnloadTagSet("field");
    EXPECT_FALSE(VelaResources::IsCached("templates/shooting/hitPtc"));
    EXPECT_FALSE(VelaResources::IsCached("materials/bs01"));
    EXPECT_TRUE(VelaResources::IsCached("templates/items/bw01"));

    // Unload takes the catalogue name, while the cache is asked by path.
    VelaResourceProvider::Unload("bow");
    EXPECT_FALSE(VelaResources::IsCached("templates/items/bw01"));
    // The caller still gets the resource; it is just not entered in the cache.
    EXPECT_NE(VelaResourceProvider::Load("quiver"), nullptr);
    EXPECT_FALSE(VelaResources::IsCached("templates/items/qv01")) << "a temporary entry is not kept";
}

TEST_F(Catalogue, ANameItLacksIsALoggedErrorAndNothingElse) {
    // Building the fixture may have logged lines of its own, and the count below has to be exact.
    log.lines.clear();
    EXPECT_EQ(VelaResourceProvider::Load("nope"), nullptr);
    EXPECT_EQ(VelaResourceProvider::InstanceTemplate("nope"), nullptr);
    VelaResourceProvider::Unload("nope");
    // One line for each of the three calls: none of them stays silent and none reports twice.
    ASSERT_EQ(log.lines.size(), 3u);
    for (const auto& line : log.lines)
        EXPECT_NE(line.find("\"nope\" is not in the catalogue"), std::string::npos) << line;

    log.lines.clear();
    EXPECT_EQ(VelaResourceProvider::InstanceTemplate("bowString"), nullptr);
    // The entry exists but is a material, so the failure lies in its kind, not its name. The last
    // line is checked because loading may log others before it.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("\"bowString\" is not a template"), std::string::npos);
    // The name is in the catalogue but its file is missing, which also ends in null.
    EXPECT_EQ(VelaResourceProvider::InstanceTemplate("gone"), nullptr);
}

TEST_F(Catalogue, TemplatesAreMadeUnderTheirParentAtTheirPlace) {
    eng::GameObject& anchor = eng::GameObject::Create("Anchor");
    anchor.setTag("GameAnchor");
    anchor.transform().setPosition({0, 0, 30});
    game::InstanceOptions options;
    // The parent is found by its tag in the scene, so the anchor must exist before the call.
    options.parentTag = "GameAnchor";
    options.position = glm::vec3(1, 2, 0);
    eng::GameObject* made = VelaResourceProvider::InstanceTemplate("arrow", options);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().parent(), &anchor.transform());
    // The position given is relative to the parent: (1, 2, 0) under an anchor at z 30 ends at (1,
    // 2, 30) in the world.
    EXPECT_EQ(made->transform().position(), glm::vec3(1, 2, 30));
    EXPECT_EQ(made->name(), VelaResourceProvider::Load("arrow")->templ->name() + "(clone)");
}

// These tests ask the cache by path and kind, without a catalogue of names in between.
class Kinds : public resources_test::RealDataTest {};

TEST_F(Kinds, EachKindIsReadAsWhatItIs) {
    auto icon = VelaResources::Load("sprites/item-bw01", VelaResourceType::Image);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->sprite, nullptr);
    // The sprite is named after the last part of its path.
    EXPECT_EQ(icon->sprite->name, "item-bw01");
    ASSERT_NE(icon->sprite->texture, nullptr) << "the stand-in picture";
    EXPECT_EQ(icon->sprite->texture->width(), 128);

    auto lightmap = VelaResources::Load("lightmaps/bg01", VelaResourceType::Texture);
    ASSERT_NE(lightmap, nullptr);
    EXPECT_NE(lightmap->texture, nullptr);

    auto material = VelaResources::Load("materials/bs01", VelaResourceType::Material);
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material->material, nullptr);

    // Each failure below must return null and also name the path in the log, so earlier lines are
    // cleared first.
    log.lines.clear();
    EXPECT_EQ(VelaResources::Load("sprites/no-such-icon", VelaResourceType::Image), nullptr);
    EXPECT_EQ(VelaResources::Load("materials/none", VelaResourceType::Material), nullptr);
    // A number cast to a kind the loader does not handle must be refused like a missing file.
    EXPECT_EQ(VelaResources::Load("templates/x", static_cast<VelaResourceType>(9)), nullptr);
    for (const char* said : {"no image \"sprites/no-such-icon\"", "no material \"materials/none\"",
                             "no resource \"templates/x\""})
        EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                                [&](const std::string& line) { return line.find(said) != std::string::npos; }))
            << said;
}

TEST_F(Kinds, SoundClipsAreWaveFiles) {
    testing_store::TempDir dir;
    // An ofstream does not create folders, so without this both writes below would fail silently.
    std::filesystem::create_directories(dir / "sounds");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before it is loaded. 800 samples at 8000 per second on one channel last 0.1 s.
    std::ofstream(dir / "sounds/beep.wav", std::ios::binary)
        << eng::AudioClip("beep", 8000, 1, std::vector<std::int16_t>(800, 1000)).ToWav();
    std::ofstream(dir / "sounds/noise.wav", std::ios::binary) << "not a wave";
    eng::Resources folder{dir.path()};
    // From here the cache reads from the temporary folder instead of the real data folder.
    VelaResources::UseResources(&folder);

    // The entry loads itself by its path, which has no extension, and the argument is the tag its
    // cache entry is filed under.
    auto beep = game::VelaResourceObject{VelaResourceType::SoundClip, "beep.wav", "sounds/beep"}.Load("sfx");
    ASSERT_NE(beep, nullptr);
    ASSERT_NE(beep->clip, nullptr);
    EXPECT_EQ(beep->clip->name(), "beep");
    EXPECT_FLOAT_EQ(beep->clip->length(), 0.1f);
    // The file exists, so null here comes from its contents and not from a missing path.
    EXPECT_EQ(VelaResources::Load("sounds/noise", VelaResourceType::SoundClip), nullptr);
    // Dropping the tag given at loading must take the clip out of the cache.
    VelaResources::UnloadTagSet("sfx");
    EXPECT_FALSE(VelaResources::IsCached("sounds/beep"));
}

TEST_F(Kinds, SpriteReferencesNameTheImageByItsEditorPath) {
    struct Case {
        std::string assetPath;
        std::optional<std::string> path;
    };
    // A leading "data/" and the extension are removed where present, and a path lacking either is
    // left as it is there. An empty path gives no value at all rather than an empty string.
    for (const Case& c : std::vector<Case>{{"data/sprites/item-bw01.png", "sprites/item-bw01"},
                                           {"sprites/goldBig.png", "sprites/goldBig"},
                                           {"data/ui/coins/gold", "ui/coins/gold"},
                                           {"", std::nullopt}})
        EXPECT_EQ(game::SSprite{c.assetPath}.Path(), c.path) << c.assetPath;

    game::SSpritedNameVal coins;
    coins.spriteAssetPath = "data/sprites/item-bw01.png";
    coins.spriteName = "bow";
    coins.val = 250;
    // The copy takes over the image path and the name; the amount in val is left behind.
    game::SSpritedName copy = coins.GetSSpritedName();
    EXPECT_EQ(copy.spriteAssetPath, coins.spriteAssetPath);
    EXPECT_EQ(copy.spriteName, "bow");

    game::SpritePtr sprite = copy.GetSprite();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture, nullptr);
    // The sprite is named after its image file, so the reference's own label "bow" does not show
    // up here.
    EXPECT_EQ(sprite->name, "item-bw01");
    EXPECT_FALSE(VelaResources::IsCached("sprites/item-bw01")) << "read without caching";
    // An empty reference and one to a missing image both give null, so callers have to check
    // before using the sprite.
    EXPECT_EQ(game::SSprite{}.GetSprite(), nullptr);
    EXPECT_EQ(game::SSprite{"data/sprites/none.png"}.GetSprite(), nullptr);
}

}  // namespace
