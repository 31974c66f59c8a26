#pragma once
// A key-value store that lives in memory only, for tests and for runs without a writable folder.

#include <map>

#include "engine/store/KeyValueStore.h"

namespace eng {

class MemoryKeyValueStore : public KeyValueStore {
public:
    // Nothing to write: always succeeds.
    bool save() override { return true; }

protected:
    std::optional<Entry> read(const std::string& key) const override;
    void write(const std::string& key, Entry value) override { entries_[key] = std::move(value); }
    void erase(const std::string& key) override { entries_.erase(key); }
    void eraseAll() override { entries_.clear(); }

private:
    std::map<std::string, Entry> entries_;
};

}  // namespace eng
