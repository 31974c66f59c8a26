#pragma once
// The registration rule every content loader follows. Records are registered only while the
// start scene is being built; the first record of a key wins and later ones are dropped without
// a word, so loading the start scene again adds nothing.

#include <map>
#include <memory>
#include <vector>

namespace game {

template <typename Record>
using RecordPtr = std::shared_ptr<const Record>;

template <typename Key, typename Record>
using RecordDict = std::map<Key, RecordPtr<Record>>;

template <typename Record>
using RecordList = std::vector<RecordPtr<Record>>;

// Adds the record under its key; `list` may be null for a table without a list. Answers
// whether the record was added.
template <typename Key, typename Record>
bool RegisterRecord(bool startScenePresent, const Key& key, const RecordPtr<Record>& record,
                    RecordDict<Key, Record>& dict, RecordList<Record>* list) {
    if (!startScenePresent || !record) return false;
    if (dict.count(key) != 0) return false;
    dict.emplace(key, record);
    if (list) list->push_back(record);
    return true;
}

// The record of a key, or null.
template <typename Key, typename Record>
const Record* FindRecord(const RecordDict<Key, Record>& dict, const Key& key) {
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : it->second.get();
}

// Rebuilds a season list from the dictionary in key order, so index i is season i.
template <typename Record>
void RebuildInKeyOrder(const RecordDict<int, Record>& dict, RecordList<Record>& list) {
    list.clear();
    for (const auto& entry : dict)
        list.push_back(entry.second);
}

}  // namespace game
