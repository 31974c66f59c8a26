/*
 * Parses the text in one pass, with a callback that keeps the keys of the objects still being
 * read, and turns both a syntax error and a repeated key into a DataError that starts with the
 * source name.
 */
#include "engine/fsm/GraphJson.h"

#include <set>
#include <vector>

#include "engine/base/Errors.h"

namespace eng {

nlohmann::json parseGraphJson(std::string_view text, const std::string& source) {
    using json = nlohmann::json;
    std::vector<std::set<std::string>> open;  // the keys of each object being read
    std::string repeated;
    auto watch = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
                open.emplace_back();
                break;
            case json::parse_event_t::object_end:
                if (!open.empty()) open.pop_back();
                break;
            case json::parse_event_t::key:
                // Each open object has its own set, so {"a":{"a":1}} passes, while {"a":1,"a":2}
                // fails the second insert and sets repeated to "a".
                if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second &&
                    repeated.empty())
                    repeated = parsed.get<std::string>();
                break;
            default:
                break;
        }
        return true;
    };
    json root;
    try {
        root = json::parse(text.begin(), text.end(), watch);
    } catch (const json::exception& e) {
        throw DataError(source + ": not valid JSON (" + e.what() + ")");
    }
    if (!repeated.empty())
        throw DataError(source + ": the key \"" + repeated + "\" appears twice in one object");
    return root;
}

}  // namespace eng
