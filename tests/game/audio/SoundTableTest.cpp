/*
 * Loads the sound table from JSON and checks its rows, its error messages and the lookups made in
 * it. The shipped table must give a playable clip for every row. Faulty tables are written one
 * after another into a temporary folder, and the text of the SoundTableError must name the row and
 * the fault. The remaining tests use the fixture's live AudioProvider to find rows by name or
 * object kind and to put one on an AudioSource.
 */
#include "game/audio/SoundTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameAudioFixture.h"
#include "engine/base/Paths.h"
#include "support/TempDir.h"

namespace audio_test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(SoundTable, EveryShippedRowHasAPlayableClip) {
    auto rows = game::LoadSoundTable(eng::paths::dataDir() / "sounds.json", game::SoundsDir());
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        ASSERT_TRUE(row.clip) << row.name;
        EXPECT_GT(row.clip->length(), 0.05f) << row.name;
    }
}

class BrokenTable : public ::testing::Test {
protected:
    BrokenTable() {
        // A good clip and a broken one lie side by side, so a table can be at fault in one respect
        // while the rest of its row is in order.
        fs::copy_file(game::SoundsDir() / "pop.wav", dir / "pop.wav", fs::copy_options::overwrite_existing);
        // Carries the RIFF and WAVE marks with no sound after them, so the file is found but
        // cannot be read as a clip.
        std::ofstream(dir / "broken.wav") << "RIFF....WAVE";
    }
    // Gives the loader's message for this table, or an empty string if it is accepted. An accepted
    // faulty table therefore fails the search for its expected words. Other kinds of exception are
    // not caught and fail the test.
    std::string errorOf(const std::string& json) {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the loader opens it.
        std::ofstream(dir / "sounds.json") << json;
        try {
            game::LoadSoundTable(dir / "sounds.json", dir);
        } catch (const game::SoundTableError& e) {
            return e.what();
        }
        return "";
    }
    // Each test runs as its own process, possibly at the same time: a folder of its own.
    testing_store::TempDir temp;
    // Refers into temp, so temp has to stay declared above it: members are built in the order of
    // their declaration.
    const fs::path& dir = temp.path();
};

TEST_F(BrokenTable, EachFaultIsNamed) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Each entry holds a part of the message, not all of it. Rows count from 0 and carry their
    // name in brackets once it is known, so the fault in the second row, after a good first one,
    // reads "row 1 (b)".
    const Case cases[] = {
        {"[", "not valid JSON"},
        {R"({"name": "pop"})", "must be a list"},
        {R"([{"clip": "pop.wav"}])", "row 0: 'name'"},
        {R"([{"name": "pop"}])", "row 0 (pop): 'clip'"},
        {R"([{"name": "a", "clip": "pop.wav"}, {"name": "b", "clip": "pop.wav", "volume": 2}])",
         "row 1 (b): 'volume' out of range"},
        {R"([{"name": "a", "clip": "pop.wav", "pitch": "high"}])", "'pitch' is not a number"},
        {R"([{"name": "a", "clip": "pop.wav", "oType": 7}])", "'oType' 7 is no object kind"},
        // 2^32 + 20: not the title menu's 20 cut down to an int.
        {R"([{"name": "a", "clip": "pop.wav", "oType": 4294967316}])",
         "'oType' 4294967316 is no object kind"},
        {R"([{"name": "a", "clip": "none.wav"}])", "none.wav"},
        {R"([{"name": "a", "clip": "broken.wav"}])", "broken.wav"},
    };
    for (const Case& c : cases)
        EXPECT_NE(errorOf(c.json).find(c.says), std::string::npos) << c.json << " -> " << errorOf(c.json);
}

TEST_F(BrokenTable, ClipsOutsideTheSoundsFolderAreRefused) {
    // The real pop.wav by a way round and by its full path, and the folder itself.
    const std::string absolute = (dir / "pop.wav").string();
    for (const std::string& clip : {"../sound_table_test/pop.wav"s, absolute, "./"s})
        EXPECT_NE(errorOf(R"([{"name": "a", "clip": ")" + clip + R"("}])").find("row 0 (a): 'clip' " + clip),
                  std::string::npos)
            << clip;
    // A leading "./" still ends inside the folder, so it is where the path leads that counts and
    // not that it has a folder part.
    EXPECT_EQ(errorOf(R"([{"name": "a", "clip": "./pop.wav"}])"), "");
}

TEST_F(GameAudio, LooksUpByNameAndKindFirstRowFirst) {
    auto pop = provider->GetAudioClip("pop");
    // A second row named "pop", with another kind and clip. The name must still find the first
    // row, while the kind map, which the shipped table must not claim earlier with another pitch,
    // finds this one.
    provider->audioData.push_back(
        {"pop", game::VelaObjectType::map, provider->GetAudioClip("coin"), 2, 0.5f, 10, 10});
    EXPECT_EQ(provider->GetAudioClip("pop"), pop);
    EXPECT_EQ(provider->GetAudioData(game::VelaObjectType::titleMenu)->name, "pop");
    EXPECT_EQ(provider->GetAudioData(game::VelaObjectType::map)->pitch, 2);
    EXPECT_EQ(provider->GetAudioData("nothing"), nullptr);
    EXPECT_EQ(provider->GetAudioClip(game::VelaObjectType::timer), nullptr);
}

TEST_F(GameAudio, PlayAudioSourceTakesTheRowOrLeavesTheSource) {
    auto& o = eng::GameObject::Create("Speaker");
    auto& source = o.AddComponent<eng::AudioSource>();
    source.setVolume(0.3f);
    // An unknown name must return false before anything on the source is touched, its volume
    // included.
    EXPECT_FALSE(provider->PlayAudioSource(source, "nothing"));
    EXPECT_FALSE(source.clip());
    EXPECT_FLOAT_EQ(source.volume(), 0.3f);

    EXPECT_TRUE(provider->PlayAudioSource(source, game::VelaObjectType::mainBG));
    EXPECT_EQ(source.clip(), provider->GetAudioClip("bgm"));
    EXPECT_FLOAT_EQ(source.volume(), provider->GetAudioData("bgm")->volume);
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace audio_test
