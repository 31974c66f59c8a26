// Merging a newer record (a shipped default copy) into a stored one.

#include "game/core/VelaUtility.h"
#include "game/profile/VelaFileData.h"

namespace game {

void VelaFileData::versionControl(const VelaFileData* newVersion) {
    if (!newVersion || fileBody.empty() || newVersion->fileBody.empty()) return;
    // Past this check both casts in the append and update steps succeed or fail together.
    if (!fileBody.sameTypeAs(newVersion->fileBody)) return;
    switch (newVersion->versionControlType) {
        case VelaFileVersionControlType::overwrite:
            versionControlOverwrite(newVersion->fileBody);
            break;
        case VelaFileVersionControlType::append:
            versionControlAppend(newVersion->fileBody);
            break;
        case VelaFileVersionControlType::update:
            versionControlUpdate(newVersion->fileBody);
            break;
        case VelaFileVersionControlType::VelaDefault:
        case VelaFileVersionControlType::noControl:
        default:
            // Leaves the version old as well, so the default copy still counts as newer at the
            // next comparison.
            return;
    }
    // Reached after a body of another type too, such as a UserData under append, which stays as it
    // is while the version advances.
    version = newVersion->version;
}

void VelaFileData::versionControlOverwrite(const eng::StreamObject& newBody) {
    fileBody = newBody;
}

void VelaFileData::versionControlAppend(const eng::StreamObject& newBody) {
    // The cast gives null for a body of another type, so at most one of the two branches acts.
    if (auto table = fileBody.as<eng::Hashtable>())
        hashtableVersionAppend(table.get(), newBody.as<eng::Hashtable>().get());
    if (auto tables = fileBody.as<HashtableMap>())
        dicHashtableVersionAppend(tables.get(), newBody.as<HashtableMap>().get());
}

void VelaFileData::versionControlUpdate(const eng::StreamObject& newBody) {
    if (auto table = fileBody.as<eng::Hashtable>())
        hashtableVersionUpdate(table.get(), newBody.as<eng::Hashtable>().get());
    if (auto tables = fileBody.as<HashtableMap>())
        dicHashtableVersionUpdata(tables.get(), newBody.as<HashtableMap>().get());
}

void VelaFileData::hashtableVersionAppend(eng::Hashtable* old, const eng::Hashtable* newer) {
    if (!old || !newer) return;
    // try_emplace leaves an existing key alone: old {a:1} with newer {a:5, b:2} becomes {a:1,
    // b:2}. Tables nested as values are not merged deeper.
    for (const auto& [key, value] : *newer)
        old->try_emplace(key, value);
}

void VelaFileData::hashtableVersionUpdate(eng::Hashtable* old, const eng::Hashtable* newer) {
    if (!old || !newer) return;
    // Adding first and erasing second leaves exactly the newer table's keys, with old values where
    // there were any: {a:1, c:3} with newer {a:5, b:2} becomes {a:1, b:2}.
    hashtableVersionAppend(old, newer);
    std::erase_if(*old, [newer](const auto& entry) { return newer->count(entry.first) == 0; });
}

void VelaFileData::dicHashtableVersionAppend(HashtableMap* old, const HashtableMap* newer) {
    if (!old || !newer) return;
    for (const auto& [key, table] : *newer) {
        // A text key the old map lacks takes the whole table; otherwise the two tables are merged
        // key by key.
        auto [it, added] = old->try_emplace(key, table);
        if (!added) hashtableVersionAppend(&it->second, &table);
    }
}

void VelaFileData::dicHashtableVersionUpdata(HashtableMap* old, const HashtableMap* newer) {
    if (!old || !newer) return;
    dicHashtableVersionAppend(old, newer);
    for (auto it = old->begin(); it != old->end();) {
        auto match = newer->find(it->first);
        if (match == newer->end()) {
            // erase returns the next valid iterator, so only the other branch advances.
            it = old->erase(it);
        } else {
            hashtableVersionUpdate(&it->second, &match->second);
            ++it;
        }
    }
}

void VelaFileBodyHashtable::versionOverwrite(const eng::Hashtable& newer) {
    fileBody = VelaUtility::DeepCopy(newer);
}

}  // namespace game
