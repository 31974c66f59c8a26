/*
 * Finds and reads resource files below a root folder, naming each by a normalized relative key.
 * Paths from callers go through normalize(), which refuses those that are empty, absolute,
 * climbing or naming a folder. The typed loaders hand load() a function that converts the raw
 * bytes, and unloadUnusedAssets() drops what only the cache still holds.
 */
#include "engine/store/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/base/Errors.h"
#include "engine/base/Paths.h"

namespace eng {

namespace fs = std::filesystem;

Resources::Resources(fs::path root) : root_(std::move(root)) {}

Resources& Resources::shared() {
    // Built on the first call, so the data folder is asked for once and kept for the whole run.
    static Resources resources(paths::dataDir());
    return resources;
}

std::optional<std::string> Resources::normalize(std::string_view path, std::string& error) {
    if (path.empty()) {
        error = "the path is empty";
        return std::nullopt;
    }
    // File system calls end a name at the first NUL, so the file opened would differ from the key.
    if (path.find('\0') != std::string_view::npos) {
        error = "the path holds a NUL character";
        return std::nullopt;
    }
    fs::path p{std::string(path)};
    if (p.has_root_path()) {
        error = "the path is absolute";
        return std::nullopt;
    }
    // Checked before normalizing, which would fold "a/../b" into "b" and hide the climb. Whole
    // components are compared, so a name like "a..b" passes.
    for (const auto& part : p)
        if (part == "..") {
            error = "the path climbs out with \"..\"";
            return std::nullopt;
        }
    // Different spellings meet in one key: "a//b/./c.png" becomes "a/b/c.png". A trailing slash
    // survives normalizing and marks a folder.
    std::string key = p.lexically_normal().generic_string();
    if (key.empty() || key == "." || key.back() == '/') {
        error = "the path names a folder";
        return std::nullopt;
    }
    return key;
}

std::optional<std::string> Resources::checkedKey(std::string_view path) const {
    std::string error;
    auto key = normalize(path, error);
    if (!key) log::error("resource \"" + std::string(path) + "\" refused: " + error);
    return key;
}

bool Resources::fileExists(const std::string& key) const {
    std::error_code ec;
    return fs::is_regular_file(root_ / key, ec);
}

bool Resources::hasFile(std::string_view path) const {
    // The reason is dropped without logging, unlike in checkedKey(), because this is only a
    // question.
    std::string error;
    auto key = normalize(path, error);
    return key && fileExists(*key);
}

bool Resources::available(const Key& slot) const {
    return cache_.contains(slot) || standIns_.contains(slot) || fileExists(slot.second);
}

std::shared_ptr<const void> Resources::makeStandIn(const Key& slot) const {
    try {
        return standIns_.at(slot)();
    } catch (const std::exception& e) {
        log::error("stand-in for resource " + slot.second + " cannot be made: " + e.what());
        return nullptr;
    }
}

std::optional<std::string> Resources::readFile(const std::string& key) const {
    fs::path file = root_ / key;
    if (!fileExists(key)) {
        log::warning("resource " + key + " not found in " + root_.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    // An empty file sets the fail bit on bytes, not on in, so only in is tested and an empty file
    // reads as an empty string.
    if (!in || in.bad()) {
        log::error("resource " + key + " cannot be read");
        return std::nullopt;
    }
    return std::move(bytes).str();
}

std::shared_ptr<const std::string> Resources::loadText(std::string_view path) {
    return load<std::string>(path, [](std::string bytes) {
        // Strips a UTF-8 byte order mark. compare() copes with texts shorter than three bytes, and
        // loadBytes() keeps the mark.
        if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
        return bytes;
    });
}

std::shared_ptr<const std::vector<std::uint8_t>> Resources::loadBytes(std::string_view path) {
    return load<std::vector<std::uint8_t>>(
        path, [](const std::string& bytes) { return std::vector<std::uint8_t>(bytes.begin(), bytes.end()); });
}

std::shared_ptr<const nlohmann::json> Resources::loadJson(std::string_view path) {
    return load<nlohmann::json>(path, [](const std::string& text) {
        try {
            return nlohmann::json::parse(text);
        } catch (const nlohmann::json::parse_error& e) {
            throw DataError(std::string("not valid JSON: ") + e.what());
        }
    });
}

std::size_t Resources::unloadUnusedAssets() {
    std::size_t dropped = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A count of 1 means the cache holds the only reference. erase() returns the next entry,
        // so the loop never steps from a removed one.
        if (it->second.use_count() == 1) {
            it = cache_.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

}  // namespace eng
