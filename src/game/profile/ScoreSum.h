#pragma once
// Score totals of the season records. A stored file may hold any numbers, so sums are taken
// wide and kept inside int instead of overflowing.

#include <limits>

namespace game {

inline int ClampToInt(long long value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The sum of `score(e)` over the elements.
template <typename List, typename Score>
int SumOf(const List& list, Score score) {
    long long total = 0;
    for (const auto& e : list)
        total += score(e);
    return ClampToInt(total);
}

// The sum of the rounds' best scores: a season's score.
template <typename Rounds>
int SumBestScores(const Rounds& rounds) {
    return SumOf(rounds, [](const auto& round) { return static_cast<long long>(round.bestScore.get()); });
}

}  // namespace game
