/*
 * Loads four JSON sheets of art settings and answers requests for a single look, made of a set of
 * defaults overlaid with the entry's own values. Rival, background and option entries are checked
 * against their defaults while loading, item entries when they are requested. The resulting Look
 * checks kinds and ranges again as each value is read. Problems surface as a DataError that names
 * the sheet and, where there is one, the entry and field.
 */
#include "game/art/ArtSheet.h"

#include "engine/base/Errors.h"
#include "engine/store/Resources.h"

namespace game {

using json = nlohmann::json;

namespace {

constexpr const char* kStand = "stand";

// Two values are of one kind when both are numbers, texts, flags, or lists of the same length
// (colours of three and four channels are one kind).
bool sameKind(const json& a, const json& b) {
    // The JSON library stores whole and fractional numbers as different types, so without this
    // test a default of 1 would refuse 0.5. Lists are compared by length alone; what they hold is
    // examined when a value is read, as in Look::color.
    if (a.is_number() && b.is_number()) return true;
    if (a.is_array() && b.is_array()) {
        auto n = a.size(), m = b.size();
        return n == m || (n >= 3 && n <= 4 && m >= 3 && m <= 4);
    }
    return a.type() == b.type();
}

void checkLook(const json& look, const json& defaults, const std::string& where) {
    if (!look.is_object()) throw eng::DataError(where + ": a look is written {...}");
    for (const auto& [key, value] : look.items()) {
        // The defaults double as the list of permitted fields, so a misspelled key is an error
        // instead of being silently ignored.
        auto d = defaults.find(key);
        if (d == defaults.end()) throw eng::DataError(where + ": " + key + ": no such field in the defaults");
        if (!sameKind(value, *d))
            throw eng::DataError(where + ": " + key + ": expected a value like " + d->dump() + ", got " +
                                 value.dump());
    }
}

}  // namespace

const json& Look::at(const char* key) const {
    auto it = values_.find(key);
    // `fail` always throws, so the iterator is dereferenced only when the key was found. The
    // reference returned points into this Look and must not outlive it.
    if (it == values_.end()) fail(key, "missing");
    return *it;
}

void Look::fail(const char* key, const std::string& what) const {
    throw eng::DataError(where_ + ": " + key + ": " + what);
}

glm::vec4 Look::color(const char* key) const {
    const json& v = at(key);
    if (!v.is_array() || v.size() < 3 || v.size() > 4) fail(key, "a colour is [r, g, b] or [r, g, b, a]");
    // Alpha starts at 1, so a three-channel colour comes out opaque.
    glm::vec4 c{0, 0, 0, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) fail(key, "a colour holds numbers");
        c[static_cast<int>(i)] = v[i].get<float>();
        if (c[static_cast<int>(i)] < 0 || c[static_cast<int>(i)] > 1) fail(key, "colour channels are 0 to 1");
    }
    return c;
}

float Look::number(const char* key) const {
    const json& v = at(key);
    if (!v.is_number()) fail(key, "expected a number, got " + v.dump());
    return v.get<float>();
}

int Look::count(const char* key) const {
    const json& v = at(key);
    // A number written 3.0 is stored as a fraction and refused. The range is tested as long long,
    // before the narrowing to int could alter a large value.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1000)
        fail(key, "expected a whole number from 0 to 1000, got " + v.dump());
    return v.get<int>();
}

std::string Look::text(const char* key) const {
    const json& v = at(key);
    if (!v.is_string()) fail(key, "expected text, got " + v.dump());
    return v.get<std::string>();
}

bool Look::flag(const char* key) const {
    const json& v = at(key);
    if (!v.is_boolean()) fail(key, "expected true or false, got " + v.dump());
    return v.get<bool>();
}

ArtSheet::File ArtSheet::readFile(const json& j, const std::string& name, bool defaultsByType) {
    if (!j.is_object()) throw eng::DataError(name + ": the sheet is one object {\"defaults\", \"looks\"}");
    for (const auto& [key, value] : j.items())
        if (key != "defaults" && key != "looks") throw eng::DataError(name + ": unknown key \"" + key + "\"");
    // A section left out becomes an empty object; one present with another kind of value is caught
    // by the next check.
    File f{name, j.value("defaults", json::object()), j.value("looks", json::object())};
    if (!f.defaults.is_object() || !f.looks.is_object())
        throw eng::DataError(name + ": \"defaults\" and \"looks\" are written {...}");
    if (defaultsByType) {
        for (const auto& [type, values] : f.defaults.items()) {
            auto t = EnumFromName<ItemType>(type);
            // The stand is no item type but keeps its values among the per-type defaults, so its
            // key is let through by name. None is a valid enum name yet is refused.
            if (type != kStand && (!t || *t == ItemType::None))
                throw eng::DataError(name + ": defaults: " + type + ": not an item type; the types are " +
                                     EnumNameList<ItemType>() + ", and \"stand\"");
            if (!values.is_object()) throw eng::DataError(name + ": defaults: " + type + ": written {...}");
        }
        // An item's look is checked against the defaults of its type when it is asked for: the
        // sheet does not know the items' types.
        for (const auto& [id, look] : f.looks.items())
            if (!look.is_object()) throw eng::DataError(name + ": " + id + ": a look is written {...}");
    } else {
        for (const auto& [id, look] : f.looks.items())
            checkLook(look, f.defaults, name + ": " + id);
    }
    return f;
}

// An id without an entry is no error: it gets the defaults unchanged.
Look ArtSheet::lookOf(const File& file, const json& defaults, const std::string& id) {
    const std::string where = file.name + ": " + id;
    json values = defaults;
    if (auto own = file.looks.find(id); own != file.looks.end()) {
        // The check has to come before the merge, because merge_patch deletes a field whose new
        // value is null; the kind check refuses null wherever the default holds something else.
        // Lists are replaced whole, so a three-channel colour over a four-channel default also
        // drops the default's alpha.
        checkLook(*own, defaults, where);
        values.merge_patch(*own);
    }
    return Look(where, std::move(values));
}

ArtSheet ArtSheet::load(eng::Resources& resources) {
    auto read = [&](const char* name, bool byType) {
        auto j = resources.loadJson(name);
        if (!j) throw eng::DataError(std::string(name) + ": not found or not JSON (see the log)");
        return readFile(*j, name, byType);
    };
    // An exception from any of the four reads leaves `load` before it returns, so callers do not
    // receive a partly filled sheet.
    ArtSheet s;
    s.items_ = read(kItemsFile, true);
    s.rivals_ = read(kRivalsFile, false);
    s.backgrounds_ = read(kBackgroundsFile, false);
    s.options_ = read(kOptionsFile, false);
    return s;
}

// The type picks which defaults apply, and a type without any is an error, unlike an id without an
// entry.
Look ArtSheet::item(const std::string& id, ItemType type) const {
    const std::string typeName(EnumName(type));
    auto d = items_.defaults.find(typeName);
    if (d == items_.defaults.end())
        throw eng::DataError(items_.name + ": defaults: no look for the item type " + typeName);
    return lookOf(items_, *d, id);
}

// The stand has no entry of its own to overlay; its defaults are the whole look.
Look ArtSheet::stand() const {
    auto d = items_.defaults.find(kStand);
    if (d == items_.defaults.end()) throw eng::DataError(items_.name + ": defaults: no look for the stand");
    return Look(items_.name + ": stand", *d);
}

Look ArtSheet::rival(const std::string& id) const {
    return lookOf(rivals_, rivals_.defaults, id);
}

Look ArtSheet::background(const std::string& id) const {
    return lookOf(backgrounds_, backgrounds_.defaults, id);
}

// Entries in this sheet are keyed by the enum's name, so renaming an enumerator detaches its entry
// and leaves only the defaults.
Look ArtSheet::option(ItemOptionType type) const {
    return lookOf(options_, options_.defaults, std::string(EnumName(type)));
}

}  // namespace game
