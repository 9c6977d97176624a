/*
 * Exercises the atlas reader through its two entry points, one for files and one for text in
 * memory, and compares the pages, regions and page textures it builds with literal values. A read
 * gives either a shared atlas or null together with a log line, so the tests look at both the
 * pointer and the log kept by the fixture. Input comes from the fixture's data folder or is
 * written into the folder behind _dir first. Malformed texts go through a table that runs one test
 * per row, each row choosing whether page images are loaded or skipped.
 */
#include "engine/skeleton/Atlas.h"

#include "SkeletonFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Atlas;
using engine::AtlasPage;
using engine::AtlasRegion;
using engine::FileUtils;
using engine::TextureCache;

class AtlasTest : public skeletontest::SkeletonTest {};

TEST_F(AtlasTest, ReadsThePagesAndRegionsOfAFile)
{
    std::shared_ptr<const Atlas> atlas = Atlas::createFromFile("hero.atlas");
    // The fatal checks matter: everything below dereferences the atlas, and the two page indexes
    // rely on the count of 2.
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->getPages().size(), 2u);

    const AtlasPage& hero = atlas->getPages()[0];
    EXPECT_EQ(hero.name, "hero.png");
    // The atlas was opened by its bare name, yet the page path is the full one: the folder in
    // which the atlas was found, joined with the image name.
    EXPECT_EQ(hero.path, dataDir() + "hero.png");
    EXPECT_EQ(hero.width, 64);
    EXPECT_EQ(hero.height, 64);
    EXPECT_EQ(hero.format, "RGBA8888");
    EXPECT_EQ(hero.minFilter, "Linear");
    EXPECT_EQ(hero.magFilter, "Linear");
    EXPECT_FALSE(hero.repeatX);
    EXPECT_FALSE(hero.repeatY);
    ASSERT_TRUE(hero.texture);
    // The cache is keyed by the page's full path, so a lookup with that path must give the very
    // same texture object, not an equal copy.
    EXPECT_EQ(hero.texture.get(), TextureCache::getInstance()->getTextureForKey(hero.path));
    EXPECT_EQ(hero.texture->getPixelsWide(), 64);

    const AtlasPage& fx = atlas->getPages()[1];
    EXPECT_EQ(fx.name, "fx.png");
    EXPECT_EQ(fx.format, "RGBA4444");
    EXPECT_EQ(fx.minFilter, "Nearest");
    EXPECT_EQ(fx.magFilter, "Nearest");
    EXPECT_TRUE(fx.repeatX);
    EXPECT_TRUE(fx.repeatY);
    ASSERT_TRUE(fx.texture);
    EXPECT_EQ(fx.texture->getPixelsWide(), 16);

    std::vector<std::string> names;
    // Regions keep the order of the file across both pages, and a name used twice stays twice.
    for (const AtlasRegion& region : atlas->getRegions()) {
        names.push_back(region.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"body", "arm", "shadow", "spark", "spark", "glow"}));

    const AtlasRegion* arm = atlas->findRegion("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->page, 0);
    EXPECT_EQ(arm->rotate, 90);
    EXPECT_EQ(arm->x, 22);
    EXPECT_EQ(arm->y, 0);
    // Width and height describe the picture before it was turned. On the page the arm, turned by
    // 90 degrees, covers 4 x 10 pixels.
    EXPECT_EQ(arm->width, 10);
    EXPECT_EQ(arm->height, 4);
    // The trimmed picture sits inside its original one: 1 + 10 + 1 gives the width of 12, and 1 +
    // 4 + 1 gives the height of 6.
    EXPECT_EQ(arm->originalWidth, 12);
    EXPECT_EQ(arm->originalHeight, 6);
    EXPECT_EQ(arm->offsetX, 1);
    EXPECT_EQ(arm->offsetY, 1);
    // -1 is the lowest index the reader takes, as the row IndexBelowMinusOne shows; the first
    // spark carries 0.
    EXPECT_EQ(arm->index, -1);

    // Without an "orig" line the picture was not trimmed: its original size is its size.
    const AtlasRegion* shadow = atlas->findRegion("shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->rotate, 0);
    EXPECT_EQ(shadow->originalWidth, 30);
    EXPECT_EQ(shadow->originalHeight, 6);

    // The second argument picks among regions that share a name. Left out, it finds the spark with
    // index 0 here; 1 finds the other one, and 2 finds nothing.
    const AtlasRegion* secondSpark = atlas->findRegion("spark", 1);
    ASSERT_NE(secondSpark, nullptr);
    EXPECT_EQ(secondSpark->y, 10);
    EXPECT_EQ(atlas->findRegion("spark")->index, 0);

    const AtlasRegion* glow = atlas->findRegion("glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->page, 1);
    EXPECT_EQ(glow->rotate, 180);

    EXPECT_EQ(atlas->findRegion("nothere"), nullptr);
    EXPECT_EQ(atlas->findRegion("spark", 2), nullptr);
    // Neither the read nor the two failed lookups write to the log: a name that is not found is an
    // answer, not an error.
    EXPECT_EQ(logCount(), 0u);
}

TEST_F(AtlasTest, PageImagesAreLookedForBesideTheAtlasOrAtTheirAbsolutePath)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string text = "\nhero.png\nformat: RGBA8888\nbody\n  xy: 0, 0\n  size: 20, 40\n";
    ASSERT_TRUE(files->writeStringToFile(text, _dir.file("beside.atlas")));

    // The search path holds a hero.png, but a relative page name means the atlas's own folder.
    EXPECT_EQ(Atlas::createFromFile(_dir.file("beside.atlas")), nullptr);
    // The atlas file itself was found and parsed; the refusal comes from its page image, since one
    // image that does not load fails the whole atlas.
    EXPECT_TRUE(logged("cannot be loaded"));

    // Only the image is added and the same atlas file is read again, so the missing image was the
    // sole cause, and the earlier failure must not be remembered.
    ASSERT_TRUE(files->copyFile(dataDir() + "hero.png", _dir.file("hero.png")));
    std::shared_ptr<const Atlas> beside = Atlas::createFromFile(_dir.file("beside.atlas"));
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(beside->getPages()[0].path, _dir.file("hero.png"));
    // Without a "size" line the page takes the image's size.
    EXPECT_EQ(beside->getPages()[0].width, 64);
    EXPECT_EQ(beside->getPages()[0].height, 64);

    // A rewritten atlas names its images by absolute path, wherever they lie.
    const std::string absolute = "\n" + dataDir() + "fx.png\nsize: 16,16\nglow\n  xy: 0, 0\n  size: 16, 16\n";
    ASSERT_TRUE(files->writeStringToFile(absolute, _dir.file("absolute.atlas")));
    std::shared_ptr<const Atlas> remade = Atlas::createFromFile(_dir.file("absolute.atlas"));
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->getPages()[0].path, dataDir() + "fx.png");
    // Nothing copied fx.png next to this atlas, so the texture can only come from the absolute
    // path.
    ASSERT_TRUE(remade->getPages()[0].texture);
}

TEST_F(AtlasTest, TextWithoutTexturesKeepsTheLinesAndIgnoresWhatItDoesNotUse)
{
    // Windows line ends, tabs, lines of later layouts and nine-slice lines are all accepted.
    const std::string text = "page.png\r\nsize: 10,20\r\npma: true\r\nscale: 0.5\r\nr\r\n\trotate: true\r\n"
                             "\tsize: 12, 2\r\n\tsplit: 1, 1, 1, 1\r\n\tbounds: 1, 2, 3, 4\r\nfree\r\n";
    // With Skip the image is not opened, so the folder need not exist. It is put in front of the
    // page name as it stands, which is why it ends in a slash.
    std::shared_ptr<const Atlas> atlas = Atlas::createFromText(text, "/nowhere/", Atlas::Textures::Skip);
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->getPages().size(), 1u);
    EXPECT_EQ(atlas->getPages()[0].path, "/nowhere/page.png");
    EXPECT_FALSE(atlas->getPages()[0].texture);
    ASSERT_EQ(atlas->getRegions().size(), 2u);
    // Turned by 90 degrees the 12 x 2 picture covers 2 x 12 pixels, which fit the 10 x 20 page.
    EXPECT_EQ(atlas->getRegions()[0].rotate, 90);
    // The width stays 12 although a "bounds" line follows with other numbers: that line is passed
    // over and does not replace "size".
    EXPECT_EQ(atlas->getRegions()[0].width, 12);
    // A name with no property lines below it still makes a region, and the carriage return is not
    // part of the name.
    EXPECT_EQ(atlas->getRegions()[1].name, "free");
    EXPECT_EQ(logCount(), 0u);
}

// One malformed text and the words its refusal must contain. The name becomes part of the test's
// name, so it has to be unique in the table and made of letters, digits or underscores.
struct BadAtlas {
    const char* name;
    std::string text;
    Atlas::Textures textures;
    const char* reason;
};

class BadAtlasTest : public skeletontest::SkeletonTest, public ::testing::WithParamInterface<BadAtlas> {};

TEST_P(BadAtlasTest, IsRefusedWithOneLineSayingWhere)
{
    const BadAtlas& bad = GetParam();
    EXPECT_EQ(Atlas::createFromText(bad.text, dataDir(), bad.textures), nullptr);
    // The texture cache may add its own line about a missing image; the atlas says one thing.
    std::vector<std::string> lines;
    for (const std::string& line : logLines()) {
        // rfind with position 0 can match only at the start of the line, so this keeps just the
        // lines that begin with the prefix.
        if (line.rfind("Atlas: ", 0) == 0) {
            lines.push_back(line);
        }
    }
    // Reading stops at the first fault; a second "Atlas: " line would fail here. The check is
    // fatal because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u) << bad.name;
    EXPECT_NE(lines[0].find("Atlas: atlas text: "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(bad.reason), std::string::npos) << lines[0];
}

constexpr Atlas::Textures kSkip = Atlas::Textures::Skip;

INSTANTIATE_TEST_SUITE_P(
    Atlas, BadAtlasTest,
    ::testing::Values(
        BadAtlas{"Empty", "", kSkip, "no page"}, BadAtlas{"Blank", "\n \n\t\n", kSkip, "no page"},
        BadAtlas{"PropertyBeforeAPage", "\nsize: 10,10\n", kSkip, "line 2: expected the image name of a page"},
        BadAtlas{"NotAnInteger", "p.png\nsize: 10,x\n", kSkip, "line 2: \"size\" holds \"x\", not an integer"},
        BadAtlas{"TooFewValues", "p.png\nsize: 10\n", kSkip, "line 2: \"size\" needs 2 value(s)"},
        BadAtlas{"TooManyValues", "p.png\nr\n  xy: 1, 2, 3\n", kSkip, "line 3: \"xy\" needs 2 value(s)"},
        BadAtlas{"NegativePosition", "p.png\nr\n  xy: -1, 0\n", kSkip, "line 3: \"xy\" is below 0"},
        BadAtlas{"IndexBelowMinusOne", "p.png\nr\n  index: -2\n", kSkip, "line 3: \"index\" is below -1"},
        BadAtlas{"Overflow", "p.png\nr\n  size: 99999999999, 1\n", kSkip, "not an integer"},
        BadAtlas{"OddRotation", "p.png\nr\n  rotate: 45\n", kSkip, "line 3: \"rotate\" is \"45\""},
        BadAtlas{"UnknownRepeat", "p.png\nrepeat: z\n", kSkip, "line 2: \"repeat\" is \"z\""},
        BadAtlas{"TooManyFilters", "p.png\nfilter: a, b, c\n", kSkip, "\"filter\" needs one or two values"},
        BadAtlas{"RegionOffThePage", "p.png\nsize: 10,10\nr\n  xy: 5, 5\n  size: 6, 2\n", kSkip,
                 "line 3: the region \"r\" lies outside its page"},
        BadAtlas{"TurnedRegionOffThePage", "p.png\nsize: 20,10\nr\n  rotate: 90\n  size: 12, 2\n", kSkip,
                 "the region \"r\" lies outside its page"},
        BadAtlas{"MissingImage", "nothere.png\nsize: 4,4\n", Atlas::Textures::Load, "line 1: the page image"}),
    [](const ::testing::TestParamInfo<BadAtlas>& info) { return std::string(info.param.name); });

TEST_F(AtlasTest, AMissingFileIsReported)
{
    // A file that cannot be found gives null like a malformed one, and the log line names the file
    // that was asked for.
    EXPECT_EQ(Atlas::createFromFile("nothere.atlas"), nullptr);
    EXPECT_TRUE(logged("nothere.atlas: file not found"));
}

} // namespace
