#pragma once
// Files of the data folder by relative path ("loc/strings.csv"), loaded once and cached: the same
// object comes back until unloadUnusedAssets() or unloadAll(). A missing or unreadable file
// gives an empty result and a log line; a path that leaves the data folder ("../x", "/etc/x")
// is refused the same way.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace eng {

class Resources {
public:
    explicit Resources(std::filesystem::path root);
    // The resources of the data folder (paths::dataDir() at first use).
    static Resources& shared();

    // UTF-8 text; a leading byte-order mark is dropped.
    std::shared_ptr<const std::string> loadText(std::string_view path);
    std::shared_ptr<const std::vector<std::uint8_t>> loadBytes(std::string_view path);
    // Parsed once; a file that is not JSON is logged and gives an empty result.
    std::shared_ptr<const nlohmann::json> loadJson(std::string_view path);

    // Any other kind of resource: `parse` makes a T from the file's bytes (a std::string) and
    // may throw to reject them. Cached per kind and path.
    template <typename T, typename Parse>
    std::shared_ptr<const T> load(std::string_view path, Parse parse);

    // Drops the cached resources that nobody holds any more; returns how many.
    std::size_t unloadUnusedAssets();
    // Drops the whole cache; holders keep their objects, later loads read the files again.
    void unloadAll() { cache_.clear(); }
    std::size_t cachedCount() const { return cache_.size(); }
    const std::filesystem::path& root() const { return root_; }

    // The cache key of a relative path ("a//b/./c" is "a/b/c"), or nullopt with `error` set
    // when the path is empty, absolute or climbs with "..".
    static std::optional<std::string> normalize(std::string_view path, std::string& error);

private:
    using Key = std::pair<std::type_index, std::string>;
    std::optional<std::string> checkedKey(std::string_view path) const;
    std::optional<std::string> readFile(const std::string& key) const;

    std::filesystem::path root_;
    std::map<Key, std::shared_ptr<const void>> cache_;
};

template <typename T, typename Parse>
std::shared_ptr<const T> Resources::load(std::string_view path, Parse parse) {
    auto key = checkedKey(path);
    if (!key) return nullptr;
    Key slot(typeid(T), *key);
    if (auto hit = cache_.find(slot); hit != cache_.end())
        return std::static_pointer_cast<const T>(hit->second);
    auto bytes = readFile(*key);
    if (!bytes) return nullptr;
    std::shared_ptr<const T> made;
    try {
        made = std::make_shared<const T>(parse(std::move(*bytes)));
    } catch (const std::exception& e) {
        log::error("resource " + *key + " cannot be loaded: " + e.what());
        return nullptr;
    }
    cache_[slot] = made;
    return made;
}

}  // namespace eng
