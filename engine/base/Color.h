/*
 * Declares three plain colour values that convert into one another only when asked. The byte types
 * compare and copy cheaply, while the float type leaves room for arithmetic. Conversions that need
 * rounding or a type not yet complete are defined in Color.cpp.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color4B;
struct Color4F;

// Colours as the nodes keep them: 8-bit RGB, RGBA, and float RGBA in 0..1.
struct Color3B {
    // A default colour is white, and opaque in the types with alpha.
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_) : r(r_), g(g_), b(b_) {}
    // Explicit because alpha is lost here, and in the float case precision too; a call must spell
    // the conversion out.
    explicit Color3B(const Color4B& c);
    explicit Color3B(const Color4F& c);
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color4B(const Color3B& c, std::uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    explicit Color4B(const Color4F& c);
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    static const Color4B WHITE, BLACK, RED, GREEN, BLUE;
};

struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color4F(const Color3B& c, float a_ = 1.0f);
    explicit Color4F(const Color4B& c);
    // Exact comparison: values reached by different arithmetic can differ in the last bit and then
    // compare unequal.
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    static const Color4F WHITE, BLACK;
};

} // namespace engine
