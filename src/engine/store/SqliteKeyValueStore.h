#pragma once
// The key-value store on a file: an SQLite database in WAL mode with one table of key, type
// and value. Writes go into an open transaction that save() commits; closing the store saves.

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/store/KeyValueStore.h"

namespace eng {

class SqliteKeyValueStore : public KeyValueStore {
public:
    // Opens or creates the store in `file`. A file that cannot be used as a store (corrupt, not
    // a database, another schema, unreadable, read-only) is reported through the log, moved
    // aside as "<file>.corrupt" (".corrupt.1", ... when taken) and replaced by an empty store.
    // When no file can be used at all, the store lives in memory and save() reports false.
    explicit SqliteKeyValueStore(std::filesystem::path file);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // False too when a value set or deleted since the last save could not be written (the
    // file is locked by another program, the disk is full): that change is lost.
    bool save() override;
    // False when the store could not use its file and lives in memory.
    bool persistent() const { return persistent_; }
    const std::filesystem::path& file() const { return file_; }
    // Where an unreadable file was moved, if one was.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

protected:
    std::optional<Entry> read(const std::string& key) const override;
    void write(const std::string& key, Entry value) override;
    void erase(const std::string& key) override;
    void eraseAll() override;

private:
    class Db;
    std::filesystem::path file_;
    std::unique_ptr<Db> db_;
    bool persistent_ = false;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace eng
