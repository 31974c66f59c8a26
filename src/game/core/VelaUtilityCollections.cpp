/*
 * Ranks scores, fills integer arrays and places a window over a list, working only on the
 * arguments.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "game/core/VelaUtility.h"

namespace game {

std::vector<int> VelaUtility::GetRankBlock(const std::vector<int>& scores) {
    std::vector<int> distinct = scores;
    std::sort(distinct.begin(), distinct.end(), std::greater<>());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<int> blocks;
    blocks.reserve(scores.size());
    for (int s : scores) {
        // The search must use the same descending order as the sort. The position found is the
        // number of distinct values above s: with 70, 50, 30 the score 50 lands at 1.
        auto at = std::lower_bound(distinct.begin(), distinct.end(), s, std::greater<>());
        blocks.push_back(static_cast<int>(at - distinct.begin()));
    }
    return blocks;
}

void VelaUtility::InitIntArray(std::span<int> array, int value) {
    std::fill(array.begin(), array.end(), value);
}

void VelaUtility::GetListWindow(int size, int windowSize, int windowPos, int& start, int& end) {
    if (size < 0 || windowSize < 0) {
        throw std::invalid_argument("GetListWindow: negative size " + std::to_string(size) + " or window " +
                                    std::to_string(windowSize));
    }
    if (size <= windowSize) {
        start = 0;
        end = size;
        return;
    }
    // Wide enough that a position near the ends of int cannot overflow.
    long long first = static_cast<long long>(windowPos) - (static_cast<long long>(windowSize) + 1) / 2;
    // Both halves add up to windowSize, odd or even: window 5 at position 10 runs from 7 to 12.
    long long last = static_cast<long long>(windowPos) + windowSize / 2;
    // A window past either end is shifted, not shortened: with size 20 and window 5, position 19
    // gives 16 to 21, moved to 15 to 20.
    if (first < 0) {
        first = 0;
        last = windowSize;
    } else if (last > size) {
        first = size - windowSize;
        last = size;
    }
    start = static_cast<int>(first);
    end = static_cast<int>(last);
}

}  // namespace game
