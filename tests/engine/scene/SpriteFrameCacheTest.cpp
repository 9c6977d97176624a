/*
 * Loads sprite sheets into the frame cache and checks the frames that come out, the names they are
 * found under and how long they live. A sheet's plist names a texture, which goes through the
 * texture cache, and its frames, which are turned from pixels into points on the way in. The cache
 * also remembers which sheets it has loaded, so adding, removing and purging affect whether a
 * sheet is read again. Sprites are then made from cached frames by name.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "KindsFixture.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::TextureCache;
using engine::Vec2;

class SpriteFrameCacheTest : public kinds::KindsTest {
protected:
    static SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }
};

// What a frame should report after loading. The rect is the trimmed picture in the sheet, the
// original size is that of the picture before trimming, and the offset says how far the trimmed
// part's centre lies from the original's centre.
struct FrameCase {
    const char* sheet;
    const char* frame;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size originalSize;
};

TEST_F(SpriteFrameCacheTest, EverySheetFormatGivesRectRotationOffsetAndOriginalSize)
{
    const std::vector<FrameCase> cases = {
        {"sheet.plist", "plain.png", Rect(0, 0, 16, 16), false, Vec2(0, 0), Size(16, 16)},
        // Stored turned a quarter: the rect keeps the picture's own, unrotated size.
        {"sheet.plist", "rotated.png", Rect(16, 0, 20, 10), true, Vec2(0, 0), Size(20, 10)},
        {"sheet.plist", "trimmed.png", Rect(32, 0, 10, 8), false, Vec2(2, -1), Size(16, 12)},
        // Format 0: plain numbers, and a negative original height counts as its size.
        {"sheet_format0.plist", "old.png", Rect(1, 2, 10, 12), false, Vec2(1.5f, -2), Size(12, 16)},
        // Format 1 has no rotation, whatever the frame says.
        {"sheet_format1.plist", "one.png", Rect(2, 3, 8, 9), false, Vec2(-1, 0.5f), Size(10, 10)},
        // Format 3: the rect's origin from textureRect, its size from spriteSize.
        {"sheet_format3.plist", "new.png", Rect(4, 4, 8, 6), true, Vec2(1, 1), Size(10, 8)},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + " " + c.frame);
        // The first three cases share a sheet; adding it again still counts as success. Frames of
        // earlier sheets stay in the cache, so the frame names differ from case to case.
        ASSERT_TRUE(cache()->addSpriteFramesWithFile(c.sheet));
        SpriteFrame* frame = cache()->getSpriteFrameByName(c.frame);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOffset(), c.offset);
        EXPECT_EQ(frame->getOriginalSize(), c.originalSize);
        ASSERT_NE(frame->getTexture(), nullptr);
        // All these sheets name the same image, so their frames must share the one texture the
        // texture cache holds for it.
        EXPECT_EQ(frame->getTexture(), TextureCache::getInstance()->getTextureForKey("sheet.png"));
        EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64);
    }
}

TEST_F(SpriteFrameCacheTest, AliasesNameTheSameFrame)
{
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheet_format3.plist"));
    SpriteFrame* frame = cache()->getSpriteFrameByName("new.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("alias_a.png"), frame);
    EXPECT_EQ(cache()->getSpriteFrameByName("alias_b.png"), frame);

    // Removing by an alias removes the frame itself, and with it the real name and the other
    // aliases.
    cache()->removeSpriteFrameByName("alias_a.png");
    EXPECT_EQ(cache()->getSpriteFrameByName("new.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("alias_b.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, SheetValuesArePixelsAndFramesArePoints)
{
    // Must come before the sheet is loaded, as the values are converted with the factor. With 2,
    // the pixel rect (32, 0, 10, 8) becomes (16, 0, 5, 4) in points and the offset (2, -1) becomes
    // (1, -0.5). The InPixels getters give back the sheet's own numbers.
    Director::getInstance()->setContentScaleFactor(2.0f);
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheet.plist"));
    SpriteFrame* frame = cache()->getSpriteFrameByName("trimmed.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), Rect(16, 0, 5, 4));
    EXPECT_EQ(frame->getRectInPixels(), Rect(32, 0, 10, 8));
    EXPECT_EQ(frame->getOffset(), Vec2(1, -0.5f));
    EXPECT_EQ(frame->getOriginalSize(), Size(8, 6));
    EXPECT_EQ(frame->getOriginalSizeInPixels(), Size(16, 12));
}

TEST_F(SpriteFrameCacheTest, AMalformedFrameIsSkippedAndTheOthersAreAdded)
{
    // One bad frame does not fail the sheet: the call returns true, and the log line is the only
    // sign that a frame is absent.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheet.plist"));
    EXPECT_TRUE(logged("broken.png"));
    EXPECT_EQ(cache()->getSpriteFrameByName("broken.png"), nullptr);
    EXPECT_NE(cache()->getSpriteFrameByName("plain.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, BadSheetsAddNothingAndSayWhy)
{
    struct Case {
        const char* sheet;
        const char* logPart;
        // Null where the sheet has no frame worth looking up; otherwise a frame that must not get
        // into the cache.
        const char* frame;
    };
    const std::vector<Case> cases = {
        {"nothere.plist", "not found", nullptr},
        {"sheet_bad_format.plist", "format 7", "a.png"},
        {"sheet_missing_texture.plist", "nothere.png", "lost.png"},
        // A plist that is not a sheet: the image fixture is no property list at all.
        {"tiny.png", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const std::size_t before = logCount();
        EXPECT_FALSE(cache()->addSpriteFramesWithFile(c.sheet));
        // Exactly one line for each bad sheet, so a failure is not reported again by each layer it
        // passes through.
        EXPECT_EQ(logCount(), before + 1);
        EXPECT_TRUE(logged(c.logPart));
        if (c.frame != nullptr) {
            EXPECT_EQ(cache()->getSpriteFrameByName(c.frame), nullptr);
        }
    }
}

TEST_F(SpriteFrameCacheTest, ASheetIsReadOnceAndCachedFramesStay)
{
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheet.plist"));
    SpriteFrame* plain = cache()->getSpriteFrameByName("plain.png");
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheet.plist"));
    // The same pointer as before: the second add keeps the cached frames, so pointers that others
    // took from the cache still match.
    EXPECT_EQ(cache()->getSpriteFrameByName("plain.png"), plain);

    // Also forgets that the sheet was loaded. Otherwise the add below would return true without
    // bringing the frames back.
    cache()->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache()->getSpriteFrameByName("plain.png"), nullptr);
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheet.plist"));
    EXPECT_NE(cache()->getSpriteFrameByName("plain.png"), nullptr);

    cache()->removeSpriteFrames();
    EXPECT_EQ(cache()->getSpriteFrameByName("rotated.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, PurgingDropsFramesAndTexturesNothingElseHolds)
{
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheet.plist"));
    // This reference is what keeps the frame from counting as unused in the first purge.
    RefPtr<SpriteFrame> held(cache()->getSpriteFrameByName("plain.png"));
    // Frames made by the cache wait in the frame's autorelease pool until the frame ends.
    step();

    Director::getInstance()->purgeCachedData();
    EXPECT_EQ(cache()->getSpriteFrameByName("plain.png"), held.get());
    EXPECT_EQ(cache()->getSpriteFrameByName("rotated.png"), nullptr);
    // No test code holds the texture; it stays because the held frame still uses it.
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("sheet.png"), nullptr);

    // With the last outside reference gone, a single purge removes both. That works only if frames
    // are dropped before textures, since the frame keeps its texture in use until then.
    held.reset();
    Director::getInstance()->purgeCachedData();
    EXPECT_EQ(cache()->getSpriteFrameByName("plain.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("sheet.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, ASpriteOfATrimmedFrameKeepsTheUntrimmedSize)
{
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("sheet.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 12));
    // Only the trimmed 10 x 8 is taken from the texture, although the sprite measures 16 x 12.
    EXPECT_EQ(sprite->getTextureRect(), Rect(32, 0, 10, 8));
    // Centred in the untrimmed 16 x 12 and moved by the offset (2, -1).
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(5, 1));
    // Flipping mirrors the offset within the untrimmed size: x goes from (16 - 10) / 2 + 2 = 5 to
    // 3 - 2 = 1. The later vertical flip takes y from (12 - 8) / 2 - 1 = 1 to 2 + 1 = 3, and x
    // stays 1 because the first flip is still on.
    sprite->setFlippedX(true);
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(1, 1));
    sprite->setFlippedY(true);
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(1, 3));

    Sprite* rotated = Sprite::createWithSpriteFrameName("rotated.png");
    ASSERT_NE(rotated, nullptr);
    EXPECT_TRUE(rotated->isTextureRectRotated());
    // The size is that of the upright picture, not of the turned area it takes up in the sheet.
    EXPECT_EQ(rotated->getContentSize(), Size(20, 10));

    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothere.png"), nullptr);
}

} // namespace
