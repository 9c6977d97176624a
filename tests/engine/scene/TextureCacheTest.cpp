/*
 * Checks the texture cache and the image reader below it. Adding an image resolves its name to a
 * full path, reads its header for the size and keeps one texture per image, which later calls find
 * by name or by path. Damaged headers are fed straight to the image reader as bytes, without files
 * or the cache. The last test covers lifetime: a purge spares textures in use, while removal only
 * drops the cache's own hold on them.
 */
#include "engine/scene/TextureCache.h"

#include "KindsFixture.h"
#include "engine/base/Data.h"
#include "engine/director/Director.h"
#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::Data;
using engine::Director;
using engine::Image;
using engine::RefPtr;
using engine::Size;
using engine::Sprite;
using engine::Texture2D;
using engine::TextureCache;

class TextureCacheTest : public kinds::KindsTest {
protected:
    static TextureCache* cache() { return TextureCache::getInstance(); }

    // Writes the bytes into the fixture's _dir under the given name. Binary mode keeps them as
    // they are on platforms that translate line ends, and the file is closed when the function
    // returns, so it can be read at once.
    void put(const std::string& name, const std::vector<unsigned char>& bytes)
    {
        std::ofstream out(_dir.file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(TextureCacheTest, TexturesTakeTheirPixelSizeFromRealPngAndJpegHeaders)
{
    struct Case {
        const char* file;
        int width;
        int height;
        Image::Format format;
    };
    const std::vector<Case> cases = {
        {"tiny.png", 3, 5, Image::Format::PNG},
        {"sheet.png", 64, 32, Image::Format::PNG},
        // The JPEG fixture hides the bytes of a frame marker inside a comment before the real one.
        {"photo.jpg", 7, 9, Image::Format::JPG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Texture2D* texture = cache()->addImage(c.file);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), c.width);
        EXPECT_EQ(texture->getPixelsHigh(), c.height);
        EXPECT_EQ(texture->getContentSize(), Size(static_cast<float>(c.width), static_cast<float>(c.height)));
        // The texture keeps the full path, although it was asked for by its short name.
        EXPECT_EQ(texture->getPath(), std::string(DH_TEST_DATA_DIR) + "/scene/" + c.file);

        // Reads the file a second time as an image, because the format is checked on the image and
        // not on the texture.
        Image image;
        ASSERT_TRUE(image.initWithImageFile(c.file));
        EXPECT_EQ(image.getFileType(), c.format);
    }
}

TEST_F(TextureCacheTest, ContentSizeIsPixelsOverTheContentScaleFactor)
{
    Director::getInstance()->setContentScaleFactor(2.0f);
    Texture2D* texture = cache()->addImage("sheet.png");
    ASSERT_NE(texture, nullptr);
    // The pixel size does not depend on the factor; only the size in points is divided, 64 / 2 =
    // 32 and 32 / 2 = 16.
    EXPECT_EQ(texture->getContentSizeInPixels(), Size(64, 32));
    EXPECT_EQ(texture->getContentSize(), Size(32, 16));
}

TEST_F(TextureCacheTest, OneTexturePerImageFoundByNameOrFullPath)
{
    Texture2D* first = cache()->addImage("tiny.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache()->addImage("tiny.png"), first);
    // Adding by the full path must find the entry made by the short name; a second entry would
    // also show in the count below.
    EXPECT_EQ(cache()->addImage(first->getPath()), first);
    EXPECT_EQ(cache()->getTextureForKey("tiny.png"), first);
    EXPECT_EQ(cache()->getTextureForKey(first->getPath()), first);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    // A lookup never loads: the file exists, but nobody has added it yet.
    EXPECT_EQ(cache()->getTextureForKey("sheet.png"), nullptr);
}

TEST_F(TextureCacheTest, MissingOrUnreadableImagesGiveNoTextureAndALogLine)
{
    // The name ends in .png but the content is plain text, so the extension alone must not be
    // believed.
    put("text.png", {'h', 'e', 'l', 'l', 'o'});
    for (const std::string& name : {std::string("nothere.png"), _dir.file("text.png"), std::string()}) {
        SCOPED_TRACE(name);
        const std::size_t before = logCount();
        EXPECT_EQ(cache()->addImage(name), nullptr);
        // At least one line, as the test leaves open how many are logged on the way to the
        // failure.
        EXPECT_GE(logCount(), before + 1);
    }
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, DamagedHeadersAreRefused)
{
    const std::vector<unsigned char> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Builds the signature and a header chunk with the given size. Only the lowest byte of each
    // side is a parameter, so it reaches sizes from 0 to 255; larger ones need a byte changed
    // afterwards.
    auto pngWithSize = [&](unsigned char w3, unsigned char h3) {
        std::vector<unsigned char> bytes = signature;
        const std::vector<unsigned char> ihdr = {0,  0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0,
                                                 w3, 0, 0, 0,  h3,  8,   6,   0,   0, 0};
        bytes.insert(bytes.end(), ihdr.begin(), ihdr.end());
        return bytes;
    };
    std::vector<unsigned char> hugePng = pngWithSize(1, 1);
    // The width takes up bytes 16 to 19, highest byte first, with w3 as the last. Changing byte 16
    // therefore gives 0x7F000001, which still fits a signed 32-bit integer, so it has to be
    // refused for its size and not for being negative.
    hugePng[16] = 0x7F; // a width of about two billion pixels

    const std::vector<unsigned char> sof0 = {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x09, 0x00, 0x07, 0x03};
    std::vector<unsigned char> scanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02};
    // A complete frame header follows the scan, so a reader that went on searching past the scan
    // would wrongly find a size.
    scanFirst.insert(scanFirst.end(), sof0.begin(), sof0.end());
    // Ends inside the frame header; the reader has to notice the end of the data before it takes
    // the size.
    const std::vector<unsigned char> cutFrame = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00};
    const std::vector<unsigned char> zeroHeight = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11,
                                                   0x08, 0x00, 0x00, 0x00, 0x07, 0x03};
    // A segment's length counts its own two bytes, so a length of 1 can't be right, and a reader
    // that trusted it would lose its place in the data.
    const std::vector<unsigned char> badLength = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01, 0xFF, 0xC0};

    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"signature only", signature},
        {"zero width", pngWithSize(0, 4)},
        {"oversized", hugePng},
        {"scan before the frame header", scanFirst},
        {"cut frame header", cutFrame},
        {"zero height", zeroHeight},
        {"segment length below two", badLength},
        {"neither format", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image image;
        const std::size_t before = logCount();
        EXPECT_FALSE(image.initWithImageData(Data(c.bytes)));
        // A refusal logs exactly one line, whichever check it fails.
        EXPECT_EQ(logCount(), before + 1);
    }

    // The same reader accepts a well-formed header that is not the first segment.
    std::vector<unsigned char> progressive = {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x04, 0xAA, 0xBB, 0xFF,
                                              0xC2, 0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80, 0x03};
    Image image;
    ASSERT_TRUE(image.initWithImageData(Data(progressive)));
    // Both sides are two bytes, high byte first, with the height ahead of the width: 0x02 0x80 is
    // 2 * 256 + 128 = 640, and 0x01 0xE0 is 256 + 224 = 480.
    EXPECT_EQ(image.getWidth(), 640);
    EXPECT_EQ(image.getHeight(), 480);
}

TEST_F(TextureCacheTest, UnusedTexturesGoButTexturesInUseStay)
{
    // Held for the whole test, so tiny.png is in use through its sprite, while sheet.png below is
    // held by the cache alone.
    RefPtr<Sprite> sprite(Sprite::create("tiny.png"));
    ASSERT_TRUE(sprite);
    ASSERT_NE(cache()->addImage("sheet.png"), nullptr);
    ASSERT_EQ(cache()->getTextureCount(), 2u);

    // The director's purge runs the cache's hook, which drops only the texture nothing else holds.
    Director::getInstance()->purgeCachedData();
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    EXPECT_EQ(cache()->getTextureForKey("tiny.png"), sprite->getTexture());
    EXPECT_EQ(cache()->getTextureForKey("sheet.png"), nullptr);

    // Unlike the purge, removing by key does not ask whether the texture is in use.
    cache()->removeTextureForKey("tiny.png");
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    // The sprite keeps the texture it shows.
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 3);

    ASSERT_NE(cache()->addImage("photo.jpg"), nullptr);
    cache()->removeAllTextures();
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

} // namespace
