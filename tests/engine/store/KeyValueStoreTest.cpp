/*
 * Checks the key-value store for preferences in its SQLite and in-memory forms. A parameterised
 * fixture runs the shared behaviour on both: set values, save, reopen, then read them back. The
 * SQLite tests that follow cover what a file adds: when changes are committed, what another
 * connection can see, and what happens to a damaged or foreign file, a locked one or a path that
 * cannot be used. They alter files behind the store's back, so the store that wrote a file must be
 * closed before its bytes are touched.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>

#include "LogCapture.h"
#include "support/TempDir.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using testing_store::LogCapture;
using testing_store::TempDir;

// Each store kind runs the same behaviour table; `reopen` closes the store and opens it again
// (a real close and reopen of the file for SQLite, the same object in memory).
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<eng::KeyValueStore>(const fs::path& file)> open;
    // False turns reopen() into a no-op, since a new in-memory store would start empty and fail
    // the checks for no good reason.
    bool persists;
};

class KeyValueStores : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store = GetParam().open(file()); }
    fs::path file() const { return dir / "prefs.sqlite"; }
    void reopen() {
        if (!GetParam().persists) return;
        // The old store must be closed first. A plain assignment would open the new one while the
        // old one still had the file open.
        store.reset();
        store = GetParam().open(file());
    }
    // Declared before store, so the store is closed before the folder object is destroyed.
    TempDir dir;
    std::unique_ptr<eng::KeyValueStore> store;
};

TEST_P(KeyValueStores, TypedValuesSurviveAReopenAndMismatchesGiveTheDefault) {
    const float inf = std::numeric_limits<float>::infinity();
    // The length is given because a plain C string would end at the inner NUL, right after the
    // dashes. It counts 36 bytes of text and the literal's own final NUL, so inner and trailing
    // NULs both have to come back, along with the quotes and the UTF-8 bytes.
    const std::string awkward("quote ' \" ; DROP TABLE kv; --\0tail\xC3\xA9", 37);
    store->setInt("coins", 120);
    store->setInt("min", std::numeric_limits<int>::min());
    store->setFloat("volume", 0.35f);
    store->setFloat("far", inf);
    store->setFloat("tiny", -0.0f);
    store->setFloat("nan", std::nanf(""));
    store->setString("language", "ko");
    store->setString("awkward", awkward);
    store->setString("key with 'quotes'", "");
    store->setInt("retyped", 1);
    // Setting a key again with another type replaces the old value and its type, so reading it as
    // an int later gives the default.
    store->setString("retyped", "now text");
    ASSERT_TRUE(store->save());
    reopen();

    EXPECT_EQ(store->getInt("coins"), 120);
    EXPECT_EQ(store->getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getFloat("volume"), 0.35f);
    EXPECT_EQ(store->getFloat("far"), inf);
    // Negative zero equals zero, so only the sign bit shows that it survived. The positive default
    // makes a lost key fail too.
    EXPECT_TRUE(std::signbit(store->getFloat("tiny", 1.0f)));
    // NaN does not equal itself, so a comparison with EXPECT_EQ could not pass.
    EXPECT_TRUE(std::isnan(store->getFloat("nan")));
    EXPECT_EQ(store->getString("language"), "ko");
    EXPECT_EQ(store->getString("awkward"), awkward);
    EXPECT_TRUE(store->has("key with 'quotes'"));
    // A stored empty string is a value, not a missing key, so the default must not appear.
    EXPECT_EQ(store->getString("key with 'quotes'", "default"), "");
    EXPECT_EQ(store->getString("retyped"), "now text");

    // Missing keys and other types give the caller's default.
    EXPECT_EQ(store->getInt("missing", -5), -5);
    EXPECT_EQ(store->getInt("volume", -5), -5);
    EXPECT_EQ(store->getFloat("coins", 9.5f), 9.5f) << "an int does not read as a float";
    EXPECT_EQ(store->getString("coins", "none"), "none");
    EXPECT_EQ(store->getInt("retyped", 7), 7);
    EXPECT_FALSE(store->has("missing"));
}

TEST_P(KeyValueStores, DeletesOneKeyOrAll) {
    store->setInt("a", 1);
    store->setInt("b", 2);
    store->deleteKey("a");
    // Deleting a key that does not exist must neither fail nor spoil the save that follows.
    store->deleteKey("never there");
    ASSERT_TRUE(store->save());
    reopen();
    EXPECT_FALSE(store->has("a"));
    EXPECT_EQ(store->getInt("b"), 2);

    store->deleteAll();
    ASSERT_TRUE(store->save());
    reopen();
    EXPECT_FALSE(store->has("b"));
    store->setInt("c", 3);
    EXPECT_EQ(store->getInt("c"), 3) << "usable after deleting everything";
}

// Both stores run every TEST_P above, and the last function puts the label into the test names.
// The in-memory opener ignores the path.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KeyValueStores,
    ::testing::Values(
        StoreKind{"Sqlite", [](const fs::path& f) { return std::make_unique<eng::SqliteKeyValueStore>(f); },
                  true},
        StoreKind{"Memory", [](const fs::path&) { return std::make_unique<eng::MemoryKeyValueStore>(); },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteKeyValueStore, UsesWalAndSavesOnACleanClose) {
    TempDir dir;
    {
        // The folder "nested" does not exist yet, so the store has to create it.
        eng::SqliteKeyValueStore store(dir / "nested" / "prefs.sqlite");
        EXPECT_TRUE(store.persistent());
        // There is no call to save(), so the value can reach the second store only through the
        // commit made on closing.
        store.setInt("unsaved", 4);
        EXPECT_TRUE(fs::exists(dir / "nested" / "prefs.sqlite-wal"))
            << "WAL mode keeps a -wal file while open";
    }
    eng::SqliteKeyValueStore again(dir / "nested" / "prefs.sqlite");
    EXPECT_EQ(again.getInt("unsaved"), 4);
}

TEST(SqliteKeyValueStore, AnotherConnectionSeesOnlySavedValues) {
    TempDir dir;
    eng::SqliteKeyValueStore writer(dir / "prefs.sqlite");
    writer.setInt("n", 1);
    ASSERT_TRUE(writer.save());
    // Stays in the writer's open transaction. A reader sees the last committed state, so it must
    // find 1 and not 2.
    writer.setInt("n", 2);
    {
        eng::SqliteKeyValueStore reader(dir / "prefs.sqlite");
        EXPECT_EQ(reader.getInt("n"), 1) << "the second write is not committed yet";
    }
    ASSERT_TRUE(writer.save());
    eng::SqliteKeyValueStore reader(dir / "prefs.sqlite");
    EXPECT_EQ(reader.getInt("n"), 2);
}

// Files that are no store of ours: each is reported, moved aside untouched, and replaced by an
// empty store that works and persists.
TEST(SqliteKeyValueStore, BadFilesAreMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* label;
        // Puts a bad file at the given path. It returns void because the ASSERT macros used in
        // some cases need that.
        std::function<void(const fs::path&)> spoil;
    };
    const std::vector<Case> cases = {
        {"not a database", [](const fs::path& f) { std::ofstream(f) << std::string(5000, 'x'); }},
        {"damaged pages",
         [](const fs::path& f) {
             {
                 eng::SqliteKeyValueStore good(f);
                 // Enough rows to spread the table over many pages.
                 for (int i = 0; i < 500; ++i)
                     good.setString("key" + std::to_string(i), std::string(50, 'v'));
             }
             // Opening for both reading and writing edits the file in place, where writing alone
             // would cut it to nothing.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(4096);  // the whole second page: the table's root
             io << std::string(4096, '\x7f');
         }},
        {"another program's database",
         [](const fs::path& f) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
             // The table has the store's own table name but other columns, so finding the name is
             // not enough to accept the file.
             EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE kv (a, b); INSERT INTO kv VALUES (1, 2)", nullptr,
                                    nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         }},
        {"an index that no longer matches its table",
         [](const fs::path& f) {
             {
                 eng::SqliteKeyValueStore good(f);
                 good.setString("language", "korean");
             }
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             std::string bytes(std::istreambuf_iterator<char>(io), {});
             // The row's key on the table's page; the index on the next page keeps the old key.
             auto at = bytes.find("language", 4096);
             // The second page covers bytes 4096 to 8191. A failed search gives npos, which is
             // larger still, so this check catches that as well.
             ASSERT_LT(at, 8192u);
             io.seekp(static_cast<std::streamoff>(at));
             // The new key has the same eight letters in length, so the page layout stays valid
             // and only the index disagrees.
             io << "LANGUAGE";
         }},
        {"a database SQLite may only read",
         [](const fs::path& f) {
             {
                 eng::SqliteKeyValueStore good(f);
                 good.setInt("key1", 1);
             }
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(18);  // the file format's write version: above 2 a reader must not write
             io << '\x03';
         }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        fs::path file = dir / "prefs.sqlite";
        c.spoil(file);
        // Kept to prove below that the file moved aside is the same byte for byte.
        std::string before;
        {
            std::ifstream in(file, std::ios::binary);
            before.assign(std::istreambuf_iterator<char>(in), {});
        }
        LogCapture log;
        {
            eng::SqliteKeyValueStore store(file);
            EXPECT_TRUE(store.persistent()) << c.label;
            ASSERT_TRUE(store.movedAside()) << c.label;
            EXPECT_EQ(*store.movedAside(), dir / "prefs.sqlite.corrupt") << c.label;
            EXPECT_TRUE(log.saw("moved aside")) << c.label;
            // Two of the spoiled files held key1, and nothing of them may leak into the new store.
            EXPECT_FALSE(store.has("key1")) << c.label;
            store.setInt("fresh", 1);
        }
        std::ifstream aside(dir / "prefs.sqlite.corrupt", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), before) << c.label;
        eng::SqliteKeyValueStore reopened(file);
        // The value was set without a save, so closing the replacement store must have committed
        // it. The reopened file is then accepted without another move.
        EXPECT_EQ(reopened.getInt("fresh"), 1) << c.label;
        EXPECT_FALSE(reopened.movedAside()) << c.label;
    }
}

TEST(SqliteKeyValueStore, AWriteThatFailsMakesTheNextSaveFail) {
    TempDir dir;
    eng::SqliteKeyValueStore store(dir / "prefs.sqlite");
    store.setInt("kept", 1);
    ASSERT_TRUE(store.save());

    // Another program holds the write lock, so the next change cannot be written.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    store.setInt("lost", 2);
    EXPECT_FALSE(store.save()) << "the value set was never stored";
    EXPECT_TRUE(log.saw("without the changes that failed"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store.setInt("later", 3);
    EXPECT_TRUE(store.save()) << "a failure is reported once, by the save after it";
    eng::SqliteKeyValueStore reopened(dir / "prefs.sqlite");
    EXPECT_EQ(reopened.getInt("kept"), 1);
    // The failed change is dropped, not tried again once the lock is free, while the values set
    // before and after it are kept.
    EXPECT_FALSE(reopened.has("lost"));
    EXPECT_EQ(reopened.getInt("later"), 3);
}

TEST(SqliteKeyValueStore, WithoutAUsableFileItKeepsValuesInMemoryAndSaysSo) {
    TempDir dir;
    // A regular file stands where the store needs a folder, so neither the folder nor the database
    // can be created.
    std::ofstream(dir / "file") << "in the way";
    LogCapture log;
    eng::SqliteKeyValueStore store(dir / "file" / "prefs.sqlite");
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(log.saw("keeping values in memory only"));
    store.setInt("n", 3);
    EXPECT_EQ(store.getInt("n"), 3);
    EXPECT_FALSE(store.save()) << "a save that wrote nothing is no success";
    EXPECT_TRUE(log.saw("not saved"));
}

}  // namespace
