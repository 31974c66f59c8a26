#pragma once
// Deployment configuration: the identifiers, hosts and keys that differ between deployments,
// read from config.json in the data folder. Values are addressed by JSON pointer
// ("/leaderboards/0"); a missing value gives the caller's default.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

class Config {
public:
    // The configuration of the data folder, read on first use. A missing file is an empty
    // configuration; a file that is not valid JSON throws DataError naming the file.
    static const Config& shared();
    // Replaces the shared configuration (tests, a command-line override).
    static void setShared(Config config);

    Config() = default;
    explicit Config(nlohmann::json root) : root_(std::move(root)) {}
    // Throws DataError naming the file when it cannot be read or parsed.
    static Config load(const std::filesystem::path& file);
    // The configuration written in `text`; `name` labels it in errors (a path, "cloud copy").
    // Throws DataError when it is not JSON or its top level is not an object.
    static Config parse(std::string_view text, const std::string& name);

    // The value at a JSON pointer, or nullptr when absent or the pointer is malformed.
    const nlohmann::json* find(const std::string& pointer) const;
    std::string getString(const std::string& pointer, const std::string& fallback = "") const;
    double getNumber(const std::string& pointer, double fallback = 0.0) const;
    const nlohmann::json& root() const { return root_; }

private:
    nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace eng
