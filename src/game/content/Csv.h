#pragma once
// A reader of RFC 4180 comma-separated text in UTF-8: fields separated by commas, records by
// CRLF or LF, a field in double quotes may hold commas, line breaks and doubled quotes ("").
// The localization sheet is written in this form because every spreadsheet exports it.

#include <string>
#include <string_view>
#include <vector>

namespace game::csv {

struct Row {
    int line = 0;  // 1-based line on which the record starts
    std::vector<std::string> fields;
};

// Every record of the text, in order; empty lines are skipped and a leading UTF-8 byte order
// mark is ignored. Throws eng::DataError "<source>: line N: ..." for an unterminated quoted
// field, text after a closing quote, a quote inside an unquoted field or bytes that are not
// UTF-8.
std::vector<Row> parse(std::string_view text, const std::string& source);

}  // namespace game::csv
