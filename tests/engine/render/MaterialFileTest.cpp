// Named materials from files, and renderers that start from one.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "RenderTestSupport.h"
#include "engine/base/Errors.h"
#include "engine/render/MaterialFile.h"
#include "engine/scene/Template.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using render_test::RenderTest;

// Material files are written into a temporary folder, loaded by name without their .json ending,
// and checked for their fields, for sharing and for the wording of faults. The resources are
// rooted in that folder, so these tests don't touch the real data; only the last test, which
// builds renderers from templates, reads it. The folder is declared before the resources because
// they need its path when constructed, and it is destroyed after them.
class MaterialFileTest : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& text) {
        fs::path file = dir / ("root/" + name);
        // An output stream does not create folders, so without this a name such as
        // "materials/gold" would write nothing.
        fs::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a test loads it.
        std::ofstream(file) << text;
    }
    testing_store::TempDir dir;
    eng::Resources res{dir / "root"};
};

TEST_F(MaterialFileTest, AFileSetsEveryFieldAndIsSharedByName) {
    // Glossiness is out of range on purpose, to show that it is clamped rather than refused.
    write("materials/gold.json",
          R"({"shader": "Unlit", "color": [1, 0.8, 0.2, 1], "mainTexture": "builtin/wood",
        "mainTextureOffset": [0.5, 0], "mainTextureScale": [1, 4], "glossiness": 2,
        "emissionColor": [0.2, 0.1, 0, 1], "transparent": true})");
    auto m = eng::loadMaterial("materials/gold", res);
    EXPECT_EQ(m->shader, eng::ShaderKind::Unlit);
    EXPECT_EQ(m->color, glm::vec4(1, 0.8f, 0.2f, 1));
    ASSERT_TRUE(m->mainTexture);
    EXPECT_EQ(m->mainTexture->name(), "builtin/wood");
    EXPECT_EQ(m->mainTextureOffset, glm::vec2(0.5f, 0));
    EXPECT_EQ(m->mainTextureScale, glm::vec2(1, 4));
    EXPECT_EQ(m->glossiness, 1) << "kept to 0..1 as the renderer's field is";
    EXPECT_EQ(m->emissionColor, glm::vec4(0.2f, 0.1f, 0, 1));
    EXPECT_TRUE(m->transparent);
    // Pointers are compared: both spellings of the path must lead to the one loaded material, not
    // to an equal copy.
    EXPECT_EQ(eng::loadMaterial("materials/./gold", res), m);

    write("materials/plain.json", "{}");
    EXPECT_EQ(eng::loadMaterial("materials/plain", res)->color, glm::vec4(1))
        << "every field may be left out";
}

TEST_F(MaterialFileTest, AStandInTextureResolvesByItsName) {
    // No such file is written, so the material can only get its texture from this maker.
    res.provide<eng::Texture>("textures/sky.png", [] {
        return eng::Texture("textures/sky.png", eng::Image(4, 4, {0, 0, 1, 1}));
    });
    write("materials/sky.json", R"({"mainTexture": "textures/sky.png"})");
    auto m = eng::loadMaterial("materials/sky", res);
    ASSERT_TRUE(m->mainTexture);
    EXPECT_EQ(m->mainTexture->image().pixel(3, 3), glm::vec4(0, 0, 1, 1));
    // Asking for the texture directly gives the same object that the material holds.
    EXPECT_EQ(eng::Texture::get("textures/sky.png", res), m->mainTexture);
}

TEST_F(MaterialFileTest, FaultsNameTheFileAndTheField) {
    // Each pair is the file's text and the part of the message it must produce. A bool is not
    // taken as a number, nor the number 1 as a bool.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"colour": [1, 1, 1, 1]})", "materials/bad.json: colour: unknown key"},
        {R"({"color": "red"})", "materials/bad.json: color:"},
        {R"({"shader": "Glass"})", "materials/bad.json: shader: shader \"Glass\" does not exist"},
        {R"({"glossiness": true})", "materials/bad.json: glossiness:"},
        {R"({"mainTexture": "textures/none.png"})",
         "materials/bad.json: mainTexture: texture textures/none.png"},
        {R"({"transparent": 1})", "materials/bad.json: transparent:"},
        {"[1, 2]", "materials/bad.json: a material is one object"},
        {"{ nope", "materials/bad.json: not valid JSON"},
    };
    for (const auto& [text, expected] : cases) {
        write("materials/bad.json", text);
        // Every case reuses one file name, so whatever is held under it is dropped first and the
        // new text is really read.
        res.unloadAll();
        try {
            eng::loadMaterial("materials/bad", res);
            ADD_FAILURE() << text << " was taken";
        } catch (const eng::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos)
                << text << " gave " << e.what();
        }
    }
    EXPECT_THROW(eng::loadMaterial("materials/missing", res), eng::DataError);
}

// The renderer's fields win over its named material whichever the file writes first; the
// names come from the real data folder.
TEST_F(RenderTest, ARendererStartsFromItsNamedMaterialAndItsOwnFieldsOverride) {
    // Serves as the expected values below, so the test does not depend on the numbers in the data
    // file.
    auto shared = eng::loadMaterial("materials/bs04");
    // "Own" writes its colour before the material and its transparency after it, which covers both
    // orders.
    auto templ = eng::Template::fromJson(nlohmann::json::parse(R"({"name": "Strings", "children": [
        {"name": "Plain", "components": [{"type": "MeshRenderer", "fields": {"material": "materials/bs04"}}]},
        {"name": "Own", "components": [{"type": "MeshRenderer",
            "fields": {"color": [0, 1, 0, 1], "material": "materials/bs04", "transparent": true}}]}]})"),
                                         "strings");
    auto& made = templ.Instantiate();
    const auto& plain =
        made.transform().GetChild(0).gameObject().GetComponent<eng::MeshRenderer>()->material();
    EXPECT_EQ(plain.color, shared->color);
    EXPECT_EQ(plain.glossiness, shared->glossiness);
    EXPECT_EQ(plain.emissionColor, shared->emissionColor);
    auto* own = made.transform().GetChild(1).gameObject().GetComponent<eng::MeshRenderer>();
    EXPECT_EQ(own->materialName(), "materials/bs04");
    EXPECT_EQ(own->material().color, glm::vec4(0, 1, 0, 1)) << "written before the material, still wins";
    EXPECT_TRUE(own->material().transparent);
    // A field that "Own" does not write still comes from the named material.
    EXPECT_EQ(own->material().glossiness, shared->glossiness);

    // Changing the material at run time replaces what was inherited, such as the texture, but not
    // what was set on the renderer itself.
    own->setMaterialName("materials/gl02");
    EXPECT_EQ(own->material().color, glm::vec4(0, 1, 0, 1)) << "a new shared material keeps the own fields";
    EXPECT_EQ(own->material().mainTexture, eng::loadMaterial("materials/gl02")->mainTexture);

    auto bad = eng::Template::fromJson(
        nlohmann::json::parse(
            R"({"name": "Bad", "components": [{"type": "MeshRenderer", "fields": {"material": "materials/none"}}]})"),
        "bad");
    // The unknown material passes fromJson, which runs outside this check, and is only reported
    // when the object is made.
    EXPECT_THROW(bad.Instantiate(), eng::DataError);
}

}  // namespace
