/*
 * Parses comma-separated text in a single pass, one UTF-8 sequence at a time, with flags for being
 * inside quotes, just after them, and for whether the record has begun. Every sequence is
 * validated before it is used. The first fault throws with the source and line, so no partial
 * result is returned.
 */
#include "game/content/Csv.h"

#include <cstdint>

#include "engine/base/Errors.h"

namespace game::csv {

namespace {

[[noreturn]] void fail(const std::string& source, int line, const std::string& what) {
    throw eng::DataError(source + ": line " + std::to_string(line) + ": " + what);
}

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when it is not one
// (overlong forms, surrogates and code points above U+10FFFF included).
std::size_t utf8Length(std::string_view text, std::size_t i) {
    // char may be signed, so bytes are made unsigned before the masks and comparisons.
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    std::uint8_t b = byte(i);
    if (b < 0x80) return 1;
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if ((b & 0xE0) == 0xC0) {
        n = 2;
        cp = b & 0x1Fu;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3;
        cp = b & 0x0Fu;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4;
        cp = b & 0x07u;
    } else {
        return 0;
    }
    // Must come before the loop below, which would otherwise read past the end on a cut-off
    // sequence.
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3Fu);
    }
    // Smallest code point allowed for each length, indexed by n. The bytes C0 AF decode to 0x2F
    // with n = 2, below 0x80, so they are refused as overlong.
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::vector<Row> parse(std::string_view text, const std::string& source) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    std::vector<Row> rows;
    Row row;
    std::string field;
    int line = 1;
    bool inQuotes = false;
    bool wasQuoted = false;   // the current field was a quoted one, now closed
    bool rowHasText = false;  // the current record has at least a comma or a character
    int quoteLine = 0;

    auto endField = [&] {
        row.fields.push_back(std::move(field));
        field.clear();
        wasQuoted = false;
    };
    auto endRow = [&] {
        if (rowHasText) {
            endField();
            rows.push_back(std::move(row));
        }
        row = Row{};
        field.clear();
        wasQuoted = false;
        rowHasText = false;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        std::size_t len = utf8Length(text, i);
        if (len == 0) fail(source, line, "bytes that are not UTF-8");
        // Follows the current line until the record begins, then stays put, so a record with line
        // breaks inside quotes keeps its starting line.
        if (!rowHasText) row.line = line;

        if (inQuotes) {
            if (c == '"') {
                // A doubled quote stands for one: "a""b" yields a"b, and both characters are
                // skipped together.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    i += 2;
                    continue;
                }
                inQuotes = false;
                wasQuoted = true;
            } else {
                if (c == '\n') ++line;
                field.append(text.substr(i, len));
            }
            i += len;
            continue;
        }

        if (c == ',') {
            rowHasText = true;
            endField();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))
                fail(source, line, "a carriage return that does not end a line");
            // Steps over the carriage return so that the shared advance below passes the line
            // feed, counting CRLF as one line.
            if (c == '\r') ++i;
            endRow();
            ++line;
        } else if (wasQuoted) {
            fail(source, line, "text after the closing quote of a field");
        } else if (c == '"') {
            if (!field.empty()) fail(source, line, "a quote inside a field that does not start with one");
            inQuotes = true;
            // Set at the opening quote, so a line holding only "" is a record with one empty
            // field, not an empty line.
            rowHasText = true;
            quoteLine = line;
        } else {
            rowHasText = true;
            field.append(text.substr(i, len));
        }
        i += len;
    }
    if (inQuotes) fail(source, quoteLine, "a quoted field that is never closed");
    // Stores a last record that has no line break after it; after a final line break it adds
    // nothing.
    endRow();
    return rows;
}

}  // namespace game::csv
