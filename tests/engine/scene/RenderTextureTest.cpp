/*
 * Draws into render textures and checks the pixels, sizes and draw counts that come out. Drawing
 * goes between begin, or beginWithClear, and end; the result is then saved as a PNG or copied into
 * an image. Saved files are read back by readPng, which uses libpng directly and so judges the
 * output independently of the engine's own image reader. Relative names passed to saveToFile are
 * expected to end up in the fixture's _dir.
 */
#include "engine/scene/RenderTexture.h"

#include "KindsFixture.h"
#include "engine/base/Geometry.h"
#include "engine/director/Director.h"
#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using engine::AffineTransform;
using engine::Director;
using engine::RenderTexture;
using engine::Sprite;
using engine::Texture2D;

class RenderTextureTest : public kinds::KindsTest {};

// A PNG file read back through libpng: its size, whether it has alpha, and its RGBA pixels.
struct PngRead {
    // Set only by the last read step. Width, height and alpha can already be filled in while this
    // is still false, so check it first.
    bool ok = false;
    unsigned width = 0;
    unsigned height = 0;
    bool alpha = false;
    std::vector<unsigned char> rgba;
};

// Reads in the two steps of libpng's simplified API: the header first, then the pixels. A file
// that can't be opened or parsed gives a result with ok false and no pixels.
PngRead readPng(const std::string& path)
{
    PngRead result;
    png_image image;
    // libpng expects the struct zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return result;
    }
    result.width = image.width;
    result.height = image.height;
    // The file's own format has to be looked at here, because the next assignment replaces it with
    // the format wanted for the output.
    result.alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    // The buffer size depends on the format field, so this must come after RGBA is chosen: 40 x 20
    // pixels need 3200 bytes.
    result.rgba.resize(PNG_IMAGE_SIZE(image));
    result.ok = png_image_finish_read(&image, nullptr, result.rgba.data(), 0, nullptr) != 0;
    return result;
}

TEST_F(RenderTextureTest, SavesAPngOfItsSizeWithTheClearColour)
{
    RenderTexture* rt = RenderTexture::create(40, 20, Texture2D::PixelFormat::RGBA8888, 33189);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->getDepthStencilFormat(), 33189u);
    rt->beginWithClear(1.0f, 0.0f, 0.0f, 0.5f);
    rt->end();

    ASSERT_TRUE(rt->saveToFile("shot.png"));
    const PngRead png = readPng(_dir.file("shot.png"));
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, 40u);
    EXPECT_EQ(png.height, 20u);
    EXPECT_TRUE(png.alpha);
    ASSERT_EQ(png.rgba.size(), 40u * 20u * 4u);
    EXPECT_EQ(png.rgba[0], 255);
    EXPECT_EQ(png.rgba[1], 0);
    // Half alpha is 0.5 * 255 = 127.5, stored as 128. Red stays at 255 beside it, so the file
    // holds colours that are not multiplied by alpha.
    EXPECT_EQ(png.rgba[3], 128);
    // The last byte is the alpha of the last pixel, which shows that the clear reached the far
    // corner too.
    EXPECT_EQ(png.rgba[png.rgba.size() - 1], 128);

    // Without alpha, and at an absolute path.
    const std::string flat = _dir.file("flat.png");
    ASSERT_TRUE(rt->saveToFile(flat, false));
    const PngRead rgb = readPng(flat);
    ASSERT_TRUE(rgb.ok);
    EXPECT_FALSE(rgb.alpha);
    EXPECT_EQ(rgb.width, 40u);
}

TEST_F(RenderTextureTest, PixelSizeFollowsTheContentScaleFactor)
{
    // Set before the texture is created: 16 x 8 points then become 32 x 16 pixels, while the
    // sprite's content size stays in points.
    Director::getInstance()->setContentScaleFactor(2.0f);
    RenderTexture* rt = RenderTexture::create(16, 8);
    ASSERT_NE(rt, nullptr);
    ASSERT_NE(rt->getSprite(), nullptr);
    EXPECT_EQ(rt->getSprite()->getTexture()->getPixelsWide(), 32);
    EXPECT_EQ(rt->getSprite()->getContentSize(), engine::Size(16, 8));
    EXPECT_EQ(rt->getDumpExtra(), " texture=(32,16)");

    ASSERT_TRUE(rt->saveToFile("big.png"));
    const PngRead png = readPng(_dir.file("big.png"));
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, 32u);
    EXPECT_EQ(png.height, 16u);
    // Never cleared: transparent black.
    EXPECT_EQ(png.rgba[3], 0);
}

TEST_F(RenderTextureTest, NodesAreVisitedIntoItBetweenBeginAndEnd)
{
    RenderTexture* rt = RenderTexture::create(8, 8);
    Sprite* sprite = Sprite::create("tiny.png");
    ASSERT_NE(rt, nullptr);
    ASSERT_NE(sprite, nullptr);
    // As every texture drawn to, the picture is upside down, and its sprite shows it flipped.
    EXPECT_TRUE(rt->getSprite()->isFlippedY());

    rt->begin();
    EXPECT_TRUE(rt->isDrawing());
    sprite->visit(rt->getRenderer(), AffineTransform::IDENTITY);
    rt->end();
    EXPECT_FALSE(rt->isDrawing());
    // The count and the last drawn node can still be read after end; they last until the next
    // begin.
    EXPECT_EQ(rt->getRenderer().getDrawCount(), 1u);
    EXPECT_EQ(rt->getRenderer().getLastDrawn(), sprite);

    // The next begin starts a new picture.
    rt->beginWithClear(0, 0, 0, 0);
    rt->end();
    EXPECT_EQ(rt->getRenderer().getDrawCount(), 0u);
}

TEST_F(RenderTextureTest, MisuseAndBadTargetsAreRefused)
{
    RenderTexture* rt = RenderTexture::create(4, 4);
    ASSERT_NE(rt, nullptr);
    std::size_t before = logCount();
    // Two of these four calls are wrong and log one line each: end without begin, and begin while
    // already drawing. The second begin does not nest, so a single end finishes the drawing.
    rt->end();
    rt->begin();
    rt->begin();
    rt->end();
    EXPECT_EQ(logCount(), before + 2);
    EXPECT_FALSE(rt->isDrawing());

    struct Case {
        std::string name;
        const char* logPart;
    };
    const std::vector<Case> cases = {
        {"shot.jpg", "saveToFile"},
        {"shot.bmp", "only .png"},
        {"no/such/folder/shot.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, since each refused save adds a line of its own.
        before = logCount();
        EXPECT_FALSE(rt->saveToFile(c.name));
        EXPECT_EQ(logCount(), before + 1);
        EXPECT_TRUE(logged(c.logPart));
    }

    // A zero side and a far too large one both give null instead of a texture.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(100000, 10), nullptr);
}

TEST_F(RenderTextureTest, ANewImageHoldsThePixels)
{
    RenderTexture* rt = RenderTexture::create(3, 2);
    ASSERT_NE(rt, nullptr);
    // Clearing needs no begin and end around it.
    rt->clear(0.0f, 1.0f, 0.0f, 1.0f);
    engine::Image* image = rt->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 3);
    EXPECT_EQ(image->getHeight(), 2);
    EXPECT_EQ(image->getFileType(), engine::Image::Format::RAW_DATA);
    // 3 x 2 pixels of 4 bytes each; byte 1 is the green of the first pixel.
    ASSERT_EQ(image->getData().size(), 24u);
    EXPECT_EQ(image->getData()[1], 255);
    EXPECT_TRUE(image->saveToFile(_dir.file("icon.png"), false));
    // newImage hands its caller a reference to give back, unlike the create functions, whose
    // results these tests never release.
    image->release();
    EXPECT_EQ(readPng(_dir.file("icon.png")).width, 3u);
}

} // namespace
