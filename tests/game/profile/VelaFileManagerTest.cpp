/*
 * Checks the profile store on real files: where a record comes from, how it is cached, merged,
 * saved and recovered. A cached record answers first; otherwise the stored file is tried, then its
 * backup, then the default copy, and a newer default copy may be merged into what was stored.
 * Cache, cipher and userID are static state shared by all calls, so tests clear the cache to act
 * out a restart and put back a cipher or userID they changed. To see what is really on disk they
 * use readVelaFileData, which goes past the cache. The last two tests cover the cipher and the
 * version numbers alone.
 */
#include "game/profile/VelaFileManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "FileSizeLimit.h"
#include "StoreFixture.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "game/profile/StoredFileSlot.h"
#include "game/services/AchievementList.h"

namespace {

namespace fs = std::filesystem;
using game::VelaFileData;
using game::VelaFileManager;
using game::VelaFileVersionControlType;
using Kind = VelaFileVersionControlType;
using eng::Hashtable;
using eng::Value;
using profiletest::FileSizeLimit;
using profiletest::StoreTest;

// Passes a missing record on as null. Otherwise the result is the live object inside the record,
// so changing its coins changes what the next save writes.
std::shared_ptr<game::UserData> profileOf(const VelaFileManager::Record& record) {
    return record ? record->fileBody.as<game::UserData>() : nullptr;
}

// The file as it lies on disk, still sealed, for comparing files without opening them.
eng::Bytes bytesOf(const std::filesystem::path& file) {
    return eng::files::readAll(file).value();
}

TEST_F(StoreTest, FirstStartUsesTheBuiltDefaultCopyAndTheFirstSaveCreatesTheFile) {
    // Taken before the read, so that readTime can be checked against it without a fixed clock.
    auto before = eng::DateTime::Now();
    auto record = VelaFileManager::getFileData("userData");
    ASSERT_TRUE(record) << "the default copy is built into the build folder";
    auto user = profileOf(record);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->CoinNum(), 0);
    EXPECT_EQ(user->version, 4);
    EXPECT_GE(record->readTime.Ticks(), before.Ticks());
    // Reading the default copy does not create the player's file; only the save below does.
    EXPECT_FALSE(std::filesystem::exists(stored()));

    EXPECT_TRUE(VelaFileManager::writeCacheFile("userData"));
    ASSERT_TRUE(std::filesystem::exists(stored()));
    EXPECT_EQ(profileOf(VelaFileManager::readVelaFileData(stored()))->currentEquippedItem,
              user->currentEquippedItem);
}

TEST_F(StoreTest, TheDefaultProfileEquipsOneItemOfEveryTypeWithTheBasicArrow) {
    auto user = profileOf(VelaFileManager::LoadOriginalData("userData"));
    ASSERT_TRUE(user);
    // The order is left open, but a missing, extra or repeated item fails.
    EXPECT_THAT(user->currentEquippedItem,
                ::testing::UnorderedElementsAre("bw01", "aw01", "bs01", "qv01", "gl01", "ch01"));
    EXPECT_EQ(user->attRewardGetTable.size(), 30u);
}

TEST_F(StoreTest, TheAchievementListStartsFromItsBuiltDefaultCopy) {
    // The body's type has to be known to the stream before a record holding it is read.
    eng::registerStreamKind<game::VelaAchievementList>();
    auto record = VelaFileManager::getFileData("achievement");
    ASSERT_TRUE(record) << "the default copy is built into the build folder";
    // The name inside the record differs from the one it is looked up by, so the two must not be
    // taken for the same key.
    EXPECT_EQ(record->fileName, "achieve");
    auto list = record->fileBody.as<game::VelaAchievementList>();
    ASSERT_TRUE(list);
    // Every authored achievement, in order, with the configured identifier, nothing reached.
    auto authored = game::AuthoredAchievements();
    // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(list->achieveEntity.size(), authored.size());
    for (std::size_t i = 0; i < authored.size(); ++i) {
        const auto& e = list->achieveEntity[i];
        EXPECT_EQ(e.achieveName, authored[i].achieveName);
        EXPECT_EQ(e.identifierGPG, authored[i].identifierGPG) << e.achieveName;
        EXPECT_FALSE(e.isComplete || e.isHidden || e.currentStep != 0) << e.achieveName;
    }
    EXPECT_FALSE(loggedSomething("neither"));
}

TEST_F(StoreTest, OpeningAStoredFileRemovesTheTemporariesOfSavesThatDied) {
    ASSERT_TRUE(eng::files::writeAtomic(stored(),
                                        VelaFileManager::cipher().seal(eng::StreamObject(profileRecord(7)))));
    // Gets the id of a process that is surely over. The child leaves through _exit so that it runs
    // none of the parent's exit handlers, and waitpid collects it, since an uncollected child
    // would still count as existing.
    pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    // A temporary is named after its file, the process that wrote it and a number. The second one
    // differs only in the file name, which is what must save it.
    fs::path left = writable() / (".userData.bytes.tmp-" + std::to_string(ended) + "-3");
    fs::path otherFile = writable() / (".other.bytes.tmp-" + std::to_string(ended) + "-3");
    ASSERT_TRUE(eng::files::writeAtomic(left, eng::asBytes("half a save")));
    ASSERT_TRUE(eng::files::writeAtomic(otherFile, eng::asBytes("not ours to judge yet")));

    EXPECT_EQ(profileOf(VelaFileManager::getFileData("userData"))->CoinNum(), 7);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(otherFile)) << "only the temporaries of the file opened";
    EXPECT_TRUE(loggedSomething(left.filename().string()));
}

TEST_F(StoreTest, AFileUnderAnotherKeyReadsAsMissingAndIsKeptAside) {
    auto foreign = profileRecord(555);
    // The file is written under a foreign cipher, then the usual one is put back, so the store
    // meets a well-formed file that it cannot open.
    VelaFileManager::setCipher(game::FileCipher("Other#K1", "Other#V1"));
    write(stored(), *foreign);
    VelaFileManager::setCipher(std::nullopt);
    // Kept to recognise the file later by its content, as its new name is not assumed.
    eng::Bytes foreignBytes = bytesOf(stored());

    auto user = profileOf(VelaFileManager::getFileData("userData"));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->CoinNum(), 0) << "the default profile";
    auto broken = brokenFiles(writable());
    ASSERT_EQ(broken.size(), 1u) << "the unreadable file is moved aside";
    EXPECT_TRUE(loggedSomething("cannot be read"));

    // The save comes before the comparison, because writing the new profile is the step that could
    // destroy the old bytes.
    user->CoinNum(10);
    ASSERT_TRUE(VelaFileManager::writeCacheFile("userData"));
    bool kept = false;
    for (const auto& file : brokenFiles(writable()))
        kept = kept || bytesOf(file) == foreignBytes;
    EXPECT_TRUE(kept) << "the next save leaves the unreadable file as it was";
}

TEST_F(StoreTest, ReadingTwiceGivesTheSameLiveObject) {
    auto first = VelaFileManager::getFileData("userData");
    // This change is never saved, so finding 42 again proves that the second read did not go to
    // disk.
    profileOf(first)->CoinNum(42);
    auto second = VelaFileManager::readFile("userData");
    EXPECT_EQ(first, second);
    EXPECT_EQ(profileOf(second)->CoinNum(), 42);
    EXPECT_TRUE(VelaFileManager::readFileBody("userData").sameObjectAs(first->fileBody));
    EXPECT_EQ(VelaFileManager::GetVelaFileData("userData"), first);
    // This lookup consults the cache only: it gives null although a default copy of this name
    // exists.
    EXPECT_EQ(VelaFileManager::GetVelaFileData("achievement"), nullptr);
}

TEST_F(StoreTest, InsertingUnderACachedNameKeepsTheCachedRecord) {
    auto cached = VelaFileManager::getFileData("userData");
    profileOf(cached)->CoinNum(7);
    auto inserted = profileRecord(999);
    // The insert does not replace a cached record. Otherwise holders of the first pointer would go
    // on changing a profile that no save writes; the file below therefore has 7 coins and not 999.
    VelaFileManager::InsertFileDataToCache("userData", inserted);
    EXPECT_EQ(VelaFileManager::GetVelaFileData("userData"), cached);
    ASSERT_TRUE(VelaFileManager::writeCacheFile("userData"));
    EXPECT_EQ(profileOf(VelaFileManager::readVelaFileData(stored()))->CoinNum(), 7);

    auto achievements = record(eng::StreamObject(std::make_shared<Hashtable>(Hashtable{{"a", Value(1)}})));
    VelaFileManager::InsertFileDataToCache("achievement", achievements);
    EXPECT_EQ(VelaFileManager::GetVelaFileData("achievement"), achievements);
    // Saving needs a cached record; without one the call reports false.
    EXPECT_FALSE(VelaFileManager::writeCacheFile("nothingCached"));
}

// One merge: the stored table is at version 1.0 in every case, and the expected version tells
// whether the merge took place.
struct MergeCase {
    const char* label;
    Kind storedKind;
    Kind shippedKind;
    const char* shippedVersion;
    Hashtable expected;
    const char* expectedVersion;
};

TEST_F(StoreTest, NewerDefaultCopiesMergeIntoStoredTablesByTheirKind) {
    // The key a is on both sides with different values, gone only in the stored table and k only
    // in the default. That way append, update and overwrite each leave a different result.
    const Hashtable storedTable = {{"a", Value(1)}, {"gone", Value(2)}};
    const Hashtable shippedTable = {{"a", Value(100)}, {"k", Value("new")}};
    const std::vector<MergeCase> cases = {
        {"append adds the new key",
         Kind::append,
         Kind::append,
         "1.1",
         {{"a", Value(1)}, {"gone", Value(2)}, {"k", Value("new")}},
         "1.1"},
        {"same version: nothing", Kind::append, Kind::append, "1.0", storedTable, "1.0"},
        {"update also drops keys the default lacks",
         Kind::update,
         Kind::update,
         "1.1",
         {{"a", Value(1)}, {"k", Value("new")}},
         "1.1"},
        {"overwrite takes the default's table", Kind::overwrite, Kind::overwrite, "1.1", shippedTable, "1.1"},
        {"the newer record's kind decides", Kind::append, Kind::noControl, "2.0", storedTable, "1.0"},
        {"a noControl stored record is not merged", Kind::noControl, Kind::append, "2.0", storedTable, "1.0"},
        {"an older default copy changes nothing", Kind::append, Kind::append, "0.9", storedTable, "1.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Every case uses the same name, so without this the second one would get the first one's
        // merged record from the cache.
        VelaFileManager::ClearCache();
        std::filesystem::path defaults = useOwnDefaultCopies();
        write(stored("table"),
              *record(eng::StreamObject(std::make_shared<Hashtable>(storedTable)), "1.0", c.storedKind));
        write(defaults / "table", *record(eng::StreamObject(std::make_shared<Hashtable>(shippedTable)),
                                          c.shippedVersion, c.shippedKind));
        auto merged = VelaFileManager::getFileData("table");
        ASSERT_TRUE(merged);
        EXPECT_EQ(*merged->fileBody.as<Hashtable>(), c.expected);
        // The version moves only together with the content: a skipped merge stays at 1.0.
        EXPECT_EQ(merged->version.ToString(), c.expectedVersion);
    }
}

TEST_F(StoreTest, ARecordMadeInCodeTakesANewerDefaultCopyOnAVersionUpdate) {
    std::filesystem::path defaults = useOwnDefaultCopies();
    write(defaults / "made",
          *record(eng::StreamObject(std::make_shared<Hashtable>(Hashtable{{"k", Value(2)}})), "1.1",
                  Kind::append));
    auto made = record(eng::StreamObject(std::make_shared<Hashtable>(Hashtable{{"a", Value(1)}})), "1.0",
                       Kind::append);
    VelaFileManager::InsertFileDataToCache("made", made);
    // The merge works on the cached record in place, which is why it shows through the pointer
    // made above.
    VelaFileManager::versionUpdate("made");
    EXPECT_EQ(*made->fileBody.as<Hashtable>(), (Hashtable{{"a", Value(1)}, {"k", Value(2)}}));
    EXPECT_EQ(made->version.ToString(), "1.1");
}

TEST_F(StoreTest, MapsOfTablesMergeTableByTable) {
    using game::HashtableMap;
    // One table is on both sides, one only in the old map and one only in the newer, and the
    // shared table has a key of each sort too. The merges run on copies, so old is still unmerged
    // when it is stored further down.
    HashtableMap old = {{"both", {{"x", Value(1)}, {"oldOnly", Value(2)}}}, {"oldTable", {{"y", Value(3)}}}};
    const HashtableMap newer = {{"both", {{"x", Value(9)}, {"newOnly", Value(4)}}},
                                {"newTable", {{"z", Value(5)}}}};

    HashtableMap appended = old;
    // Append only adds: x keeps 1, newOnly and newTable arrive, and oldOnly and oldTable stay.
    VelaFileData::dicHashtableVersionAppend(&appended, &newer);
    EXPECT_EQ(appended,
              (HashtableMap{{"both", {{"x", Value(1)}, {"oldOnly", Value(2)}, {"newOnly", Value(4)}}},
                            {"oldTable", {{"y", Value(3)}}},
                            {"newTable", {{"z", Value(5)}}}}));
    HashtableMap updated = old;
    // Update adds in the same way but also drops what the newer map lacks, both the whole oldTable
    // and the single key oldOnly.
    VelaFileData::dicHashtableVersionUpdata(&updated, &newer);
    EXPECT_EQ(updated, (HashtableMap{{"both", {{"x", Value(1)}, {"newOnly", Value(4)}}},
                                     {"newTable", {{"z", Value(5)}}}}));
    // Null on either side changes nothing; the comparison at the end of the test would show it if
    // updated had been touched.
    VelaFileData::dicHashtableVersionAppend(nullptr, &newer);
    VelaFileData::dicHashtableVersionUpdata(&updated, nullptr);

    // Through the store: a stored map of version 1.0 with a default copy of 1.1.
    std::filesystem::path defaults = useOwnDefaultCopies();
    write(stored("tables"),
          *record(eng::StreamObject(std::make_shared<HashtableMap>(old)), "1.0", Kind::update));
    write(defaults / "tables",
          *record(eng::StreamObject(std::make_shared<HashtableMap>(newer)), "1.1", Kind::update));
    EXPECT_EQ(*VelaFileManager::readFileBody("tables").as<HashtableMap>(), updated);
}

TEST_F(StoreTest, BodiesOfDifferentTypesAreNotMerged) {
    std::filesystem::path defaults = useOwnDefaultCopies();
    write(stored("mixed"), *record(eng::StreamObject(std::make_shared<Hashtable>(Hashtable{{"a", Value(1)}})),
                                   "1.0", Kind::overwrite));
    // The default is newer and both kinds are overwrite, so the differing body type is the only
    // thing that can stop this merge.
    write(defaults / "mixed",
          *record(eng::StreamObject(std::make_shared<game::HashtableMap>()), "2.0", Kind::overwrite));
    auto merged = VelaFileManager::getFileData("mixed");
    EXPECT_TRUE(merged->fileBody.is<Hashtable>());
    // The version stays too; raising it would claim content that the record never took.
    EXPECT_EQ(merged->version.ToString(), "1.0");
}

TEST_F(StoreTest, OverwritingAHashtableWrapperTakesAnIndependentCopy) {
    game::VelaFileBodyHashtable wrapper;
    wrapper.fileBody = {{"old", Value(1)}};
    // A list is used because it is nested content, where a shallow copy could still share data
    // with its source.
    Hashtable newer = {{"new", Value(Value::List{Value(1), Value(2)})}};
    wrapper.versionOverwrite(newer);
    // Changes the source after the overwrite; the wrapper must still hold the list.
    newer["new"] = Value(0);
    EXPECT_EQ(wrapper.fileBody, (Hashtable{{"new", Value(Value::List{Value(1), Value(2)})}}));
    wrapper.versionAppend(nullptr);
    // The key is on both sides now, with 0 in the newer table, and the wrapper keeps its own
    // value.
    wrapper.versionUpdate(&newer);
    EXPECT_EQ(wrapper.fileBody, (Hashtable{{"new", Value(Value::List{Value(1), Value(2)})}}));
}

TEST_F(StoreTest, EachSaveKeepsThePreviousFileAsTheBackup) {
    auto record = VelaFileManager::getFileData("userData");
    auto user = profileOf(record);
    // The first save writes 1 and the second writes 2, moving the earlier file to the backup,
    // which thus stays one save behind.
    user->CoinNum(1);
    ASSERT_TRUE(VelaFileManager::writeCacheFile("userData"));
    user->CoinNum(2);
    ASSERT_TRUE(VelaFileManager::writeCacheFile("userData"));
    EXPECT_EQ(profileOf(VelaFileManager::readVelaFileData(stored()))->CoinNum(), 2);
    EXPECT_EQ(profileOf(VelaFileManager::readVelaFileData(backupOf(stored())))->CoinNum(), 1);
}

TEST_F(StoreTest, ADamagedFileReadsFromItsBackupAndOnlyBothDamagedFallBackToTheDefault) {
    auto user = profileOf(VelaFileManager::getFileData("userData"));
    // Two saves with different amounts, 300 in the backup and 400 in the file, so the amount read
    // back tells which of them was used.
    user->CoinNum(300);
    ASSERT_TRUE(VelaFileManager::writeCacheFile("userData"));
    user->CoinNum(400);
    ASSERT_TRUE(VelaFileManager::writeCacheFile("userData"));
    eng::Bytes damaged = bytesOf(stored());
    // Half a file stands for a write that was cut off.
    damaged.resize(damaged.size() / 2);
    ASSERT_TRUE(eng::files::writeAtomic(stored(), damaged).ok());

    // Without this the live record with 400 coins would answer and the files would not be read at
    // all.
    VelaFileManager::ClearCache();
    EXPECT_EQ(profileOf(VelaFileManager::getFileData("userData"))->CoinNum(), 300)
        << "the player is not reset";
    EXPECT_EQ(brokenFiles(writable()).size(), 1u);
    EXPECT_TRUE(loggedSomething("from its backup"));

    // The read above left no readable main file, so damaging the backup as well takes away the
    // last stored copy.
    ASSERT_TRUE(eng::files::writeAtomic(backupOf(stored()), damaged).ok());
    VelaFileManager::ClearCache();
    EXPECT_EQ(profileOf(VelaFileManager::getFileData("userData"))->CoinNum(), 0) << "the default copy, last";
    // Both damaged files are kept aside, one from each read.
    EXPECT_EQ(brokenFiles(writable()).size(), 2u);
}

TEST_F(StoreTest, AFailedSaveKeepsTheFileAndTheRecordAndIsLogged) {
    auto record = VelaFileManager::getFileData("userData");
    auto user = profileOf(record);
    user->CoinNum(5);
    ASSERT_TRUE(VelaFileManager::writeCacheFile("userData"));
    eng::Bytes saved = bytesOf(stored());
    eng::DateTime writtenAt = record->writeTime;

    user->CoinNum(6);
    {
        // The sealed profile is larger than 16 bytes, so the write fails. The limit must end with
        // this scope, before the last save, which is expected to succeed.
        FileSizeLimit limit(16);
        EXPECT_FALSE(VelaFileManager::writeCacheFile("userData"));
    }
    EXPECT_EQ(bytesOf(stored()), saved);
    EXPECT_EQ(record->writeTime.Ticks(), writtenAt.Ticks()) << "the record is as it was";
    // A failed save does not undo the player's change; it stays in memory for the next attempt.
    EXPECT_EQ(user->CoinNum(), 6);
    EXPECT_TRUE(loggedSomething("the save failed"));
    EXPECT_TRUE(VelaFileManager::writeCacheFile("userData")) << "and the next save goes through";
}

// A save whose bytes stop coming half-way (the stream failed) leaves the file and its backup.
TEST_F(StoreTest, ASaveThatFailsWhileItsBytesAreMadeKeepsTheFiles) {
    // Works on the slot directly, below the cache, because only here can the test supply the bytes
    // in parts and break off between them.
    game::StoredFileSlot slot(stored("slot"));
    auto open = [](eng::ByteView b) { return VelaFileManager::cipher().open(b); };
    auto sealed = [](int coins) {
        return VelaFileManager::cipher().seal(eng::StreamObject(profileRecord(coins)));
    };
    // Two saves, so that both the file and its backup exist before the failure.
    ASSERT_TRUE(slot.save(sealed(1), open));
    ASSERT_TRUE(slot.save(sealed(2), open));
    eng::Bytes file = bytesOf(slot.file()), backup = bytesOf(slot.backup());
    auto entriesNow = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(writable()))
            names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    };
    std::vector<std::string> before = entriesNow();

    EXPECT_THROW(slot.save(
                     [&](const std::function<void(eng::ByteView)>& part) {
                         // A complete sealed profile has already been handed over when the error
                         // comes, so the slot cannot judge by the bytes received; it must drop
                         // them because the producer threw. The exception itself has to reach the
                         // caller.
                         part(sealed(3));
                         throw eng::StreamError("the stream broke");
                     },
                     open),
                 eng::StreamError);
    EXPECT_EQ(bytesOf(slot.file()), file);
    EXPECT_EQ(bytesOf(slot.backup()), backup);
    // Comparing the names in the folder shows that no temporary file is left behind.
    EXPECT_EQ(entriesNow(), before);
    EXPECT_TRUE(slot.save(sealed(4), open)) << "and the next save goes through";
}

TEST_F(StoreTest, UserIdGoesInFrontOfStoredNamesButNotOfDefaultCopies) {
    VelaFileManager::userID = "u7_";
    auto record = VelaFileManager::getFileData("userData");
    ASSERT_TRUE(record) << "the default copy is found without the userID";
    ASSERT_TRUE(VelaFileManager::writeCacheFile("userData"));
    EXPECT_TRUE(std::filesystem::exists(writable() / "u7_userData.bytes"));
    EXPECT_FALSE(std::filesystem::exists(stored()));
    // Only the file name has the userID in front; the cache goes by the plain name.
    EXPECT_EQ(VelaFileManager::GetVelaFileData("userData"), record);

    // writeFileData names the file without the userID and caches under the plain name.
    auto other = profileRecord(3);
    ASSERT_TRUE(VelaFileManager::writeFileData("plain", other));
    EXPECT_TRUE(std::filesystem::exists(stored("plain")));
    // The userID is static and would stay set. The lookup after it also shows that cached names do
    // not depend on it.
    VelaFileManager::userID.clear();
    EXPECT_EQ(VelaFileManager::GetVelaFileData("plain"), other);
}

TEST_F(StoreTest, RawReadsPassTheirFailuresToTheCaller) {
    EXPECT_THROW(VelaFileManager::readVelaFileData(writable() / "none.bytes"), eng::DataError);
    ASSERT_TRUE(eng::files::writeAtomic(writable() / "junk.bytes", eng::toBytes("not a record at all")).ok());
    EXPECT_THROW(VelaFileManager::readVelaFileData(writable() / "junk.bytes"), eng::DataError);
    // The percent sign is not in the base64 alphabet, so this fails before there is anything to
    // decrypt.
    EXPECT_THROW(VelaFileManager::StringToObject<game::UserData>("%%%"), eng::DataError);

    auto user = std::make_shared<game::UserData>();
    user->CoinNum(12);
    ASSERT_TRUE(
        VelaFileManager::EncryptAndSerialize(writable() / "plain.bytes", eng::StreamObject(user)).ok());
    EXPECT_EQ(VelaFileManager::DecryptAndDeserialize<game::UserData>(writable() / "plain.bytes")->CoinNum(),
              12);
    // The file opens correctly here; it is the type of the content that does not match, hence the
    // other error class.
    EXPECT_THROW(VelaFileManager::DecryptAndDeserialize<Hashtable>(writable() / "plain.bytes"),
                 eng::StreamError);

    // The same sealed bytes are read directly and as base64 text, and both ways must give the same
    // profile.
    eng::Bytes cloud = VelaFileManager::ToByteArray(eng::StreamObject(user));
    EXPECT_EQ(VelaFileManager::ByteArrayToObject<game::UserData>(cloud)->CoinNum(), 12);
    EXPECT_EQ(VelaFileManager::StringToObject<game::UserData>(eng::crypto::base64Encode(cloud))->CoinNum(),
              12);

    // Nothing is cached yet and this call does not load the file, so it has nothing to return
    // until getFileData has run.
    EXPECT_FALSE(VelaFileManager::ObjectToByteArray("userData"));
    VelaFileManager::getFileData("userData");
    auto sealed = VelaFileManager::ObjectToByteArray("userData");
    ASSERT_TRUE(sealed);
    EXPECT_NO_THROW(VelaFileManager::FromString(*sealed));
}

TEST(FileCipherTest, KeysAndVectorsMustBeEightAsciiCharacters) {
    EXPECT_THROW(game::FileCipher("short", "Wp9#Hx4&"), eng::DataError);
    EXPECT_THROW(game::FileCipher("Tq7!Lm2$", "Wp9#Hx4&x"), eng::DataError);
    // The last character takes two bytes in UTF-8, making eight characters but nine bytes, so
    // neither way of counting may let it in.
    EXPECT_THROW(game::FileCipher("Tq7!Lm2\xc3\xa9", "Wp9#Hx4&"), eng::DataError);
    // A setting of the wrong type is an error and does not quietly fall back to the default key.
    EXPECT_THROW(game::FileCipher::fromConfig(eng::Config(nlohmann::json{{"fileStore", {{"cipherKey", 5}}}})),
                 eng::DataError);
    game::FileCipher configured = game::FileCipher::fromConfig(eng::Config(
        nlohmann::json{{"fileStore", {{"cipherKey", "Abc!1234"}, {"cipherVector", "Xyz#5678"}}}}));
    // An empty configuration gives the built-in key and vector, which must fail on bytes sealed
    // under the configured ones.
    game::FileCipher defaults = game::FileCipher::fromConfig(eng::Config());
    eng::Bytes sealed = configured.encrypt(eng::toBytes("profile"));
    EXPECT_EQ(configured.decrypt(sealed), eng::toBytes("profile"));
    EXPECT_THROW(defaults.decrypt(sealed), eng::DataError);

    // Sealing overlaps the stream and the cipher; the bytes are those of the two in turn.
    auto user = std::make_shared<game::UserData>();
    // Five seasons of thirty rounds make the stream long enough to be sealed in several parts,
    // which a small profile would not test.
    user->recordData.singleSeasonInfo.resize(5);
    for (auto& season : user->recordData.singleSeasonInfo)
        season.roundInfo.resize(30);
    eng::StreamObject big(user);
    EXPECT_EQ(defaults.seal(big), defaults.encrypt(eng::writeStream(big)));
    EXPECT_GT(eng::writeStream(big).size(), 2048u) << "several parts";
    EXPECT_EQ(defaults.open<game::UserData>(defaults.seal(big))->recordData.singleSeasonInfo.size(), 5u);
    // Handed on in parts as the cipher makes them, the same bytes.
    std::vector<eng::Bytes> parts;
    // Each part is copied at once, because a view does not own its bytes and the cipher may reuse
    // them after the call.
    defaults.sealTo(big, [&](eng::ByteView part) { parts.emplace_back(part.begin(), part.end()); });
    eng::Bytes joined;
    for (const eng::Bytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    EXPECT_EQ(joined, defaults.seal(big));
    // Without this the comparison could pass with everything handed over in one piece.
    EXPECT_GT(parts.size(), 2u);
}

TEST(FileVersionTest, PartsCompareFromTheLeftWithMissingPartsLowest) {
    using game::VelaFileVersion;
    EXPECT_LT(VelaFileVersion::Parse("1.0"), VelaFileVersion::Parse("1.1"));
    // A version that ends earlier is lower even if the extra part is 0, so 1.0 and 1.0.0 are not
    // equal.
    EXPECT_LT(VelaFileVersion::Parse("1.0"), VelaFileVersion::Parse("1.0.0"));
    EXPECT_LT(VelaFileVersion::Parse("1.9.9.9"), VelaFileVersion::Parse("2.0"));
    // Parts compare as numbers: as text, 1.10 would come before 1.2.
    EXPECT_LT(VelaFileVersion::Parse("1.2"), VelaFileVersion::Parse("1.10"));
    // The text is made from the parsed numbers, so a leading zero is lost.
    EXPECT_EQ(VelaFileVersion::Parse("3.04").ToString(), "3.4");
    EXPECT_EQ(VelaFileVersion().ToString(), "0.0.0");
    // Two to four parts are accepted, each of digits only, without signs, spaces or gaps; the last
    // one has a part too large for a 32-bit int.
    for (const char* bad : {"", "1", "1.2.3.4.5", "1..2", "a.b", "-1.0", "1.0 ", "99999999999.0"})
        EXPECT_THROW(VelaFileVersion::Parse(bad), std::invalid_argument) << bad;
}

}  // namespace
