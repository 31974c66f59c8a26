// The localization sheet is CSV text that spreadsheets export. The CSV reader must reject bad
// text with a DataError and read good text into rows that survive being written out again
// (every field quoted) and read back. The sheet built on it must reject a bad table with a
// DataError and answer every look-up of a good one in every language.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "QuietLog.h"
#include "engine/base/Errors.h"
#include "game/content/Csv.h"
#include "game/content/Localization.h"

namespace {

std::string quoted(const std::vector<game::csv::Row>& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.fields.size(); ++i) {
            if (i > 0) out += ',';
            out += '"';
            for (char c : row.fields[i])
                out += c == '"' ? std::string("\"\"") : std::string(1, c);
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

void checkCsv(std::string_view text) {
    std::vector<game::csv::Row> rows;
    try {
        rows = game::csv::parse(text, "fuzz.csv");
    } catch (const eng::DataError&) {
        return;
    }
    int line = 0;
    for (const auto& row : rows) {
        if (row.fields.empty() || row.line <= line) std::abort();
        line = row.line;
    }
    auto again = game::csv::parse(quoted(rows), "again.csv");
    if (again.size() != rows.size()) std::abort();
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (again[r].fields != rows[r].fields) std::abort();
}

void checkSheet(std::string_view text) {
    try {
        game::Localization sheet = game::Localization::parse(text, "strings.csv");
        if (!sheet.hasLanguage(game::Localization::kEnglish)) std::abort();
        std::vector<std::string> codes = sheet.languages();
        codes.push_back("french");
        codes.push_back("nowhere");
        const std::vector<std::string> keys = sheet.keys();
        for (const auto& code : codes) {
            sheet.setLanguage(code);
            for (const auto& key : keys) {
                if (!sheet.hasKey(key)) std::abort();
                if (sheet.get(key).empty()) std::abort();
                (void)sheet.format(key, {std::int64_t{1}, 2.5, std::string("three")});
                (void)sheet.text(key, code);
            }
            (void)sheet.get("no such key");
        }
    } catch (const eng::DataError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_log::quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkCsv(text);
    checkSheet(text);
    return 0;
}
