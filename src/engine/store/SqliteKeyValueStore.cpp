#include "engine/store/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// The type column holds the index of the value's alternative in KeyValueStore::Entry.
enum class Column { Int = 0, Float = 1, String = 2 };
static_assert(std::is_same_v<std::variant_alternative_t<2, KeyValueStore::Entry>, std::string>);

// One prepared statement, finalized with its owner.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }
    sqlite3_stmt** slot() { return &stmt_; }
    // Ready for new bindings.
    sqlite3_stmt* fresh() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return stmt_;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

void bindText(sqlite3_stmt* s, int index, const std::string& text) {
    // The text outlives the statement's use, so SQLite need not copy it (a null destructor).
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), nullptr);
}

// Files that are in use by another process are left alone; anything else that fails to open
// is treated as a bad file.
bool inUse(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

// The connection is declared before the statements, so they are finalized before it closes.
struct Connection {
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

class SqliteKeyValueStore::Db {
public:
    // Null with `error` (and `rc`) set when the file cannot serve as a store.
    static std::unique_ptr<Db> open(const std::string& path, std::string& error, int& rc);

    Connection connection_;
    Statement select_, upsert_, remove_, removeAll_, begin_, commit_;

    // Steps a statement that returns no rows; logs and returns false on failure.
    bool run(sqlite3_stmt* s, const std::string& what) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc == SQLITE_DONE) return true;
        log::error("key-value store: " + what + " failed: " + sqlite3_errmsg(connection_.db));
        return false;
    }
    bool inTransaction() const { return sqlite3_get_autocommit(connection_.db) == 0; }
    // Writes wait in one transaction for save().
    bool ensureTransaction() { return inTransaction() || run(begin_.fresh(), "starting a transaction"); }
    // Runs a statement that changes the store inside that transaction. A change that fails is
    // lost, so the next save() must not report success.
    void change(sqlite3_stmt* s, const std::string& what) {
        if (!ensureTransaction() || !run(s, what)) lostChange = true;
    }
    bool lostChange = false;

private:
    int exec(const char* sql, std::string* firstColumn = nullptr);
};

int SqliteKeyValueStore::Db::exec(const char* sql, std::string* firstColumn) {
    Statement s;
    int rc = sqlite3_prepare_v2(connection_.db, sql, -1, s.slot(), nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(*s.slot())) == SQLITE_ROW) {
        if (firstColumn && firstColumn->empty()) {
            const unsigned char* text = sqlite3_column_text(*s.slot(), 0);
            *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::unique_ptr<SqliteKeyValueStore::Db> SqliteKeyValueStore::Db::open(const std::string& path,
                                                                       std::string& error, int& rc) {
    auto db = std::make_unique<Db>();
    rc = sqlite3_open_v2(path.c_str(), &db->connection_.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                         nullptr);
    auto failed = [&](const std::string& what) {
        error = what +
                (db->connection_.db ? std::string(": ") + sqlite3_errmsg(db->connection_.db) : std::string());
        return nullptr;
    };
    if (rc != SQLITE_OK) return failed("cannot be opened");

    // Everything is checked before anything is written, so a bad file is moved aside untouched.
    // The full check, since the quick one passes an index that no longer matches its table and
    // look-ups through it then fail or answer wrongly; a settings store is small.
    std::string check;
    if ((rc = db->exec("PRAGMA integrity_check", &check)) != SQLITE_OK) return failed("cannot be read");
    if (check != "ok") {
        rc = SQLITE_CORRUPT;
        error = "is damaged: " + check;
        return nullptr;
    }
    std::string foreign, ours;
    if ((rc = db->exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'kv'", &foreign)) !=
            SQLITE_OK ||
        (rc = db->exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'kv'", &ours)) !=
            SQLITE_OK)
        return failed("cannot be read");
    if (!foreign.empty() ||
        (!ours.empty() && db->exec("SELECT key, type, value FROM kv LIMIT 0") != SQLITE_OK)) {
        rc = SQLITE_ERROR;
        error = "is another program's database";
        return nullptr;
    }

    // SQLite opens a file it may only read (a newer file format, no write permission) all the
    // same, and every later write would fail.
    if (sqlite3_db_readonly(db->connection_.db, "main") == 1) {
        rc = SQLITE_READONLY;
        error = "cannot be written";
        return nullptr;
    }

    std::string mode;
    if ((rc = db->exec("PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return failed("cannot be written");
    if (mode != "wal" && mode != "memory")
        log::warning("key-value store " + path + ": WAL is not available here, journal mode is " + mode);
    if ((rc = db->exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                       "value)")) != SQLITE_OK)
        return failed("cannot hold the table");

    const std::pair<Statement*, const char*> statements[] = {
        {&db->select_, "SELECT type, value FROM kv WHERE key = ?1"},
        {&db->upsert_,
         "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&db->remove_, "DELETE FROM kv WHERE key = ?1"},
        {&db->removeAll_, "DELETE FROM kv"},
        {&db->begin_, "BEGIN"},
        {&db->commit_, "COMMIT"},
    };
    for (const auto& [statement, sql] : statements)
        if ((rc = sqlite3_prepare_v2(db->connection_.db, sql, -1, statement->slot(), nullptr)) != SQLITE_OK)
            return failed("has another layout");
    return db;
}

namespace {
// Moves a bad store and its WAL out of the way; the shared-memory index is rebuilt, so it goes.
std::optional<fs::path> moveAside(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return std::nullopt;
    fs::path aside = fs::path(file).concat(".corrupt");
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n)
        aside = fs::path(file).concat(".corrupt." + std::to_string(n));
    fs::rename(file, aside, ec);
    if (ec) {
        log::error("key-value store " + file.string() + ": cannot be moved aside: " + ec.message());
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path side = fs::path(file).concat(suffix);
        if (fs::exists(fs::symlink_status(side, ec))) fs::rename(side, fs::path(aside).concat(suffix), ec);
    }
    fs::remove(fs::path(file).concat("-shm"), ec);
    return aside;
}
}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(fs::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    const std::string name = "key-value store " + file_.string() + " ";
    std::string error;
    int rc = SQLITE_OK;
    db_ = Db::open(file_.string(), error, rc);
    if (!db_ && !inUse(rc)) {
        movedAside_ = moveAside(file_);
        if (movedAside_) {
            log::error(name + error + "; moved aside to " + movedAside_->string() + ", starting empty");
            db_ = Db::open(file_.string(), error, rc);
        }
    }
    persistent_ = db_ != nullptr;
    if (!db_) {
        log::error(name + error + "; keeping values in memory only");
        db_ = Db::open(":memory:", error, rc);
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    if (db_ && db_->inTransaction()) save();
}

bool SqliteKeyValueStore::save() {
    if (!db_) return false;
    if (!persistent_) {
        log::error("key-value store " + file_.string() + ": not saved, the file could not be used");
        return false;
    }
    bool committed = !db_->inTransaction() || db_->run(db_->commit_.fresh(), "saving " + file_.string());
    if (std::exchange(db_->lostChange, false)) {
        log::error("key-value store " + file_.string() + ": saved, but without the changes that failed");
        return false;
    }
    return committed;
}

std::optional<KeyValueStore::Entry> SqliteKeyValueStore::read(const std::string& key) const {
    if (!db_) return std::nullopt;
    sqlite3_stmt* s = db_->select_.fresh();
    bindText(s, 1, key);
    int rc = sqlite3_step(s);
    std::optional<Entry> entry;
    bool malformed = false;
    if (rc == SQLITE_ROW) {
        int stored = sqlite3_column_type(s, 1);
        switch (static_cast<Column>(sqlite3_column_int(s, 0))) {
            case Column::Int: {
                sqlite3_int64 v = sqlite3_column_int64(s, 1);
                if (stored == SQLITE_INTEGER && v >= std::numeric_limits<int>::min() &&
                    v <= std::numeric_limits<int>::max())
                    entry = static_cast<int>(v);
                break;
            }
            case Column::Float:
                // SQLite keeps a NaN as NULL.
                if (stored == SQLITE_FLOAT) entry = static_cast<float>(sqlite3_column_double(s, 1));
                if (stored == SQLITE_NULL) entry = std::numeric_limits<float>::quiet_NaN();
                break;
            case Column::String:
                if (stored == SQLITE_TEXT) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
                    entry =
                        std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
                }
                break;
        }
        malformed = !entry;
    } else if (rc != SQLITE_DONE) {
        log::error("key-value store: reading \"" + key + "\" failed: " + sqlite3_errmsg(db_->connection_.db));
    }
    sqlite3_reset(s);
    if (malformed) log::warning("key-value store: the stored value of \"" + key + "\" is malformed; ignored");
    return entry;
}

void SqliteKeyValueStore::write(const std::string& key, Entry value) {
    if (!db_) return;
    sqlite3_stmt* s = db_->upsert_.fresh();
    bindText(s, 1, key);
    sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
    if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(s, 3, *i);
    if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(s, 3, *f);
    if (const std::string* text = std::get_if<std::string>(&value)) bindText(s, 3, *text);
    db_->change(s, "writing \"" + key + "\"");
}

void SqliteKeyValueStore::erase(const std::string& key) {
    if (!db_) return;
    sqlite3_stmt* s = db_->remove_.fresh();
    bindText(s, 1, key);
    db_->change(s, "deleting \"" + key + "\"");
}

void SqliteKeyValueStore::eraseAll() {
    if (!db_) return;
    db_->change(db_->removeAll_.fresh(), "deleting every key");
}

}  // namespace eng
