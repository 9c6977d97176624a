/*
 * Checks how a nine-slice sprite cuts its picture into three columns and three rows and lays them
 * out at a preferred size. The cap insets are the rect of the middle piece, measured in the
 * picture with y down, while the slices are placed in node space with y up. Slices are numbered
 * row by row from the bottom left, so 0 is bottom left, 4 the middle and 8 top right. Nearly all
 * tests use the same 30 x 30 picture, which keeps the sums short.
 */
#include "engine/scene/Scale9Sprite.h"

#include "KindsFixture.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;
using engine::SpriteFrame;
using engine::TextureCache;

class Scale9SpriteTest : public kinds::KindsTest {
protected:
    // A 30 x 30 picture of the sheet texture.
    static SpriteFrame* picture()
    {
        // Makes a new frame at each call, but the texture cache hands out one shared texture for
        // the name.
        return SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage("sheet.png"), Rect(0, 0, 30, 30));
    }
};

// Widths of the three columns and heights of the three rows (bottom first), in node space.
struct LayoutCase {
    const char* what;
    // Left and top borders are the rect's origin; right and bottom are what remains of the 30 x 30
    // picture after its far edges.
    Rect capInsets;
    Size preferred;
    std::array<float, 3> columns;
    std::array<float, 3> rows;
};

// Borders keep their picture size and the middle takes the rest: at 100 x 50 with borders of 10,
// the middle is 100 - 20 = 80 wide and 50 - 20 = 30 high. Each axis is worked out by itself, so in
// the too narrow case only the columns shrink.
TEST_F(Scale9SpriteTest, OnlyTheMiddleStretchesAndBordersShrinkWhenTheyDoNotFit)
{
    const std::vector<LayoutCase> cases = {
        {"even borders", Rect(10, 10, 10, 10), Size(100, 50), {10, 80, 10}, {10, 30, 10}},
        // Left 4, top 6, right 30 - 4 - 20 = 6, bottom 30 - 6 - 16 = 8.
        {"uneven borders", Rect(4, 6, 20, 16), Size(40, 40), {4, 30, 6}, {8, 26, 6}},
        {"zero insets mean the middle third", Rect::ZERO, Size(60, 30), {10, 40, 10}, {10, 10, 10}},
        {"original size", Rect(10, 10, 10, 10), Size(30, 30), {10, 10, 10}, {10, 10, 10}},
        // Left 10 and right 20 in 15 points: both shrink by half, the middle vanishes.
        {"too narrow", Rect(10, 5, 0, 20), Size(15, 30), {5, 0, 10}, {5, 20, 5}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(picture(), c.capInsets);
        ASSERT_NE(sprite, nullptr);
        sprite->setPreferredSize(c.preferred);
        const auto slices = sprite->getSlices();
        // The running x and y make each slice start exactly where the one before ended, so a gap
        // or an overlap fails as well as a wrong size.
        float y = 0;
        for (int row = 0; row < 3; ++row) {
            float x = 0;
            for (int column = 0; column < 3; ++column) {
                const Rect& r = slices[static_cast<std::size_t>(row * 3 + column)].rect;
                EXPECT_FLOAT_EQ(r.origin.x, x);
                EXPECT_FLOAT_EQ(r.origin.y, y);
                EXPECT_FLOAT_EQ(r.size.width, c.columns[static_cast<std::size_t>(column)]);
                EXPECT_FLOAT_EQ(r.size.height, c.rows[static_cast<std::size_t>(row)]);
                x += r.size.width;
            }
            // The columns must fill the preferred width exactly, even when the borders had to
            // shrink.
            EXPECT_FLOAT_EQ(x, c.preferred.width);
            y += slices[static_cast<std::size_t>(row * 3)].rect.size.height;
        }
        EXPECT_FLOAT_EQ(y, c.preferred.height);
    }
}

TEST_F(Scale9SpriteTest, SlicesShowThePicturePiecesTopRowFromTheTopOfThePicture)
{
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(picture(), Rect(4, 6, 20, 16));
    ASSERT_NE(sprite, nullptr);
    const auto slices = sprite->getSlices();
    // The picture's space has y down: the node's bottom row is the picture's last band.
    EXPECT_EQ(slices[0].textureRect, Rect(0, 22, 4, 8));
    // The middle slice shows the cap insets themselves. The bottom band starts at 6 + 16 = 22, and
    // the right column at 4 + 20 = 24.
    EXPECT_EQ(slices[4].textureRect, Rect(4, 6, 20, 16));
    EXPECT_EQ(slices[8].textureRect, Rect(24, 0, 6, 6));
}

TEST_F(Scale9SpriteTest, PreferredSizeStartsAtThePictureAndSurvivesANewFrame)
{
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(picture(), Rect(10, 10, 10, 10));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getOriginalSize(), Size(30, 30));
    EXPECT_EQ(sprite->getPreferredSize(), Size(30, 30));

    // Setting the content size sets the preferred size too; there is no separate value behind it.
    sprite->setContentSize(Size(120, 44));
    EXPECT_EQ(sprite->getPreferredSize(), Size(120, 44));
    // A new frame would bring its own 30 x 30, but a size set earlier wins, and the insets stay as
    // well.
    sprite->setSpriteFrame(picture());
    EXPECT_EQ(sprite->getPreferredSize(), Size(120, 44));
    EXPECT_EQ(sprite->getCapInsets(), Rect(10, 10, 10, 10));
}

TEST_F(Scale9SpriteTest, SettingOneInsetKeepsTheOtherThree)
{
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(picture(), Rect(4, 6, 20, 16));
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getInsetLeft(), 4);
    EXPECT_FLOAT_EQ(sprite->getInsetTop(), 6);
    EXPECT_FLOAT_EQ(sprite->getInsetRight(), 6);
    EXPECT_FLOAT_EQ(sprite->getInsetBottom(), 8);

    // The middle rect grows to meet the new border: its width becomes 30 - 4 - 2 = 24. In the same
    // way a bottom inset of 1 gives the height 30 - 6 - 1 = 23. The origin, and with it left and
    // top, does not move.
    sprite->setInsetRight(2);
    EXPECT_EQ(sprite->getCapInsets(), Rect(4, 6, 24, 16));
    sprite->setInsetBottom(1);
    EXPECT_EQ(sprite->getCapInsets(), Rect(4, 6, 24, 23));
}

TEST_F(Scale9SpriteTest, FromAFileOrAMissingOne)
{
    Scale9Sprite* whole = Scale9Sprite::create("sheet.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getOriginalSize(), Size(64, 32));
    // Here the picture is only a part of the file, so the preferred size starts at that part's 30
    // x 12 and not at 64 x 32.
    Scale9Sprite* part = Scale9Sprite::create("sheet.png", Rect(0, 0, 30, 12), Rect(2, 2, 26, 8));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getPreferredSize(), Size(30, 12));

    EXPECT_EQ(Scale9Sprite::create("nothere.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("nothere.png"), nullptr);
}

} // namespace
