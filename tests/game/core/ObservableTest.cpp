/*
 * Checks the observable numbers: what a write stores, and who is told about it. The range types
 * clamp before storing, the plain integer stores anything, and both callback lists allow
 * duplicates only through their exposed add. Each test subscribes a closure that records or counts
 * calls, then compares that record with the writes made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/core/Observable.h"
#include "game/core/VelaEncryptNumber.h"

namespace {

using game::ObsFloatRange;
using game::ObsInt;
using game::ObsIntRange;
using game::VelaCallback;

TEST(ObsIntRange, WritesAreClampedAndEveryWriteNotifies) {
    ObsIntRange range(0, 10);
    std::vector<int> heard;
    range.OnAction(VelaCallback<int>::closure([&](int v) { heard.push_back(v); }));

    struct Case {
        int written, stored;
    };
    const Case cases[] = {{15, 10}, {-3, 0}, {5, 5}, {5, 5}, {0, 0}, {10, 10}};
    for (const auto& c : cases) {
        range.VAL(c.written);
        EXPECT_EQ(range.VAL(), c.stored) << "wrote " << c.written;
    }
    // Listeners hear the stored value, not the written one: 15 arrives as 10 and -3 as 0. The
    // second 5 changes nothing yet is still announced.
    EXPECT_EQ(heard, (std::vector<int>{10, 0, 5, 5, 0, 10}));
}

TEST(ObsFloatRange, LimitsStartAtZeroAndNaNIsHeldAtTheLowLimit) {
    ObsFloatRange range;
    range.VAL(3.5f);
    EXPECT_EQ(range.VAL(), 0.0f);  // limits 0 and 0 until the owner sets them
    range.lowLimit = -1.0f;
    range.highLimit = 2.0f;
    range.VAL(1.25f);
    EXPECT_EQ(range.VAL(), 1.25f);
    range.VAL(std::nanf(""));
    EXPECT_EQ(range.VAL(), -1.0f);
}

TEST(ObsInt, StoresProtectedAndExposesItsListForDuplicates) {
    ObsInt coins(1234);
    // The plain bytes of the value are nowhere in the object.
    const int plain = 1234;
    const auto* object = reinterpret_cast<const unsigned char*>(&coins);
    const auto* value = reinterpret_cast<const unsigned char*>(&plain);
    // std::search returns the end of the searched range when there is no match, so equality here
    // means the bytes were not found.
    EXPECT_EQ(std::search(object, object + sizeof coins, value, value + sizeof plain), object + sizeof coins);

    int calls = 0;
    auto cb = VelaCallback<int>::closure([&](int) { ++calls; });
    coins.onAction.add(cb);
    coins.onAction.add(cb);
    coins.OnAction(cb);  // already there: no third registration
    coins.VAL(-50);      // the plain form stores anything
    EXPECT_EQ(coins.VAL(), -50);
    EXPECT_EQ(calls, 2);
    coins.removeOnAction(cb);
    coins.doAction();
    // The write called two registrations; removing one leaves one, and doAction makes the third
    // call.
    EXPECT_EQ(calls, 3);
}

TEST(VelaEncryptNumber, ValWriteNotifiesAndPlainWriteDoesNot) {
    game::VelaEncryptFloat f;
    std::vector<float> heard;
    auto cb = VelaCallback<float>::closure([&](float v) { heard.push_back(v); });
    f.OnValueChange(cb);
    f.OnValueChange(cb);
    f.Val(2.5f);
    // Assigning the field skips the listeners, so 9 is missing from the list below.
    f.val = 9.0f;
    EXPECT_EQ(f.Val(), 9.0f);
    f.onValueChange.add(cb);
    f.Val(1.0f);
    f.removeOnValueChange(cb);
    f.Val(4.0f);
    // The refused duplicate gives one 2.5, the forced one gives two 1s, and after one removal 4 is
    // heard once.
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 1.0f, 1.0f, 4.0f}));
}

}  // namespace
