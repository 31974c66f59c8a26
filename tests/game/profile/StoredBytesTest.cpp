// The stored bytes must not change under the files already written: profiles and tables that
// earlier builds wrote (the fuzz seeds) write back byte for byte, and a whole profile of every
// season writes the bytes the Value writer makes of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/reflect/StreamShapes.h"
#include "game/profile/UserData.h"
#include "game/profile/VelaFileManager.h"
#include "support/RealContent.h"

namespace {

namespace fs = std::filesystem;

TEST(StoredBytes, StreamsOfEarlierBuildsWriteBackByteForByte) {
    game::VelaFileManager::RegisterStoredTypes();
    fs::path seeds = eng::paths::dataDir().parent_path() / "fuzz" / "corpus" / "object_stream";
    for (const char* name : {"profile_record", "bare_profile", "map_record", "table_record"}) {
        SCOPED_TRACE(name);
        eng::Bytes original = eng::files::readAll(seeds / name).value();
        EXPECT_EQ(eng::writeStream(eng::readStream(original)), original);
    }
}

TEST(StoredBytes, AWholeProfileWritesTheBytesOfTheValueWriter) {
    game::VelaFileManager::RegisterStoredTypes();
    game::UserData user;
    user.recordData.GrowSeasonLists(testsupport::realContent().huntingMissionCountRatioPerLevel);
    ASSERT_FALSE(user.recordData.singleSeasonInfo.empty() || user.recordData.dualSeasonInfo.empty() ||
                 user.recordData.huntingSeasonInfo.empty());
    for (auto& season : user.recordData.singleSeasonInfo)
        for (auto& round : season.roundInfo)
            round.bestScore = 70 + round.roundNumber;
    user.SetFlag("tutorial", 2);
    user.CoinNum(4321);
    game::VelaFileData record(game::VelaFileVersion::Parse("1.2"), "userData",
                              game::VelaFileVersionControlType::append,
                              eng::StreamObject(std::make_shared<game::UserData>(user)));

    const auto& kind = eng::stream::kindOf<game::VelaFileData>();
    eng::Bytes typed = eng::writeStream(record);
    EXPECT_EQ(typed, eng::stream::encodeStream(kind.toValue(&record), kind));
    auto back = eng::readStream<game::VelaFileData>(typed)->fileBody.as<game::UserData>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->recordData.singleSeasonInfo.back().roundInfo.back().bestScore,
              user.recordData.singleSeasonInfo.back().roundInfo.back().bestScore);
}

}  // namespace
