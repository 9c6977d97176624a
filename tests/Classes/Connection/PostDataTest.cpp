/*
 * Checks a set of named result fields: how values are stored, joined into a form body, saved to a
 * property list and loaded back. A value is turned into text when it is added, as it is or in
 * Base64, and description() and the file work on that stored text. The saving, loading and
 * flushing tests meet at one file, PostData::getWritePath(), and a load replaces whatever the set
 * held before.
 */
#include "Connection/PostData.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "support/EngineTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FileUtils;

class PostDataTest : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override { return {}; }

    std::string fileText() const { return FileUtils::getInstance()->getStringFromFile(PostData::getWritePath()); }

    // The battle's kind of result: plain fields and Base64 ones.
    static std::unique_ptr<PostData> battleResult()
    {
        auto data = PostData::create();
        data->addValueWithKey("win", "result");
        data->addValueWithKey(3, "comb");
        data->addEncodingValueWithKey(12, "damage");
        return data;
    }
};

TEST_F(PostDataTest, FieldsAreStoredAsTheirTextOrItsBase64)
{
    auto data = PostData::create();
    data->addValueWithKey("first", "key");
    data->addValueWithKey("second", "key");
    // The number becomes decimal text first and is then encoded: 12 turns into "12" and that into
    // "MTI=". Floating-point values get six decimals unless a format is given.
    data->addEncodingValueWithKey(12, "damage");
    data->addEncodingValueWithKey("a", "text");
    data->addEncodingValueWithKey(1.5f, "rate");
    data->addEncodingValueWithKey(2.25, "exact");
    data->addEncodingValueWithKey(0.5f, "short", "%.1f");
    // A null value is stored as an empty text, unlike a null key, which is refused.
    data->addValueWithKey(nullptr, "none");

    engine::Dictionary* fields = data->getPostDatas();
    // Eight calls leave seven fields, since the second value for "key" replaced the first.
    EXPECT_EQ(fields->count(), 7u);
    EXPECT_EQ(fields->valueForKey("key")->getString(), "second");
    EXPECT_EQ(fields->valueForKey("damage")->getString(), "MTI=");
    EXPECT_EQ(fields->valueForKey("text")->getString(), "YQ==");
    EXPECT_EQ(fields->valueForKey("rate")->getString(), "MS41MDAwMDA=");  // "1.500000"
    EXPECT_EQ(fields->valueForKey("exact")->getString(), "Mi4yNTAwMDA="); // "2.250000"
    EXPECT_EQ(fields->valueForKey("short")->getString(), "MC41");         // "0.5"
    EXPECT_EQ(fields->valueForKey("none")->getString(), "");
}

TEST_F(PostDataTest, BadKeysAndFormatsAreRefusedAndStoreNothing)
{
    auto data = PostData::create();
    data->addValueWithKey("1", "a&b");
    data->addValueWithKey("1", nullptr);
    // A format must hold exactly one conversion that fits a double. Of the others, "%s" and "%d"
    // expect another type, "%f%f" and "%*f" a further argument, "%Lf" a long double, and "%n"
    // writes through a pointer.
    for (const char* format : {"%s", "%d", "%f%f", "%n", "no conversion", "%Lf", "%*f"}) {
        data->addEncodingValueWithKey(1.0f, "rate", format);
    }
    // "%%" takes no argument and prints one percent sign, so it may stand beside the single
    // conversion.
    data->addEncodingValueWithKey(1.0f, "pct", "%.0f%%");
    EXPECT_EQ(data->getPostDatas()->count(), 1u);
    EXPECT_EQ(data->getPostDatas()->valueForKey("pct")->getString(), "MSU="); // "1%"
    EXPECT_TRUE(logged("post data: refused the key"));
    EXPECT_TRUE(logged("refused a number format"));
}

TEST_F(PostDataTest, DescriptionJoinsTheFieldsInWireForm)
{
    auto data = PostData::create();
    EXPECT_EQ(data->description(), "");
    data->addValueWithKey("win", "result");
    EXPECT_EQ(data->description(), "result=win");
    data->addEncodingValueWithKey("\xfb\xff", "raw"); // Base64 "+/8="
    // Escaping happens when the fields are joined: "&", "#" and "%" are replaced, while "=" and
    // the Base64 characters stay bare. The fields come out in the order they were added.
    data->addValueWithKey("a&retry_on=1#x%", "key");
    EXPECT_EQ(data->description(), "result=win&raw=+/8=&key=a%26retry_on=1%23x%25");
}

TEST_F(PostDataTest, SavedFieldsAreLoadedBackAndFlushed)
{
    auto saved = battleResult();
    ASSERT_TRUE(saved->savePostDatas());

    auto loaded = PostData::createWithLoadData();
    EXPECT_EQ(loaded->getPostDatas()->count(), 3u);
    // The stored text comes back as it was; loading neither decodes the Base64 nor encodes it
    // again.
    EXPECT_EQ(loaded->getPostDatas()->valueForKey("damage")->getString(), "MTI=");
    EXPECT_EQ(loaded->getPostDatas()->valueForKey("comb")->getString(), "3");

    ASSERT_TRUE(PostData::flushData());
    // After a flush a load succeeds in giving a set, but one without fields.
    EXPECT_EQ(PostData::createWithLoadData()->getPostDatas()->count(), 0u);
}

TEST_F(PostDataTest, AnEmptySetLeavesTheFileAlone)
{
    ASSERT_TRUE(battleResult()->savePostDatas());
    std::string before = fileText();
    // Saving nothing counts as a failure and must not overwrite a result saved earlier.
    EXPECT_FALSE(PostData::create()->savePostDatas());
    EXPECT_EQ(fileText(), before);
}

TEST_F(PostDataTest, AMissingOrDamagedFileReadsAsAnEmptySet)
{
    auto data = battleResult();
    // The set holds three fields and the file does not exist, so a count of zero shows that
    // loading drops the old fields even when it finds nothing.
    data->loadData();
    EXPECT_EQ(data->getPostDatas()->count(), 0u);

    // An empty file, text that is no property list, and a well-formed list whose root is an array
    // where a dictionary is needed.
    for (const char* content : {"", "not a plist", "<?xml version=\"1.0\"?><plist><array/></plist>"}) {
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(content, PostData::getWritePath()));
        // Filled anew in each round; otherwise the zero could be left over from the round before.
        data = battleResult();
        data->loadData();
        EXPECT_EQ(data->getPostDatas()->count(), 0u) << content;
    }
}

// A write that fails once is tried again, so the battle result is not lost.
TEST_F(PostDataTest, AFailedWriteIsRetried)
{
    FileUtils::getInstance()->setWriteFaultAfter(1);
    ASSERT_TRUE(battleResult()->savePostDatas());
    // Read back from the file, since a true result alone would not show that the second attempt
    // wrote the fields.
    EXPECT_EQ(PostData::createWithLoadData()->getPostDatas()->count(), 3u);
    EXPECT_FALSE(logged("could not be saved"));
}

// A write that cannot succeed is reported, and what was in the file stays there.
TEST_F(PostDataTest, AWriteThatKeepsFailingIsReported)
{
    // A folder in the file's place makes every attempt fail at the rename.
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(PostData::getWritePath()));
    EXPECT_FALSE(battleResult()->savePostDatas());
    EXPECT_TRUE(logged("could not be saved"));
    EXPECT_FALSE(PostData::flushData());
    EXPECT_TRUE(logged("could not be cleared"));
    // The failed attempts to save and to flush must not have removed what stood at the path.
    EXPECT_TRUE(FileUtils::getInstance()->isDirectoryExist(PostData::getWritePath()));
}

} // namespace
