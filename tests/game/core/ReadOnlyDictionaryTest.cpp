/*
 * Checks a read-only view over a map. The view refers to the caller's map instead of copying it,
 * so reads follow later changes and the map must outlive the view. Writing calls exist but throw,
 * and the map is compared with a copy after each attempt. Both an ordered and an unordered map
 * serve as the store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/core/ReadOnlyDictionary.h"

namespace {

using View = game::ReadOnlyDictionary<std::string, int>;

TEST(ReadOnlyDictionary, ReadsPassThroughAndLaterChangesShow) {
    std::map<std::string, int> prices = {{"bow", 100}, {"arrow", 20}};
    View view(prices);
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_EQ(view.Count(), 2u);
    EXPECT_EQ(view["bow"], 100);
    EXPECT_THROW(view["glove"], std::out_of_range);

    // The key is added to the map after the view was made, and the view must find it.
    prices["glove"] = 55;
    int value = 0;
    EXPECT_TRUE(view.TryGetValue("glove", value));
    EXPECT_EQ(value, 55);
    EXPECT_FALSE(view.TryGetValue("quiver", value));
    EXPECT_EQ(value, 55);  // untouched on a miss
    EXPECT_TRUE(view.ContainsKey("arrow"));
    EXPECT_TRUE(view.Contains({"arrow", 20}));
    // Contains needs both key and value to match; the key alone is not enough.
    EXPECT_FALSE(view.Contains({"arrow", 21}));
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"arrow", "bow", "glove"}));
    // Values come in the order of Keys, so equal indices belong together: "arrow" with 20.
    EXPECT_EQ(view.Values(), (std::vector<int>{20, 100, 55}));

    int sum = 0;
    for (const auto& [name, price] : view)
        sum += price;
    EXPECT_EQ(sum, 175);
}

TEST(ReadOnlyDictionary, CopyToNeedsRoomFromTheIndex) {
    std::map<std::string, int> m = {{"a", 1}, {"b", 2}};
    View view(m);
    std::vector<std::pair<std::string, int>> array(3, {"x", 0});
    // Two entries from index 1 fill slots 1 and 2 of three, an exact fit. From index 2 they would
    // need four slots.
    view.CopyTo(array, 1);
    EXPECT_EQ(array, (std::vector<std::pair<std::string, int>>{{"x", 0}, {"a", 1}, {"b", 2}}));
    EXPECT_THROW(view.CopyTo(array, 2), std::out_of_range);
    EXPECT_THROW(view.CopyTo(array, 9), std::out_of_range);
    // The room is checked before anything is copied; otherwise the failed call at index 2 would
    // have put "a" in this slot.
    EXPECT_EQ(array[2], (std::pair<std::string, int>{"b", 2}));
}

TEST(ReadOnlyDictionary, EveryWriteFailsWithTheSameMessageAndChangesNothing) {
    std::unordered_map<int, std::string> names = {{1, "one"}, {2, "two"}};
    game::ReadOnlyDictionary<int, std::string, std::unordered_map<int, std::string>> view(names);
    const auto before = names;
    const std::function<void()> writes[] = {
        [&] { view.Add(3, "three"); },    [&] { view.Add({3, "three"}); }, [&] { view.Remove(1); },
        [&] { view.Remove({1, "one"}); }, [&] { view.Set(1, "uno"); },     [&] { view.Clear(); },
    };
    for (std::size_t i = 0; i < std::size(writes); ++i) {
        try {
            writes[i]();
            ADD_FAILURE() << "write " << i << " did not throw";
        } catch (const game::NotSupportedError& e) {
            EXPECT_STREQ(e.what(), "This dictionary is read-only") << "write " << i;
        }
        // The comparison sits inside the loop so that a failure points at the write that caused
        // it.
        EXPECT_EQ(names, before) << "write " << i;
    }
    static_assert(std::is_base_of_v<std::logic_error, game::NotSupportedError>);
}

}  // namespace
