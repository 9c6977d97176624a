#pragma once

#include <cmath>

namespace engine {

// 2D geometry in points. The y axis points up, as in the scene graph.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }

    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    Vec2 normalized() const;
    // Angle of the vector from the x axis, in radians.
    float angle() const { return std::atan2(y, x); }
    // Signed angle from this vector to the other, in radians (-pi to pi, counter-clockwise
    // positive); 0 when either vector has no length.
    float getAngle(const Vec2& other) const { return std::atan2(cross(other), dot(other)); }
    Vec2 lerp(const Vec2& to, float t) const { return *this + (to - *this) * t; }
    bool fuzzyEquals(const Vec2& o, float variance) const;
    // False for the point a singular transform maps back to (see AffineTransform::inverse).
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

using Point = Vec2;

// Four floats, as a shader's vec4 uniform takes them (a colour with its weight, say).
struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vec4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    constexpr Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool equals(const Size& o) const;

    static const Size ZERO;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.0f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.0f; }
    float getMaxY() const { return origin.y + size.height; }

    // Half-open (left and bottom edges inside, right and top outside): see the source.
    bool containsPoint(const Vec2& p) const;
    bool intersectsRect(const Rect& o) const;
    Rect unionWithRect(const Rect& o) const;
    bool equals(const Rect& o) const;
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }

    static const Rect ZERO;
};

// The affine map (x, y) -> (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Size applyToSize(const Size& s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
    // The axis-aligned box around the transformed rectangle.
    Rect applyToRect(const Rect& r) const;
    // this first, then other: result(p) == other.apply(this->apply(p)). Inline: every node's visit
    // makes one, every frame.
    AffineTransform concat(const AffineTransform& o) const
    {
        AffineTransform r;
        r.a = o.a * a + o.c * b;
        r.b = o.b * a + o.d * b;
        r.c = o.a * c + o.c * d;
        r.d = o.b * c + o.d * d;
        r.tx = o.a * tx + o.c * ty + o.tx;
        r.ty = o.b * tx + o.d * ty + o.ty;
        return r;
    }
    // A singular transform (one that squashes the plane onto a line or a point) has no inverse:
    // it gives NOWHERE, so that a point mapped back through it lies in no rectangle and no hit
    // test passes.
    AffineTransform inverse() const;
    // Each of these applies this transform first and then the named one, so chains read in order:
    // IDENTITY.scale(2, 2).translate(5, 0) scales, then moves.
    AffineTransform translate(float x, float y) const;
    AffineTransform scale(float sx, float sy) const;
    AffineTransform rotate(float radians) const;
    bool operator==(const AffineTransform& o) const;

    static const AffineTransform IDENTITY;
    // Maps every point to no point (NaN coordinates, which fail every comparison).
    static const AffineTransform NOWHERE;
};

inline float degreesToRadians(float degrees) { return degrees * 0.01745329252f; }
inline float radiansToDegrees(float radians) { return radians * 57.29577951f; }

} // namespace engine
