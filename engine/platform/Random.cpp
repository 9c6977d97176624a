/*
 * Serves two independent random streams, each one process-wide state behind its own mutex. The
 * 48-bit linear congruential stream feeds lrand48, lrand48Fraction and drand48, starts from zero
 * until srand48 sets it, and can be held at a constant. The xoshiro stream feeds arc4random and
 * arc4random_uniform and seeds itself from the system on its first draw unless seedArc4random came
 * earlier.
 */
#include "engine/platform/Random.h"

#include <mutex>
#include <random>
#include <sys/random.h>

namespace engine {
namespace {

constexpr std::uint64_t kMask48 = (std::uint64_t{1} << 48) - 1;
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;

struct Lcg48 {
    std::mutex mutex;
    std::uint64_t x = 0;
    bool held = false;

    std::uint64_t next()
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A held draw leaves x alone, so the sequence resumes where it stood. 2^47 is half the
        // range: lrand48 gives 2^30 and both fractions give 0.5.
        if (held) {
            return std::uint64_t{1} << 47;
        }
        // The product may wrap at 64 bits, which leaves the low 48 bits kept here correct.
        x = (kMultiplier * x + kIncrement) & kMask48;
        return x;
    }
};

Lcg48& lcg()
{
    static Lcg48 g;
    return g;
}

// k must be 1 to 63, since 0 would shift by 64, which is undefined.
std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

std::uint64_t splitmix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

struct Xoshiro256 {
    std::mutex mutex;
    bool seeded = false;
    std::uint64_t s[4] = {0, 0, 0, 0};

    // Callers hold the mutex. splitmix64 spreads any seed, 0 included, over a state that is
    // never all zero.
    void seed(std::uint64_t value)
    {
        for (auto& word : s) {
            word = splitmix64(value);
        }
        seeded = true;
    }

    // Runs under the lock next() already holds; locking here again would deadlock.
    void seedFromSystem()
    {
        std::uint64_t value = 0;
        if (getrandom(&value, sizeof(value), 0) != static_cast<ssize_t>(sizeof(value))) {
            std::random_device device;
            value = (std::uint64_t{device()} << 32) | device();
        }
        seed(value);
    }

    std::uint64_t next()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!seeded) {
            seedFromSystem();
        }
        std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        // Taken before s[1] changes below; the order of these steps defines the sequence.
        std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

Xoshiro256& xoshiro()
{
    static Xoshiro256 g;
    return g;
}

} // namespace

long Random::lrand48()
{
    // Keeps the top 31 of the 48 bits, so the result is 0 to 2^31 - 1.
    return static_cast<long>(lcg().next() >> 17);
}

double Random::lrand48Fraction()
{
    return static_cast<double>(lrand48()) / static_cast<double>(std::uint64_t{1} << 31);
}

void Random::srand48(long seed)
{
    Lcg48& g = lcg();
    std::lock_guard<std::mutex> lock(g.mutex);
    // Only the seed's low 32 bits count: seed 1 gives x = 0x1330E. A hold stays in force.
    g.x = ((static_cast<std::uint64_t>(seed) & 0xFFFFFFFFULL) << 16) | 0x330E;
}

double Random::drand48()
{
    return static_cast<double>(lcg().next()) / static_cast<double>(std::uint64_t{1} << 48);
}

std::uint32_t Random::arc4random()
{
    // The high half: xoshiro's low bits are its weakest.
    return static_cast<std::uint32_t>(xoshiro().next() >> 32);
}

std::uint32_t Random::arc4random_uniform(std::uint32_t upperBound)
{
    if (upperBound < 2) {
        return 0;
    }
    // Values below 2^32 mod upperBound would make the low results more likely; draw again.
    std::uint32_t threshold = static_cast<std::uint32_t>(-upperBound) % upperBound;
    // For upperBound 6 the threshold is 4: draws 0 to 3 are rejected, leaving 4294967292 values, a
    // multiple of 6.
    for (;;) {
        std::uint32_t r = arc4random();
        if (r >= threshold) {
            return r % upperBound;
        }
    }
}

void Random::seedArc4random(std::uint64_t seed)
{
    Xoshiro256& g = xoshiro();
    std::lock_guard<std::mutex> lock(g.mutex);
    g.seed(seed);
}

void Random::holdAtMiddle(bool held)
{
    Lcg48& g = lcg();
    std::lock_guard<std::mutex> lock(g.mutex);
    g.held = held;
}

} // namespace engine
