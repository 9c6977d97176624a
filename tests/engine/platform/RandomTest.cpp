#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using engine::Random;

// The same seed must give glibc's own sequence, so replays recorded with the C library match.
TEST(RandomTest, Lrand48MatchesTheCLibraryForTheSameSeed)
{
    const std::vector<long> seeds = {0, 1, 42, -1, 123456789, 0x7fffffff, 0x123456789ABCL, -987654321};
    for (long seed : seeds) {
        SCOPED_TRACE(seed);
        Random::srand48(seed);
        ::srand48(seed);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(Random::lrand48(), ::lrand48()) << "draw " << i;
        }
        // drand48 steps the same generator.
        for (int i = 0; i < 100; ++i) {
            ASSERT_EQ(Random::drand48(), ::drand48()) << "draw " << i;
            ASSERT_EQ(Random::lrand48(), ::lrand48()) << "draw " << i;
        }
    }
}

TEST(RandomTest, Lrand48StaysInItsRange)
{
    Random::srand48(7);
    for (int i = 0; i < 10000; ++i) {
        long v = Random::lrand48();
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 1L << 31);
        double d = Random::drand48();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

// Held, both draws sit at the middle whatever the seed; a seed given meanwhile is where the
// sequence starts once released, and the draws held did not step it.
TEST(RandomTest, HeldDrawsGiveTheMiddleAndReleasedOnesTheSeededSequence)
{
    Random::holdAtMiddle(true);
    Random::srand48(42);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Random::lrand48(), 1L << 30);
        EXPECT_EQ(Random::drand48(), 0.5);
    }
    Random::holdAtMiddle(false);
    ::srand48(42);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(Random::lrand48(), ::lrand48()) << "draw " << i;
    }
}

std::vector<std::uint32_t> draws(std::uint64_t seed, int count)
{
    Random::seedArc4random(seed);
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(Random::arc4random());
    }
    return out;
}

TEST(RandomTest, SeededArc4randomRepeatsItsSequence)
{
    EXPECT_EQ(draws(7, 100), draws(7, 100));
    EXPECT_EQ(draws(0, 100), draws(0, 100));
    EXPECT_NE(draws(7, 100), draws(8, 100));
    EXPECT_NE(draws(0, 100), std::vector<std::uint32_t>(100, 0));
}

TEST(RandomTest, UniformDrawsStayBelowTheBound)
{
    Random::seedArc4random(11);
    const std::vector<std::uint32_t> bounds = {2, 3, 7, 1000, 0x80000001u, 0xFFFFFFFFu};
    for (std::uint32_t bound : bounds) {
        SCOPED_TRACE(bound);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_LT(Random::arc4random_uniform(bound), bound);
        }
    }
    EXPECT_EQ(Random::arc4random_uniform(0), 0u);
    EXPECT_EQ(Random::arc4random_uniform(1), 0u);
}

// With a fixed seed this is deterministic; it shows the rejection step keeps small bounds even.
TEST(RandomTest, UniformDrawsAreEvenlySpread)
{
    Random::seedArc4random(2024);
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i) {
        ++counts[Random::arc4random_uniform(3)];
    }
    for (int count : counts) {
        EXPECT_NEAR(count, 10000, 500);
    }
}

} // namespace
