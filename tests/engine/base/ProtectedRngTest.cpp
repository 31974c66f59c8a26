/*
 * Checks that Protected<T> behaves like a plain value while its raw bytes differ from it, and that
 * Rng keeps its range limits and repeats its sequence for a given seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Protected.h"
#include "engine/base/Rng.h"

namespace {

// Compares object bytes, so it suits plain types such as int and float; the string case below
// compares rawBytes() directly.
template <typename T>
bool bytesHoldPlain(const eng::Protected<T>& p, T plain) {
    return std::memcmp(p.rawBytes().data(), &plain, sizeof(T)) == 0;
}

TEST(Protected, ReadsAndWritesLikeThePlainTypeWithoutStoringIt) {
    eng::Protected<int> coins = 1234;
    EXPECT_EQ(coins, 1234);
    EXPECT_FALSE(bytesHoldPlain(coins, 1234));
    coins += 6;
    ++coins;
    EXPECT_EQ(coins.get(), 1241);

    eng::Protected<float> f = 2.5f;
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_FALSE(bytesHoldPlain(f, 2.5f));

    eng::Protected<double> d;
    EXPECT_EQ(d.get(), 0.0);
    eng::Protected<bool> b = true;
    EXPECT_TRUE(b);

    eng::Protected<std::string> s = std::string("Tq7!Lm2$");
    EXPECT_EQ(s.get(), "Tq7!Lm2$");
    EXPECT_NE(s.rawBytes(), "Tq7!Lm2$");
    EXPECT_EQ(eng::Protected<int>(5), eng::Protected<int>(5));
}

TEST(Rng, FloatDrawsIncludeBothEndsAndIntDrawsExcludeTheTop) {
    eng::Rng rng(42);
    int topHits = 0;
    for (int i = 0; i < 100000; ++i) {
        int v = rng.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        // Counts draws of 2, the highest value allowed, to show that the range reaches right up to
        // its excluded top.
        topHits += v == 2;
        float f = rng.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_GT(topHits, 0);
    // An empty range returns its bound, even for integers, where the top is otherwise excluded.
    EXPECT_EQ(rng.range(5, 5), 5);
    EXPECT_EQ(rng.range(2.0f, 2.0f), 2.0f);
}

TEST(Rng, SameSeedSameSequence) {
    eng::Rng a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
    eng::Rng::seedShared(9);
    float first = eng::Rng::shared().value();
    // Seeding again must restart the shared generator, so its first draw repeats.
    eng::Rng::seedShared(9);
    EXPECT_EQ(eng::Rng::shared().value(), first);
}

}  // namespace
