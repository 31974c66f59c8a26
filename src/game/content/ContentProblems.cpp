/*
 * Collects content faults as text parts and formats them for a report or for one exception.
 */
#include "game/content/ContentProblems.h"

#include "engine/base/Errors.h"

namespace game {

std::string ContentProblem::str() const {
    std::string out = file;
    // Empty parts are left out, so a fault of the whole file reads "items.json: message".
    if (!record.empty()) out += ": record \"" + record + "\"";
    if (!field.empty()) out += ": field \"" + field + "\"";
    return out + ": " + message;
}

void ContentProblems::add(std::string file, std::string record, std::string field, std::string message) {
    list_.push_back({std::move(file), std::move(record), std::move(field), std::move(message)});
}

std::string ContentProblems::str() const {
    std::string out;
    for (const auto& p : list_)
        out += p.str() + "\n";
    return out;
}

void ContentProblems::throwIfAny() const {
    if (empty()) return;
    std::string text = str();
    // Drops the newline after the last problem; the early return guarantees there is one.
    text.pop_back();
    throw eng::DataError(text);
}

}  // namespace game
