#pragma once
// Files of the data folder by relative path ("loc/strings.csv"), loaded once and cached: the same
// object comes back until unloadUnusedAssets() or unloadAll(). A missing or unreadable file
// gives an empty result and a log line; a path that leaves the data folder ("../x", "/etc/x")
// is refused the same way.
//
// A stand-in made in code may be provided for a kind and path: load<T> makes it when the data
// folder holds no file of that path, so a real file always wins and art can replace stand-ins
// one file at a time. Stand-ins outlive the unloads; their objects are made again on demand.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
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

    // A stand-in for `path` as a T, made by `make` (which may throw to refuse) when a load finds
    // no file. Providing a path again replaces its maker; an object already made stays cached
    // until it is unloaded. A refused path is logged and nothing is provided.
    template <typename T, typename Make>
    void provide(std::string_view path, Make make);
    // Whether a T can be had at `path` (a file, a stand-in or a cached one), without loading it.
    template <typename T>
    bool available(std::string_view path) const;
    bool hasFile(std::string_view path) const;
    std::size_t standInCount() const { return standIns_.size(); }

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
    bool fileExists(const std::string& key) const;
    bool available(const Key& slot) const;
    std::shared_ptr<const void> makeStandIn(const Key& slot) const;

    std::filesystem::path root_;
    std::map<Key, std::shared_ptr<const void>> cache_;
    std::map<Key, std::function<std::shared_ptr<const void>()>> standIns_;
};

template <typename T, typename Parse>
std::shared_ptr<const T> Resources::load(std::string_view path, Parse parse) {
    auto key = checkedKey(path);
    if (!key) return nullptr;
    Key slot(typeid(T), *key);
    if (auto hit = cache_.find(slot); hit != cache_.end())
        return std::static_pointer_cast<const T>(hit->second);
    if (!fileExists(*key) && standIns_.contains(slot)) {
        auto made = makeStandIn(slot);
        if (made) cache_[slot] = made;
        return std::static_pointer_cast<const T>(made);
    }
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

template <typename T, typename Make>
void Resources::provide(std::string_view path, Make make) {
    auto key = checkedKey(path);
    if (!key) return;
    standIns_[Key(typeid(T), *key)] = [make = std::move(make)]() -> std::shared_ptr<const void> {
        return std::make_shared<const T>(make());
    };
}

template <typename T>
bool Resources::available(std::string_view path) const {
    std::string error;
    auto key = normalize(path, error);
    return key && available(Key(typeid(T), *key));
}

}  // namespace eng
