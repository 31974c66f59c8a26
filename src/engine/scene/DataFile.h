#pragma once
// Reads a JSON file of the data folder through Resources as a T, made once by `make(json,
// path)` and cached under its path. A file that is missing, refused, not JSON or rejected by
// make is a DataError naming the file; nothing is cached then, so a mended file loads later.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/base/Errors.h"
#include "engine/store/Resources.h"

namespace eng {

template <typename T, typename Make>
std::shared_ptr<const T> loadDataFile(Resources& resources, std::string_view path, Make make) {
    const std::string name(path);
    std::string error;
    auto made = resources.load<T>(path, [&](const std::string& bytes) {
        try {
            return make(nlohmann::json::parse(bytes), name);
        } catch (const DataError& e) {
            error = e.what();
            throw;
        } catch (const nlohmann::json::parse_error& e) {
            error = name + ": not valid JSON: " + e.what();
        } catch (const std::exception& e) {
            error = name + ": " + e.what();
        }
        throw DataError(error);
    });
    if (!made)
        throw DataError(error.empty()
                            ? name + ": not found, unreadable or outside the data folder (see the log)"
                            : error);
    return made;
}

}  // namespace eng
