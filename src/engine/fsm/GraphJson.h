#pragma once
// Reads a graph file's JSON strictly: besides bad syntax, a key written twice in one object is
// an error, since the parser would otherwise keep one of the two silently.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

// Throws DataError "<source>: ..." for text that is not JSON or repeats a key.
nlohmann::json parseGraphJson(std::string_view text, const std::string& source);

}  // namespace eng
