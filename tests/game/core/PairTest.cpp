/*
 * Checks lookups in lists of key and value pairs. A search walks from the front and answers with
 * an index, a value or a pointer to the pair, and a miss gives -1 or null. The typed suite runs
 * the same lookups on the plain and the protected string pair, so the two cannot drift apart.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/core/GridVector.h"
#include "game/core/VelaPair.h"

namespace {

using game::VelaStringIntPair;
using game::VelaStringOpsIntPair;

TEST(VelaPair, IndexOfFindsTheFirstEqualKey) {
    std::vector<game::VelaPair<game::GridVector, int>> cells = {{{1, 2}, 10}, {{3, 4}, 20}, {{1, 2}, 30}};
    // The key {1, 2} occurs at 0 and 2, and the lower index wins.
    EXPECT_EQ((game::VelaPair<game::GridVector, int>::IndexOf(cells, {1, 2})), 0);
    EXPECT_EQ((game::VelaPair<game::GridVector, int>::IndexOf(cells, {3, 4})), 1);
    EXPECT_EQ((game::VelaPair<game::GridVector, int>::IndexOf(cells, {0, 0})), -1);
    game::VelaPair<std::string, float> blank;
    EXPECT_EQ(blank.key, "");
    EXPECT_EQ(blank.val, 0.0f);
}

// Both string-keyed pairs answer the same way, including for an absent list.
template <typename Pair>
class StringPairLookups : public ::testing::Test {};
using StringPairs = ::testing::Types<VelaStringIntPair, VelaStringOpsIntPair>;
TYPED_TEST_SUITE(StringPairLookups, StringPairs);

TYPED_TEST(StringPairLookups, FirstExactMatchAndMinusOneOtherwise) {
    using Pair = TypeParam;
    std::vector<Pair> list = {Pair("gold", 5), Pair("Gold", 6), Pair("gold", 7), Pair("stored", -1)};
    // The null pointer selects the overloads that take a list pointer, which must treat it like an
    // empty list.
    const std::vector<Pair>* absent = nullptr;

    EXPECT_EQ(Pair::IndexOf(list, "gold"), 0);
    EXPECT_EQ(Pair::IndexOf(list, "GOLD"), -1);  // case-sensitive
    EXPECT_EQ(Pair::IndexOf(absent, "gold"), -1);

    EXPECT_EQ(Pair::GetValue(list, "Gold"), 6);
    EXPECT_EQ(Pair::GetValue(list, "missing"), -1);
    EXPECT_EQ(Pair::GetValue(list, "stored"), -1);  // indistinguishable from a miss, by design
    EXPECT_EQ(Pair::GetValue(absent, "gold"), -1);

    // The result points into the vector itself, so growing the list can leave it dangling.
    EXPECT_EQ(Pair::GetPair(list, "gold"), &list[0]);
    EXPECT_EQ(Pair::GetPair(list, "missing"), nullptr);
    EXPECT_EQ(Pair::GetPair(absent, "gold"), nullptr);
    Pair::GetPair(list, "gold")->val = 50;  // a found pair of a mutable list can be changed
    EXPECT_EQ(Pair::GetValue(list, "gold"), 50);
}

TEST(VelaStringOpsIntPair, KeepsTheValueProtected) {
    VelaStringOpsIntPair p("coins", 424242);
    EXPECT_EQ(p.val.get(), 424242);
    int plain = 424242;
    // Only the leading bytes of the stored form are compared, as many as an int has; they must
    // differ from the plain value.
    EXPECT_NE(std::memcmp(p.val.rawBytes().data(), &plain, sizeof plain), 0);
}

}  // namespace
