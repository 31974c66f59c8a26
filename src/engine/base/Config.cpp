/*
 * Reads a JSON object and answers lookups by pointer, with a fallback for values that are missing
 * or of another type. load reads a file and passes its text to parse, which is where bad content
 * is turned into DataError. shared keeps one process-wide copy, filled by the first call unless
 * setShared came before.
 */
#include "engine/base/Config.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/Errors.h"
#include "engine/base/Paths.h"

namespace eng {

namespace {
std::unique_ptr<Config>& sharedSlot() {
    static std::unique_ptr<Config> slot;
    return slot;
}
}  // namespace

const Config& Config::shared() {
    auto& slot = sharedSlot();
    if (!slot) {
        auto file = paths::dataDir() / "config.json";
        // With an error code, exists reports a failed check as false instead of throwing, so that
        // case gives the empty configuration too.
        std::error_code ec;
        slot = std::make_unique<Config>(std::filesystem::exists(file, ec) ? load(file) : Config());
    }
    return *slot;
}

void Config::setShared(Config config) {
    // The old object is destroyed here, so references that shared() gave out before no longer
    // hold.
    sharedSlot() = std::make_unique<Config>(std::move(config));
}

Config Config::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

Config Config::parse(std::string_view text, const std::string& name) {
    auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) throw DataError(name + ": not valid JSON");
    if (!root.is_object()) throw DataError(name + ": the top level must be an object");
    return Config(std::move(root));
}

const nlohmann::json* Config::find(const std::string& pointer) const {
    try {
        // json_pointer throws on malformed text such as "a/b", which lacks the leading slash.
        nlohmann::json::json_pointer p(pointer);
        return root_.contains(p) ? &root_.at(p) : nullptr;
    } catch (const nlohmann::json::exception&) {
        return nullptr;
    }
}

std::string Config::getString(const std::string& pointer, const std::string& fallback) const {
    const auto* v = find(pointer);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

double Config::getNumber(const std::string& pointer, double fallback) const {
    const auto* v = find(pointer);
    return v && v->is_number() ? v->get<double>() : fallback;
}

}  // namespace eng
