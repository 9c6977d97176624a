#pragma once

#include <cstdint>

namespace engine {

// The game's random numbers, with the C library's generators re-implemented so tests can seed
// them and sequences do not depend on the C library's hidden state. Safe from any thread.
//
// lrand48, srand48 and drand48 follow POSIX's 48-bit linear congruential generator exactly
// (X' = (0x5DEECE66D * X + 0xB) mod 2^48; srand48 sets X to the seed's low 32 bits followed by
// 0x330E), so a seed gives the same sequence as glibc's functions; unseeded, X starts at 0 as
// in glibc.
//
// arc4random draws from xoshiro256** seeded from the system's entropy at first use, or from
// seedArc4random for a reproducible sequence. It is for game randomness only: anything secret
// (SecureStore's keys and nonces) comes from OpenSSL.
class Random {
public:
    // A value in [0, 2^31).
    static long lrand48();
    // A value in [0, 1): lrand48() / 2^31, the scale the game's fractional draws are worked out on.
    static double lrand48Fraction();
    static void srand48(long seed);
    // A value in [0, 1): X / 2^48.
    static double drand48();

    static std::uint32_t arc4random();
    // A value in [0, upperBound) without modulo bias; 0 when upperBound is below 2.
    static std::uint32_t arc4random_uniform(std::uint32_t upperBound);
    // Makes arc4random's sequence a function of the seed from now on (tests).
    static void seedArc4random(std::uint64_t seed);

    // While held, lrand48 gives 2^30 and drand48 0.5 on every draw, whatever the seed: the middle
    // of their ranges, at which the battle fixtures' rolls are worked out, so a whole run rolls as
    // they do. srand48 still sets the sequence that goes on once released. arc4random is not held.
    static void holdAtMiddle(bool held);
};

} // namespace engine
