#pragma once
// Reading one content file: a JSON document, for the record tables a list of records.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/content/ContentProblems.h"
#include "game/content/RecordReader.h"

namespace game {

// The parsed document, or nullopt after reporting a file that cannot be read or is not JSON.
std::optional<nlohmann::json> ReadContentFile(const std::filesystem::path& file, ContentProblems& problems);

// Whether the record's key field holds a usable key (a text that is not empty or a whole
// number 0 or above); records without one cannot be registered.
bool HasUsableKey(const nlohmann::json& record, const char* keyField);

// Reads a file holding a list of records: each is read by fromJson, reported under its key,
// and kept when its key is usable.
template <typename Record>
std::vector<Record> ReadRecordFile(const std::filesystem::path& file, const char* keyField,
                                   ContentProblems& problems) {
    std::vector<Record> out;
    auto root = ReadContentFile(file, problems);
    if (!root) return out;
    std::string name = file.filename().string();
    if (!root->is_array()) {
        problems.add(name, "", "", "expected a list of records");
        return out;
    }
    for (std::size_t i = 0; i < root->size(); ++i) {
        const auto& j = (*root)[i];
        RecordReader r(j, name, RecordReader::recordName(j, keyField, i), problems);
        Record record = Record::fromJson(r);
        r.finish();
        if (HasUsableKey(j, keyField)) out.push_back(std::move(record));
    }
    return out;
}

}  // namespace game
