// Real files win over stand-ins, and a faulty art sheet is reported with file, record and field.

#include <fstream>

#include "ArtTestSupport.h"
#include "engine/base/Errors.h"
#include "engine/scene/Template.h"
#include "support/TempDir.h"
#include "game/art/ArtSheet.h"
#include "game/art/AssetPaths.h"
#include "game/content/ContentAssets.h"

namespace {

namespace fs = std::filesystem;
using art_test::content;

// Gives each test its own copy of the art sheets in a temporary folder, so it can add, break or
// delete files without touching the real data. A test writes the files it needs, if any, runs
// installStandInArt on the folder, then loads assets from it. Faults in a sheet's structure stop
// the install itself, while a value out of range surfaces only when the picture using it is
// loaded.
class ArtFolder : public art_test::ArtTest {
protected:
    // Copies art/ alone, so templates, sprites and materials are absent unless a test writes them.
    // The copy is flat: copy_file throws on a subdirectory.
    ArtFolder() {
        fs::create_directories(dir / "root/art");
        for (const auto& f : fs::directory_iterator(eng::paths::dataDir() / "art"))
            fs::copy_file(f.path(), dir / "root/art" / f.path().filename());
    }
    // Replaces a file that is already there. Binary mode keeps PNG bytes unchanged, and the
    // temporary stream closes at the end of its statement, so the file is complete before anything
    // reads it.
    void write(const std::string& name, const std::string& bytes) {
        fs::path file = dir / ("root/" + name);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Must stay above the Resources member, whose initialiser uses this path; members are built in
    // declaration order.
    testing_store::TempDir dir;
    eng::Resources folder{dir / "root"};
};

// Only bw01 gets real files, so bw02 is the control: its template carries its own id as name, and
// its sprite is 128 wide, not 8.
TEST_F(ArtFolder, ARealFileTakesThePlaceOfItsStandIn) {
    write("templates/items/bw01.json", R"({"name": "Carved Bow"})");
    auto png = eng::Image(8, 8, {1, 0, 0, 1}).encodePng();
    ASSERT_TRUE(png);
    write("sprites/item-bw01.png", std::string(png.value().begin(), png.value().end()));
    game::installStandInArt(folder, content());

    EXPECT_EQ(eng::Template::load(game::TemplatePath("items/bw01"), folder)->name(), "Carved Bow");
    EXPECT_EQ(eng::Texture::get(game::SpritePath("item-bw01"), folder)->width(), 8);
    EXPECT_EQ(eng::Template::load(game::TemplatePath("items/bw02"), folder)->name(), "bw02")
        << "the rest stand in";
    EXPECT_EQ(eng::Texture::get(game::SpritePath("item-bw02"), folder)->width(), 128);
}

TEST_F(ArtFolder, AMissingMaterialLeavesItsIconToTheSheetAndItsAssetMissing) {
    game::installStandInArt(folder, content());  // this folder has no materials/
    EXPECT_TRUE(eng::Texture::get(game::SpritePath("item-gl01"), folder));
    EXPECT_TRUE(log.saw("materials/gl01.json"));
    const game::AssetReference glove{game::AssetKind::Material, "materials/gl01", "items.json", "gl01",
                                     "resItemMaterial"};
    EXPECT_FALSE(game::AssetAvailable(folder, glove));
}

TEST_F(ArtFolder, AFaultySheetIsADataErrorNamingFileRecordAndField) {
    // Each sheet has one fault: a misspelt field, a value of the wrong type, a look that is no
    // object, an extra top-level key, a root that is an array.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"defaults": {"color": [1, 1, 1]}, "looks": {"Range": {"colour": [1, 0, 0]}}})",
         "art/options.json: Range: colour: no such field"},
        {R"({"defaults": {"color": [1, 1, 1]}, "looks": {"Range": {"color": "red"}}})",
         "art/options.json: Range: color: expected a value like"},
        {R"({"defaults": {"color": [1, 1, 1]}, "looks": {"Range": 3}})",
         "art/options.json: Range: a look is written"},
        {R"({"defaults": {}, "looks": {}, "extra": 1})", "art/options.json: unknown key \"extra\""},
        {R"([])", "art/options.json: the sheet is one object"},
    };
    for (const auto& [text, expected] : cases) {
        write("art/options.json", text);
        // Drops what the folder has loaded, so a sheet from the previous case cannot stand in for
        // the one just written.
        folder.unloadAll();
        try {
            game::installStandInArt(folder, content());
            // Unlike FAIL, this does not return, so the remaining cases still run.
            ADD_FAILURE() << text << " was taken";
        } catch (const eng::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos)
                << text << " gave " << e.what();
        }
    }
    // A sheet that is absent altogether is an error too, not an empty set of looks.
    fs::remove(dir / "root/art/options.json");
    folder.unloadAll();
    EXPECT_THROW(game::installStandInArt(folder, content()), eng::DataError);
}

TEST_F(ArtFolder, AValueOutOfItsRangeIsReportedWhenTheStandInIsMade) {
    write("art/rivals.json",
          R"({"defaults": {"skinColor": [1, 1, 1], "hairColor": [0, 0, 0], "hairStyle": "short",
        "beard": false, "eyeColor": [0, 0, 0], "shirtColor": [1, 1, 1], "backColor": [1, 1, 1]},
        "looks": {"rv01": {"hairStyle": "mohawk"}, "rv02": {"skinColor": [2, 1, 1]}}})");
    // Must not throw: both bad values have the right JSON type, and only their content is wrong.
    game::installStandInArt(folder, content());
    EXPECT_THROW(eng::Texture::get(game::SpritePath("rival-rv01"), folder), eng::DataError);
    EXPECT_TRUE(log.saw("art/rivals.json: rv01: hairStyle: \"mohawk\" is none of"));
    EXPECT_THROW(eng::Texture::get(game::SpritePath("rival-rv02"), folder), eng::DataError);
    EXPECT_TRUE(log.saw("art/rivals.json: rv02: skinColor: colour channels are 0 to 1"));
    // rv03 has no look of its own, so it is made from the defaults alone, and the two failures
    // before it do not spoil it.
    EXPECT_TRUE(eng::Texture::get(game::SpritePath("rival-rv03"), folder)) << "the others are made";
}

}  // namespace
