#pragma once
// The persistent key-value store for small settings: typed values (int, float, string) under
// string keys. A read of a missing key, or of a key that holds another type, gives the caller's
// default. Writes are kept until save() makes them durable (and a clean close saves too).

#include <optional>
#include <string>
#include <variant>

namespace eng {

class KeyValueStore {
public:
    using Entry = std::variant<int, float, std::string>;

    virtual ~KeyValueStore() = default;

    int getInt(const std::string& key, int fallback = 0) const { return get(key, fallback); }
    float getFloat(const std::string& key, float fallback = 0.0f) const { return get(key, fallback); }
    std::string getString(const std::string& key, const std::string& fallback = "") const {
        return get(key, fallback);
    }
    // A set replaces the key's value whatever type it had.
    void setInt(const std::string& key, int value) { write(key, value); }
    void setFloat(const std::string& key, float value) { write(key, value); }
    void setString(const std::string& key, const std::string& value) { write(key, value); }
    bool has(const std::string& key) const { return read(key).has_value(); }
    void deleteKey(const std::string& key) { erase(key); }
    void deleteAll() { eraseAll(); }
    // Makes every value set so far durable. False, with a log line, when that failed.
    virtual bool save() = 0;

protected:
    virtual std::optional<Entry> read(const std::string& key) const = 0;
    virtual void write(const std::string& key, Entry value) = 0;
    virtual void erase(const std::string& key) = 0;
    virtual void eraseAll() = 0;

private:
    template <typename T>
    T get(const std::string& key, const T& fallback) const {
        auto entry = read(key);
        const T* v = entry ? std::get_if<T>(&*entry) : nullptr;
        return v ? *v : fallback;
    }
};

}  // namespace eng
