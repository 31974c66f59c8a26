/*
 * Parses the string sheet into rows with one cell per language and answers look-ups with fallback.
 * Cell n of a row belongs to languages_[n]; parse ensures this by rejecting rows of another
 * length, and text relies on it when indexing. get settles the language through column and reads
 * the cell through text, and format builds on get. loadShared refills the shared table in place,
 * so references to it stay valid.
 */
#include "game/content/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "game/content/Csv.h"

namespace game {

namespace {

// Language codes that name another column.
const std::map<std::string, std::string> kAliases = {{"french", "france"}};

// The result refers either to the argument or to the alias table, so the argument must outlive it.
const std::string& unaliased(const std::string& code) {
    auto alias = kAliases.find(code);
    return alias == kAliases.end() ? code : alias->second;
}

}  // namespace

Localization& Localization::shared() {
    static Localization table;
    return table;
}

void Localization::loadShared() {
    // Loaded into a separate table first: if load throws, the shared table keeps its old texts and
    // subscribers hear nothing.
    Localization fresh = load(eng::paths::dataDir() / "loc" / "strings.csv");
    auto& table = shared();
    table.languages_ = std::move(fresh.languages_);
    table.rows_ = std::move(fresh.rows_);
    table.missing_.clear();
    // Comes last, so subscribers that look up texts in the callback read the new sheet.
    table.OnLanguageChange.doAction();
}

Localization Localization::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw eng::DataError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

Localization Localization::parse(std::string_view text, const std::string& source) {
    auto rows = csv::parse(text, source);
    // Always throws, so the code after each check can count on what was tested.
    auto fail = [&](int line, const std::string& what) {
        throw eng::DataError(source + ": line " + std::to_string(line) + ": " + what);
    };
    if (rows.empty() || rows[0].fields.empty() || rows[0].fields[0] != "key")
        fail(rows.empty() ? 1 : rows[0].line, "the first column of the header must be \"key\"");

    Localization table;
    const auto& header = rows[0].fields;
    // Column 0 holds the keys. The message counts from one, so an empty code at c = 2 is reported
    // as column 3.
    for (std::size_t c = 1; c < header.size(); ++c) {
        const std::string& code = header[c];
        if (code.empty()) fail(rows[0].line, "column " + std::to_string(c + 1) + " has no language code");
        if (table.hasLanguage(code)) fail(rows[0].line, "language \"" + code + "\" appears twice");
        table.languages_.push_back(code);
    }
    if (!table.hasLanguage(kEnglish)) fail(rows[0].line, "no \"english\" column");

    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.fields.size() != header.size())
            fail(row.line, std::to_string(row.fields.size()) + " fields where the header has " +
                               std::to_string(header.size()));
        const std::string& key = row.fields[0];
        if (key.empty()) fail(row.line, "a row without a key");
        if (table.hasKey(key)) fail(row.line, "key \"" + key + "\" appears twice");
        // Dropping the key cell lines the rest up with languages_: under the header
        // key,english,france, cell 0 is english and cell 1 is france.
        table.rows_[key] = std::vector<std::string>(row.fields.begin() + 1, row.fields.end());
    }
    return table;
}

// The code is stored as given, even without a column. It is resolved at each look-up, so a sheet
// loaded later can still supply it.
void Localization::setLanguage(const std::string& code) {
    language_ = code;
    OnLanguageChange.doAction();
}

bool Localization::SameLanguage(const std::string& a, const std::string& b) {
    return unaliased(a) == unaliased(b);
}

bool Localization::hasLanguage(const std::string& code) const {
    return std::find(languages_.begin(), languages_.end(), code) != languages_.end();
}

std::string Localization::column(const std::string& code) const {
    // A column of its own wins over the alias; the alias is tried only when there is none.
    if (hasLanguage(code)) return code;
    if (hasLanguage(unaliased(code))) return unaliased(code);
    return kEnglish;
}

std::string Localization::text(const std::string& key, const std::string& language) const {
    auto row = rows_.find(key);
    if (row == rows_.end()) return {};
    auto col = std::find(languages_.begin(), languages_.end(), language);
    if (col == languages_.end()) return {};
    return row->second[static_cast<std::size_t>(col - languages_.begin())];
}

std::string Localization::get(const std::string& key) const {
    // An empty cell counts as missing, so a blank translation shows the English text.
    std::string own = text(key, column(language_));
    if (!own.empty()) return own;
    std::string english = text(key, kEnglish);
    if (!english.empty()) return english;
    // insert reports true only for a new key, which limits the warning to one per key until
    // loadShared clears the set.
    if (missing_.insert(key).second) eng::log::warning("localization: no text for key \"" + key + "\"");
    return key;
}

std::string Localization::format(const std::string& key, std::initializer_list<eng::format::Arg> args) const {
    std::string fmt = get(key);
    // Only std::invalid_argument is handled here; any other exception reaches the caller.
    try {
        return eng::format::composite(fmt, args);
    } catch (const std::invalid_argument& e) {
        eng::log::warning("localization: text of key \"" + key + "\" is not a usable format: " + e.what());
        return fmt;
    }
}

// The keys come in the map's sorted order, not in sheet order.
std::vector<std::string> Localization::keys() const {
    std::vector<std::string> out;
    out.reserve(rows_.size());
    for (const auto& entry : rows_)
        out.push_back(entry.first);
    return out;
}

}  // namespace game
