/*
 * Implements the comparisons, rectangle tests and affine transforms that place things on the
 * plane. Equality of sizes and rectangles allows for float rounding, while that of transforms is
 * exact. Rectangles are handled through their minimum and maximum edges. The transform builders
 * each make one elementary matrix and leave the combination to concat, and inverse answers NOWHERE
 * when there is no usable inverse.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

const Vec2 Vec2::ZERO(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0.0f);
const Size Size::ZERO(0.0f, 0.0f);
const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);
const AffineTransform AffineTransform::IDENTITY{};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Comparisons with NaN are false, so containsPoint rejects a point with NaN coordinates, and
// NOWHERE is not even equal to itself under operator==.
const AffineTransform AffineTransform::NOWHERE{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};

namespace {
constexpr float kEpsilon = 1.192092896e-07f;

bool nearlyEqual(float a, float b)
{
    // The tolerance grows with the larger value but not below that for 1: near 1000 it is about
    // 0.00012, and for values under 1 it stays at kEpsilon.
    return std::fabs(a - b) < kEpsilon * std::max({1.0f, std::fabs(a), std::fabs(b)});
}
} // namespace

Vec2 Vec2::normalized() const
{
    float n = length();
    // A vector of almost no length has no usable direction and comes back unchanged, which also
    // avoids dividing by zero.
    if (n < kEpsilon) {
        return *this;
    }
    return {x / n, y / n};
}

bool Vec2::fuzzyEquals(const Vec2& o, float variance) const
{
    return x - variance <= o.x && o.x <= x + variance && y - variance <= o.y && o.y <= y + variance;
}

bool Size::equals(const Size& o) const
{
    return nearlyEqual(width, o.width) && nearlyEqual(height, o.height);
}

// The one inside test of every touch: the left and bottom edges are inside, the right and top edges
// outside, so a tap on the edge two neighbouring buttons share hits exactly one of them (the right or
// upper one), the same one every time. An empty rectangle holds no point.
bool Rect::containsPoint(const Vec2& p) const
{
    return p.x >= getMinX() && p.x < getMaxX() && p.y >= getMinY() && p.y < getMaxY();
}

bool Rect::intersectsRect(const Rect& o) const
{
    // Strict comparisons, so rectangles that merely share an edge do intersect, such as 0 to 10
    // and 10 to 20; containsPoint treats edges differently.
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
             o.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& o) const
{
    float minX = std::min(getMinX(), o.getMinX());
    float minY = std::min(getMinY(), o.getMinY());
    float maxX = std::max(getMaxX(), o.getMaxX());
    float maxY = std::max(getMaxY(), o.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Rect::equals(const Rect& o) const
{
    return nearlyEqual(origin.x, o.origin.x) && nearlyEqual(origin.y, o.origin.y) && size.equals(o.size);
}

Rect AffineTransform::applyToRect(const Rect& r) const
{
    // After a rotation any corner can be the outermost, so all four are mapped and the box around
    // them is returned. A unit square turned by 45 degrees gives a box about 1.414 wide.
    Vec2 corners[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverse() const
{
    float det = a * d - b * c;
    // Written as a negated >= so that a NaN determinant is caught as well as one too close to
    // zero.
    if (!(std::fabs(det) >= kEpsilon * kEpsilon) || !std::isfinite(det)) {
        return NOWHERE;
    }
    float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Undoes the offset in the inverted axes. With a = d = 2 and tx = 10, inv is 0.25, r.a is 0.5
    // and r.tx is -20 * 0.25 = -5, so 30 maps back to 10.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

AffineTransform AffineTransform::translate(float x, float y) const
{
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return concat(t);
}

AffineTransform AffineTransform::scale(float sx, float sy) const
{
    AffineTransform s;
    s.a = sx;
    s.d = sy;
    return concat(s);
}

AffineTransform AffineTransform::rotate(float radians) const
{
    AffineTransform r;
    float cs = std::cos(radians), sn = std::sin(radians);
    // A positive angle turns the x axis towards the y axis: at 90 degrees (1, 0) goes to (0, 1).
    r.a = cs;
    r.b = sn;
    r.c = -sn;
    r.d = cs;
    return concat(r);
}

bool AffineTransform::operator==(const AffineTransform& o) const
{
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
}

} // namespace engine
