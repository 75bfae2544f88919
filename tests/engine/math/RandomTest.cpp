/*
 * Checks the seeded generator Random: its raw 32-bit output, its integer and float ranges and its
 * unit-interval value. The seeds are fixed, so the statistical checks also draw the same numbers
 * on each run. A draw advances the generator's state, so tests that compare two generators have to
 * make the same calls on both in the same order.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

TEST(RandomSequence, IsPinnedForAGivenSeed) {
    // Recorded runs depend on these: a change here is a change of every seeded sequence.
    struct GoldenCase {
        std::uint64_t seed;
        std::array<std::uint32_t, 5> values;
    };
    const std::vector<GoldenCase> cases = {
        {0, {0xdec9045du, 0x9a089d75u, 0xab77d362u, 0xc3e16405u, 0x5c95a8dau}},
        {12345, {0x89f4befdu, 0x94e95a78u, 0x7a8293bcu, 0xf0f3ccf8u, 0x4b9122d4u}},
    };
    for (const GoldenCase& c : cases) {
        Random random(c.seed);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(random.NextUInt(), c.values[i]) << "seed " << c.seed << ", value " << i;
        }
    }
}

TEST(RandomSequence, SameSeedSameSequenceAndReseedRestarts) {
    Random a(42);
    Random b(42);
    Random other(43);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t value = a.NextUInt();
        ASSERT_EQ(value, b.NextUInt()) << "draw " << i;
        // Two unrelated 32-bit draws match about once in four billion, so the bound of 990 out of
        // 1000 leaves ample room.
        differences += value != other.NextUInt() ? 1 : 0;
    }
    EXPECT_GT(differences, 990);

    // a has already made 1000 draws, so this shows that reseeding discards all progress. Mixing
    // integer and float draws below also checks that both take the same share of the sequence.
    a.Reseed(42);
    Random fresh(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(-10, 10), fresh.Range(-10, 10));
        ASSERT_EQ(a.Value(), fresh.Value());
    }
    // A copy takes the current state along, so both objects give the same next value and then
    // advance on their own.
    Random copy = a;
    EXPECT_EQ(copy.NextUInt(), a.NextUInt());
}

TEST(RandomIntRange, ExcludesTheUpperBoundAndCoversEveryValue) {
    struct RangeCase {
        int min;
        int max;
    };
    const std::vector<RangeCase> cases = {{0, 1}, {0, 2}, {0, 3}, {-2, 3}, {10, 17}, {-5, -1}};
    Random random(7);
    for (const RangeCase& c : cases) {
        // One counter per possible value, indexed by its distance from min: for [-2, 3) the value
        // -2 uses slot 0 and 2 uses slot 4. With 2000 draws over at most 7 values, each is
        // expected more than 280 times.
        std::vector<int> counts(static_cast<std::size_t>(c.max - c.min), 0);
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            ++counts[static_cast<std::size_t>(value - c.min)];
        }
        for (std::size_t k = 0; k < counts.size(); ++k) {
            EXPECT_GT(counts[k], 0) << "value " << c.min + static_cast<int>(k) << " never drawn from ["
                                    << c.min << ", " << c.max << ")";
        }
    }
}

TEST(RandomIntRange, EmptyOrInvertedRangeGivesMinAndDrawsNothing) {
    Random random(99);
    Random twin(99);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 4), 5);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    // The twin has not been touched, so equal outputs here prove that the three calls above used
    // up no draw.
    EXPECT_EQ(random.NextUInt(), twin.NextUInt());
}

TEST(RandomIntRange, WidestRangeDoesNotOverflow) {
    Random random(3);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        // The span is 2^32 - 1, which does not fit an int, so max - min has to be computed in a
        // wider or unsigned type.
        const int value = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawPositive);
}

TEST(RandomIntRange, HasNoBiasOnASpanThatDoesNotDivideTwoToThe32) {
    // Span 3 * 2^30: plain modulo would put half the draws in the lowest third, and multiply-shift
    // without rejection would put half of them on multiples of 3.
    constexpr std::int64_t Third = std::int64_t{1} << 30;
    const int min = INT_MIN;
    // The sum is done in 64 bits, since 3 * 2^30 exceeds INT_MAX; the result, 2^30, fits an int
    // again.
    const int max = static_cast<int>(INT_MIN + 3 * Third);
    Random random(2024);
    constexpr int Draws = 30000;
    int lowThird = 0;
    int multiplesOfThree = 0;
    for (int i = 0; i < Draws; ++i) {
        // Widened before subtracting, because the offset can reach 3 * 2^30 - 1.
        const std::int64_t offset = static_cast<std::int64_t>(random.Range(min, max)) - min;
        ASSERT_GE(offset, 0);
        ASSERT_LT(offset, 3 * Third);
        lowThird += offset < Third ? 1 : 0;
        multiplesOfThree += offset % 3 == 0 ? 1 : 0;
    }
    // With 30000 draws the share varies by about 0.003, so 0.02 leaves room for chance while a
    // biased share of one half is far outside.
    EXPECT_NEAR(static_cast<double>(lowThird) / Draws, 1.0 / 3.0, 0.02);
    EXPECT_NEAR(static_cast<double>(multiplesOfThree) / Draws, 1.0 / 3.0, 0.02);
}

TEST(RandomFloatRange, StaysInsideBothBoundsIncluded) {
    struct RangeCase {
        float min;
        float max;
    };
    // {3, 2} checks that the bounds may come in either order. In the last row max - min overflows
    // a float to infinity, so min + (max - min) * t would leave the range.
    const std::vector<RangeCase> cases = {
        {2.f, 3.f}, {0.1f, 0.7f}, {3.f, 2.f}, {-1.f, 1.f}, {-FLT_MAX, FLT_MAX}};
    Random random(11);
    for (const RangeCase& c : cases) {
        const float lo = std::min(c.min, c.max);
        const float hi = std::max(c.min, c.max);
        // Both start at the opposite end, so the first draw replaces them. For 2 to 3, some draw
        // must then fall below 2.01 and another above 2.99.
        float smallest = hi;
        float largest = lo;
        for (int i = 0; i < 5000; ++i) {
            const float value = random.Range(c.min, c.max);
            ASSERT_GE(value, lo);
            ASSERT_LE(value, hi);
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
        EXPECT_LT(smallest, lo + (hi - lo) * 0.01f) << "[" << c.min << ", " << c.max << "]";
        EXPECT_GT(largest, hi - (hi - lo) * 0.01f) << "[" << c.min << ", " << c.max << "]";
    }
    EXPECT_EQ(random.Range(4.5f, 4.5f), 4.5f);
}

TEST(RandomValue, CoversTheUnitIntervalEvenly) {
    Random random(5);
    std::array<int, 10> buckets{};
    for (int i = 0; i < 20000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.f);
        ASSERT_LE(value, 1.f);
        // Value may return exactly 1, which would index slot 10, so the cap puts it in the last
        // bucket.
        ++buckets[std::min<std::size_t>(9, static_cast<std::size_t>(value * 10.f))];
    }
    for (int count : buckets) {
        // Chance moves a bucket of 2000 by about 42, so 200 allows almost five times that.
        EXPECT_NEAR(count, 2000, 200);
    }
}

}  // namespace
}  // namespace engine
