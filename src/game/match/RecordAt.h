#pragma once
// Entry `index` of a record list, or null when the list has no such entry: the profile's lists
// come from a stored file and may be shorter than the content says.

#include <cstddef>

namespace game {

template <typename List>
auto* RecordAt(List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

// Round `round` of season `season`, or null.
template <typename Seasons>
auto* RoundRecordAt(Seasons& seasons, int season, int round) {
    auto* s = RecordAt(seasons, season);
    return s ? RecordAt(s->roundInfo, round) : nullptr;
}

}  // namespace game
