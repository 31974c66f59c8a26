/*
 * Checks how a profile is loaded at start-up from one folder or from two, and how it is saved
 * again. The tests write records to the fixture's paths, call LoadAtStartup and then compare the
 * returned profile, the cached record and the files. With two folders the copy with the higher
 * score becomes live and takes the coins of both. The internal file is then reset, so its balance
 * cannot be added again at the next start.
 */
#include "game/profile/ProfileStore.h"

#include <gtest/gtest.h>

#include "StoreFixture.h"

namespace {

using game::ProfileStore;
using game::VelaFileManager;
using profiletest::StoreTest;

class TwoFolders : public StoreTest {
protected:
    void SetUp() override {
        // Goes first: it makes the root folder and clears the internal folder setting, which would
        // undo an earlier useInternalFolder.
        StoreTest::SetUp();
        internal = useInternalFolder();
    }
    std::filesystem::path innerFile() const { return internal / "userData.bytes"; }
    std::shared_ptr<game::UserData> read(const std::filesystem::path& file) {
        return VelaFileManager::readVelaFileData(file)->fileBody.as<game::UserData>();
    }
    std::filesystem::path internal;
};

TEST_F(TwoFolders, AnInternalCopyWithALowerScoreGivesItsCoinsAndIsReset) {
    write(stored(), *profileRecord(100, 50));
    write(innerFile(), *profileRecord(300, 10));

    auto live = ProfileStore::LoadAtStartup();
    ASSERT_TRUE(live);
    // 100 stored plus 300 internal; the score stays at 50 because 50 beats 10.
    EXPECT_EQ(live->CoinNum(), 400);
    EXPECT_EQ(live->recordData.GetTotalAllSasonScore(), 50);
    // Compares pointers, so the cache must hold this very object and not an equal one.
    EXPECT_EQ(VelaFileManager::readFileBody("userData").as<game::UserData>(), live);
    EXPECT_EQ(read(innerFile())->CoinNum(), 0) << "the internal copy is now the default copy";
    EXPECT_EQ(read(stored())->CoinNum(), 400) << "the merge was saved before the internal copy was reset";

    // Makes the second load read the files, as a restart would: 400 + 0 = 400.
    VelaFileManager::ClearCache();
    EXPECT_EQ(ProfileStore::LoadAtStartup()->CoinNum(), 400) << "the default copy's balance adds nothing";
}

TEST_F(TwoFolders, AnInternalCopyWithAHigherScoreBecomesTheLiveProfileWithTheSummedCoins) {
    write(stored(), *profileRecord(100, 10));
    write(innerFile(), *profileRecord(300, 80));

    auto live = ProfileStore::LoadAtStartup();
    ASSERT_TRUE(live);
    EXPECT_EQ(live->recordData.GetTotalAllSasonScore(), 80);
    EXPECT_EQ(live->CoinNum(), 400);
    EXPECT_EQ(VelaFileManager::readFileBody("userData").as<game::UserData>(), live)
        << "the cached record holds it";
    EXPECT_EQ(read(stored())->recordData.GetTotalAllSasonScore(), 80);
    EXPECT_EQ(read(innerFile())->CoinNum(), 0);
}

TEST_F(TwoFolders, WithoutAnInternalCopyTheDefaultCopyContributesItsBalance) {
    write(stored(), *profileRecord(100, 10));
    auto live = ProfileStore::LoadAtStartup();
    EXPECT_EQ(live->CoinNum(), 100) << "the default profile holds 0 coins";
    EXPECT_FALSE(std::filesystem::exists(innerFile())) << "nothing to reset";
}

TEST_F(StoreTest, OneFolderReadsTheStoredProfileUpgradesItAndSavesAtTheCurrentVersion) {
    auto old = profileRecord(70);
    // Points into the record's body, so the edits below are part of what write stores.
    auto user = old->fileBody.as<game::UserData>();
    user->version = 2;
    user->friendGameData.bgId = "";
    write(stored(), *old);

    auto live = ProfileStore::LoadAtStartup();
    ASSERT_TRUE(live);
    EXPECT_EQ(live->CoinNum(), 70);
    EXPECT_EQ(live->version, 4);
    EXPECT_EQ(live->friendGameData.bgId, "bg01");

    // A wrong version on the live profile must not reach the file: saving stamps 4.
    live->version = 1;
    live->CoinNum(71);
    ASSERT_TRUE(ProfileStore::SaveUserData(*live));
    auto saved = VelaFileManager::readVelaFileData(stored())->fileBody.as<game::UserData>();
    EXPECT_EQ(saved->version, 4);
    EXPECT_EQ(saved->CoinNum(), 71);
}

TEST_F(StoreTest, NoProfileAtAllIsReportedAsNone) {
    useOwnDefaultCopies();  // an empty folder: no default copy
    EXPECT_EQ(ProfileStore::LoadAtStartup(), nullptr);
    EXPECT_TRUE(loggedSomething("no profile could be read"));
}

}  // namespace
