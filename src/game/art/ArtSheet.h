#pragma once
// The authored look of the stand-in art (data/art/*.json, see data/art/README.md): colours,
// sizes and shape numbers per item, rival, background and option kind. Each file holds
// "defaults" and "looks" by id; a look names only what differs from its defaults, and a field
// the defaults do not have, or a value of another kind than the default's, is a DataError
// naming file, record and field. A record without a look gets the defaults.

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include <glm/vec4.hpp>

#include "game/content/ContentEnums.h"

namespace eng {
class Resources;
}

namespace game {

// One record's look: the defaults with its own values over them.
class Look {
public:
    Look(std::string where, nlohmann::json values) : where_(std::move(where)), values_(std::move(values)) {}

    // [r, g, b] or [r, g, b, a], 0 to 1.
    glm::vec4 color(const char* key) const;
    float number(const char* key) const;
    int count(const char* key) const;
    std::string text(const char* key) const;
    bool flag(const char* key) const;
    // The same look with one value replaced (a quiver's arrows take its fletching colour).
    Look with(const char* key, nlohmann::json value) const {
        Look copy = *this;
        copy.values_[key] = std::move(value);
        return copy;
    }
    // "art/items.json: bw01", for errors.
    const std::string& where() const { return where_; }

private:
    const nlohmann::json& at(const char* key) const;
    [[noreturn]] void fail(const char* key, const std::string& what) const;

    std::string where_;
    nlohmann::json values_;
};

class ArtSheet {
public:
    static constexpr const char* kItemsFile = "art/items.json";
    static constexpr const char* kRivalsFile = "art/rivals.json";
    static constexpr const char* kBackgroundsFile = "art/backgrounds.json";
    static constexpr const char* kOptionsFile = "art/options.json";

    // The four files of the data folder; a missing or malformed one is a DataError.
    static ArtSheet load(eng::Resources& resources);

    // Items have defaults per item type ("bow", "arrow", ...) and for the showcase "stand".
    Look item(const std::string& id, ItemType type) const;
    Look rival(const std::string& id) const;
    Look background(const std::string& id) const;
    // By the option kind's name ("Range", "BullsShot", ...).
    Look option(ItemOptionType type) const;
    // The showcase stand, the "stand" entry of the item defaults.
    Look stand() const;

    // A file of the sheet from JSON at hand (exposed for tests): checked whole.
    struct File {
        std::string name;
        nlohmann::json defaults;  // for items: by item type
        nlohmann::json looks;     // by id
    };
    static File readFile(const nlohmann::json& json, const std::string& name, bool defaultsByType);

private:
    static Look lookOf(const File& file, const nlohmann::json& defaults, const std::string& id);

    File items_, rivals_, backgrounds_, options_;
};

}  // namespace game
