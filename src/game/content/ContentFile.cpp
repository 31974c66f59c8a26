/*
 * Reads and parses one JSON document and judges record keys, putting failures in the caller's
 * problem list so that reading can go on.
 */
#include "game/content/ContentFile.h"

#include <fstream>
#include <sstream>

namespace game {

std::optional<nlohmann::json> ReadContentFile(const std::filesystem::path& file, ContentProblems& problems) {
    std::string name = file.filename().string();
    // Binary mode hands the bytes to the parser without line-ending translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.add(name, "", "", "cannot be read (" + file.string() + ")");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        problems.add(name, "", "", std::string("is not valid JSON: ") + e.what());
        return std::nullopt;
    }
}

bool HasUsableKey(const nlohmann::json& record, const char* keyField) {
    if (!record.is_object()) return false;
    auto key = record.find(keyField);
    if (key == record.end()) return false;
    if (key->is_string()) return !key->get<std::string>().empty();
    // The upper bound fits a 32-bit int; 3.0 parses as a floating-point number and is refused.
    return key->is_number_integer() && key->get<long long>() >= 0 && key->get<long long>() <= 2000000000;
}

}  // namespace game
