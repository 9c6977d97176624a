/*
 * Reads small property lists from a temporary folder through the cache and rewrites them on disk
 * between the calls. A list that was read well is kept and handed out as the same object until its
 * name or the whole cache is removed. A list that could not be read leaves no entry, so the next
 * call tries the file again.
 */
#include "Core/Layout/KWPlistCache.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::FileUtils;

class KWPlistCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setWritablePath(_dir.path());
        // put writes to a full path in this folder, while loadPlist gets the bare name and finds
        // it through the search path.
        FileUtils::getInstance()->addSearchPath(_dir.path());
        KWPlistCache::destroyInstance();
        _cache = KWPlistCache::getInstance();
        ASSERT_NE(_cache, nullptr);
    }
    void TearDown() override
    {
        KWPlistCache::destroyInstance();
        engine::AutoreleasePool::getInstance().clear();
        FileUtils::getInstance()->resetForTests();
    }

    void put(const std::string& name, const std::string& value)
    {
        // The value goes into the XML unescaped, so callers must pass text without markup
        // characters such as < or &.
        const std::string text = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>v</key><string>" + value +
                                 "</string></dict></plist>\n";
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, _dir.file(name)));
    }

    testsupport::TempAppDir _dir;
    KWPlistCache* _cache = nullptr;
};

TEST_F(KWPlistCacheTest, AnXmlListIsTheSameObjectUntilTheCacheIsEmptied)
{
    put("a.plist", "first");
    engine::Dictionary* first = _cache->loadPlist("a.plist");
    ASSERT_NE(first, nullptr);
    // The cache's reference keeps it beyond the frame that read it.
    engine::AutoreleasePool::getInstance().clear();
    put("a.plist", "second");
    // The file says "second" by now, but the kept object is returned and still holds "first".
    EXPECT_EQ(_cache->loadPlist("a.plist"), first);
    EXPECT_EQ(first->valueForKey("v")->getString(), "first");

    _cache->removeAllCache();
    engine::Dictionary* reread = _cache->loadPlist("a.plist");
    ASSERT_NE(reread, nullptr);
    // The content is compared and not the address: first may be gone after the cache was emptied,
    // and its memory may be used again.
    EXPECT_EQ(reread->valueForKey("v")->getString(), "second");

    put("a.plist", "third");
    _cache->removeCache("a.plist");
    EXPECT_EQ(_cache->loadPlist("a.plist")->valueForKey("v")->getString(), "third");
}

TEST_F(KWPlistCacheTest, BinaryMissingAndDamagedListsGiveNoneAndAreNotKept)
{
    // The text starts with the signature of a binary property list, which this cache does not
    // read.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("bplist00\x01\x02\x03", _dir.file("binary.plist")));
    // The XML breaks off inside a key, so parsing fails although the file itself can be read.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("<?xml version=\"1.0\"?><plist><dict><key>v",
                                                            _dir.file("damaged.plist")));
    EXPECT_EQ(_cache->loadPlist("binary.plist"), nullptr);
    EXPECT_EQ(_cache->loadPlist("damaged.plist"), nullptr);
    EXPECT_EQ(_cache->loadPlist("missing.plist"), nullptr);

    // Nothing was kept: once the file is good it is read.
    put("damaged.plist", "mended");
    // This name already failed once above. Had the failure been kept, as the layout cache does
    // with a missing file, the mended file would not be seen.
    ASSERT_NE(_cache->loadPlist("damaged.plist"), nullptr);
    EXPECT_EQ(_cache->loadPlist("damaged.plist")->valueForKey("v")->getString(), "mended");
}

} // namespace
