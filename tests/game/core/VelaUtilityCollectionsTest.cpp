/*
 * Exercises the list helpers of VelaUtility: ranking scores, choosing the visible part of a long
 * list, finding, filling and picking by a wrapping index. The cases are plain tables of input and
 * expected output, with empty lists, null lists and extreme positions among them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/VelaUtility.h"

namespace {

using game::VelaUtility;

TEST(VelaUtilityCollections, RankBlocksShareEqualScores) {
    // Ranks start at 0 for the highest score and leave no gap after a tie: in {50, 70, 50, 30} the
    // 70 gets 0, both 50s get 1 and the 30 gets 2. Results keep the input order.
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{90, 90, 80}, {0, 0, 1}}, {{50, 70, 50, 30}, {1, 0, 1, 2}}, {{}, {}}, {{-5, 0, -5}, {1, 0, 1}}};
    for (const auto& [scores, blocks] : cases)
        EXPECT_EQ(VelaUtility::GetRankBlock(scores), blocks);
}

TEST(VelaUtilityCollections, ListWindowStaysInsideTheList) {
    struct Case {
        int size, window, pos, start, end;
    };
    // The window is half open. Near an end it is shifted, not shortened: position 98 of 100 gives
    // 90 to 100. INT_MAX catches an overflow when half the window is added.
    const Case cases[] = {
        {5, 10, 3, 0, 5},  // not longer than the window: all of it
        {5, 5, 4, 0, 5},         {100, 10, 50, 45, 55},  {100, 9, 50, 45, 54},  // ceil before, floor after
        {100, 10, 2, 0, 10},     {100, 10, 98, 90, 100}, {100, 10, -7, 0, 10},
        {100, 10, 500, 90, 100}, {0, 0, 0, 0, 0},        {100, 10, INT_MAX, 90, 100},
    };
    for (const auto& c : cases) {
        // No case expects -1, so an output left unwritten fails.
        int start = -1, end = -1;
        VelaUtility::GetListWindow(c.size, c.window, c.pos, start, end);
        EXPECT_EQ(start, c.start) << c.size << "/" << c.window << " at " << c.pos;
        EXPECT_EQ(end, c.end) << c.size << "/" << c.window << " at " << c.pos;
    }
    int start = 0, end = 0;
    EXPECT_THROW(VelaUtility::GetListWindow(-1, 3, 0, start, end), std::invalid_argument);
    EXPECT_THROW(VelaUtility::GetListWindow(5, -3, 0, start, end), std::invalid_argument);
}

TEST(VelaUtilityCollections, IndexFillAndCircularPick) {
    std::vector<std::string> names = {"bow", "arrow", "bow"};
    EXPECT_EQ(VelaUtility::getIndexOfArray(names, "bow"), 0);
    EXPECT_EQ(VelaUtility::getIndexOfArray(names, "glove"), -1);

    std::vector<int> counts(4, 9);
    VelaUtility::InitIntArray(counts, -2);
    EXPECT_EQ(counts, (std::vector<int>{-2, -2, -2, -2}));

    // The index wraps in both directions: with three names, 4 picks index 1 and -1 picks index 2.
    EXPECT_EQ(*VelaUtility::getObjectFromList(names, 4), "arrow");
    EXPECT_EQ(*VelaUtility::getObjectFromList(names, -1), "bow");
    // The first and last names are equal, so only the address proves which was picked, and that it
    // is no copy.
    EXPECT_EQ(VelaUtility::getObjectFromList(names, -1), &names[2]);
    const std::vector<std::string>* absent = nullptr;
    EXPECT_EQ(VelaUtility::getObjectFromList(absent, 0), nullptr);
    EXPECT_EQ(VelaUtility::getObjectFromList(std::vector<int>{}, 0), nullptr);
}

}  // namespace
