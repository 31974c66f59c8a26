/*
 * Finds a font file by its content name, first in the data folder and then in the system font
 * folders. fontAvailable() and loadFontFile() share the two lookups, dataFile() and systemFile(),
 * so both follow the same search order. Availability only means that a file exists, as its bytes
 * are neither read nor parsed. The folders and fallback names are taken from the configuration at
 * each call.
 */
#include "engine/ui/FontFiles.h"

#include <optional>
#include <string>
#include <system_error>

#include "engine/base/Config.h"
#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/store/Resources.h"

namespace eng {

namespace {

// Tried in this order within one folder before the next folder is looked at.
const char* const kExtensions[] = {".ttf", ".ttc", ".otf"};

// The last part of the name; empty when nothing sensible is left.
std::string leafName(std::string_view name) {
    // "fonts/DejaVuSans" gives "DejaVuSans", and "fonts/" gives an empty name, which finds no
    // system file. Dot names and backslashes are refused so that the leaf stays a plain file name
    // inside the folder.
    const auto slash = name.find_last_of('/');
    std::string leaf(slash == std::string_view::npos ? name : name.substr(slash + 1));
    if (leaf == "." || leaf == ".." || leaf.find('\\') != std::string::npos) return "";
    return leaf;
}

std::optional<std::string> dataFile(Resources& data, std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (const char* ext : kExtensions) {
        std::string path = std::string(name) + ext;
        if (data.hasFile(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> systemFile(std::string_view name) {
    const std::string leaf = leafName(name);
    if (leaf.empty()) return std::nullopt;
    for (const auto& folder : systemFontFolders()) {
        for (const char* ext : kExtensions) {
            std::error_code ec;
            const auto file = folder / (leaf + ext);
            // The error_code form makes a missing or unreadable folder count as no file instead of
            // throwing.
            if (std::filesystem::is_regular_file(file, ec)) return file;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::filesystem::path> systemFontFolders() {
    const nlohmann::json* set = Config::shared().find("/fonts/systemFolders");
    // Only an unset or non-array setting gives the default. An empty array gives no folders, which
    // turns the system search off.
    if (!set || !set->is_array()) return {"/usr/share/fonts/truetype/dejavu"};
    std::vector<std::filesystem::path> folders;
    for (const auto& f : *set)
        if (f.is_string()) folders.emplace_back(f.get<std::string>());
    return folders;
}

std::vector<std::string> fallbackFontNames() {
    const nlohmann::json* set = Config::shared().find("/fonts/fallbacks");
    std::vector<std::string> names;
    if (!set || !set->is_array()) return names;
    for (const auto& f : *set)
        if (f.is_string()) names.push_back(f.get<std::string>());
    return names;
}

bool fontAvailable(std::string_view name) {
    return fontAvailable(name, Resources::shared());
}

bool fontAvailable(std::string_view name, Resources& data) {
    return dataFile(data, name) || systemFile(name);
}

std::shared_ptr<const Bytes> loadFontFile(std::string_view name) {
    if (auto path = dataFile(Resources::shared(), name)) {
        if (auto bytes = Resources::shared().loadBytes(*path)) return bytes;
        // A data file that is found but cannot be read is an error; the system folders are not
        // tried in its place.
        throw DataError("font " + std::string(name) + ": " + *path + " cannot be read");
    }
    if (auto file = systemFile(name)) {
        auto bytes = files::readAll(*file);
        if (!bytes) throw DataError("font " + std::string(name) + ": " + bytes.error());
        return std::make_shared<const Bytes>(std::move(bytes).value());
    }
    // The folders are listed, joined by commas, so that the error tells where a file could be put.
    std::string folders;
    for (const auto& f : systemFontFolders())
        folders += (folders.empty() ? "" : ", ") + f.string();
    throw DataError("font " + std::string(name) + ": no " + std::string(name) +
                    ".ttf in the data folder and no " + leafName(name) + ".ttf in " +
                    (folders.empty() ? "any system font folder" : folders));
}

}  // namespace eng
