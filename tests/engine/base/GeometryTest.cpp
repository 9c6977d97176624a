/*
 * Checks points, rectangles, affine transforms and colours by building small values by hand and
 * comparing them with results worked out on paper. The cases need no set-up and share no state, so
 * they can run in any order. Edges, rounding and singular matrices get the most attention, because
 * hit tests depend on them.
 */
#include "engine/base/Geometry.h"
#include "engine/base/Color.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(GeometryTest, RectHoldsItsLeftAndBottomEdgesAndUnites)
{
    // Spans x from 10 to 40 and y from 20 to 60, with the far edges excluded from containsPoint.
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({10, 59.99f}));
    EXPECT_TRUE(r.containsPoint({39.99f, 20}));
    EXPECT_FALSE(r.containsPoint({40, 30})) << "the right edge is outside";
    EXPECT_FALSE(r.containsPoint({20, 60})) << "the top edge is outside";
    EXPECT_FALSE(r.containsPoint({9.99f, 30}));
    EXPECT_FALSE(r.containsPoint({20, 19.99f}));
    EXPECT_FALSE(Rect(5, 5, 0, 0).containsPoint({5, 5})) << "an empty rectangle holds nothing";
    // Intersection counts touching: the two rectangles share just the corner (40, 60), a point
    // containsPoint would reject.
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(41, 0, 5, 5)));
    EXPECT_EQ(r.unionWithRect(Rect(0, 0, 1, 1)), Rect(0, 0, 40, 60));
    EXPECT_FLOAT_EQ(r.getMidX(), 25);
    EXPECT_FLOAT_EQ(r.getMaxY(), 60);
}

TEST(GeometryTest, TransformsComposeAndInvert)
{
    // Each chained call acts on the point after the earlier ones, so the written order is the
    // order of application.
    AffineTransform t = AffineTransform::IDENTITY.scale(2, 3).rotate(degreesToRadians(90)).translate(5, 7);
    Vec2 p = t.apply({1, 1});
    // scale (2,3), rotate 90 degrees counter-clockwise (-3, 2), translate.
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 9, 1e-5);
    Vec2 back = t.inverse().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);

    // The turned square has corners at x = -1.414 and x = 1.414, so its bounding box is 2 *
    // sqrt(2) wide.
    Rect box = AffineTransform::IDENTITY.rotate(degreesToRadians(45)).applyToRect(Rect(0, 0, 2, 2));
    EXPECT_NEAR(box.size.width, 2.828427f, 1e-4);
}

// A transform that squashes the plane onto a line or a point has no inverse: mapping back gives no
// point at all, which no rectangle contains (so no hit test passes), not some arbitrary point.
TEST(GeometryTest, ASingularTransformMapsNoPointBack)
{
    // Large enough that an ordinary finite point near the origin would fall inside and fail the
    // check.
    const Rect everywhere(-1e6f, -1e6f, 2e6f, 2e6f);
    for (const AffineTransform& singular :
         {AffineTransform::IDENTITY.scale(0, 1), AffineTransform::IDENTITY.scale(1, 0).translate(480, 320),
          AffineTransform::IDENTITY.scale(0, 0), AffineTransform{1, 2, 2, 4, 5, 5}}) {
        for (const Vec2& p : {Vec2(0, 0), Vec2(480, 320), Vec2(10, -3)}) {
            EXPECT_FALSE(everywhere.containsPoint(singular.inverse().apply(p)));
        }
    }
}

TEST(GeometryTest, ColourConversionsRound)
{
    // Channels round to nearest instead of truncating: 0.5 * 255 = 127.5 gives 128, and 0.25 * 255
    // = 63.75 gives 64.
    EXPECT_EQ(Color4B(Color4F(1.0f, 0.5f, 0.0f, 0.25f)), Color4B(255, 128, 0, 64));
    EXPECT_EQ(Color3B(Color4B(1, 2, 3, 4)), Color3B(1, 2, 3));
    EXPECT_FLOAT_EQ(Color4F(Color3B(51, 0, 255)).r, 0.2f);
}

TEST(GeometryTest, AngleBetweenVectorsIsSignedCounterClockwise)
{
    const float quarter = std::acos(0.0f);
    EXPECT_FLOAT_EQ(Vec2(1.0f, 0.0f).getAngle(Vec2(0.0f, 3.0f)), quarter);
    EXPECT_FLOAT_EQ(Vec2(0.0f, 3.0f).getAngle(Vec2(1.0f, 0.0f)), -quarter);
    // Opposite vectors give plus half a turn, not minus.
    EXPECT_FLOAT_EQ(Vec2(2.0f, 2.0f).getAngle(Vec2(-5.0f, -5.0f)), 2.0f * quarter);
    EXPECT_FLOAT_EQ(Vec2(4.0f, 0.0f).getAngle(Vec2(1.0f, 0.0f)), 0.0f);
    EXPECT_FLOAT_EQ(Vec2::ZERO.getAngle(Vec2(1.0f, 1.0f)), 0.0f) << "no length, no angle";
}

} // namespace
