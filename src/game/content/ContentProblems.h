#pragma once
// What is wrong with a content folder: each problem names the file, the record and the field,
// so the person who wrote the data can find it. Loading collects them all instead of stopping
// at the first, so one run of the validator lists every fault.

#include <string>
#include <vector>

namespace game {

struct ContentProblem {
    std::string file;    // "items.json"
    std::string record;  // "bw01", "season 2", or "" for the file as a whole
    std::string field;   // "itemOption[0].amount", or "" for the record as a whole
    std::string message;

    // items.json: record "bw01": field "standardCost.amount": expected a whole number
    std::string str() const;
};

class ContentProblems {
public:
    void add(std::string file, std::string record, std::string field, std::string message);
    bool empty() const { return list_.empty(); }
    std::size_t size() const { return list_.size(); }
    const std::vector<ContentProblem>& list() const { return list_; }
    // One line per problem.
    std::string str() const;
    // Throws eng::DataError with every problem, one per line, when there is any.
    void throwIfAny() const;

private:
    std::vector<ContentProblem> list_;
};

}  // namespace game
