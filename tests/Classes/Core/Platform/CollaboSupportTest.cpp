/*
 * Exercises the collaboration save file end to end: addParam writes a JSON object of appli to key
 * and value pairs, stored with its bytes complemented, and the makeParam functions read it back.
 * One helper decodes the file independently so that tests can compare the exact JSON, and another
 * plants arbitrary content to stand for a damaged file. Launch links are covered at the end, as
 * the other source of a Param. The tests rely on the fixture's fresh folder to start without a
 * file.
 */
#include "Core/Platform/CollaboSupport.h"

#include "BridgeFixture.h"
#include "Core/File/KWFileUtils.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quorel::plugin::CollaboSupport;

class CollaboSupportTest : public BridgeFixture {
protected:
    // The file's bytes complemented back.
    std::string plainFile() const
    {
        // Decodes by hand instead of through CollaboSupport, so an error shared by its reader and
        // writer would still show. For example, '{' is 0x7B and lies on disk as 0x84; ~ works on
        // an int, and the cast keeps the low byte.
        engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(CollaboSupport::filePath());
        std::string text;
        for (unsigned char byte : data.bytes()) {
            text += static_cast<char>(~byte);
        }
        return text;
    }

    void writePlain(const std::string& text)
    {
        std::vector<unsigned char> bytes(text.begin(), text.end());
        // The folder has to be made here, since tests plant a file before anything was saved. A
        // failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(KWFileUtils::writablePathForApp("save")));
        // Empty text is a valid input: it gives size 0, for which data() may be null.
        ASSERT_TRUE(
            KWFileUtils::writeDataWithEncryption(CollaboSupport::filePath().c_str(), bytes.data(), bytes.size()));
    }

    static void add(const std::string& appli, const std::string& key, const std::string& value)
    {
        CollaboSupport::addParam(CollaboSupport::Param{appli, key, value});
    }
};

TEST_F(CollaboSupportTest, LivesScrambledInTheAppArea)
{
    EXPECT_EQ(CollaboSupport::filePath(), _dir.file("AppData/save/c.plist"));
    add("game", "code", "A1");
    EXPECT_EQ(plainFile(), R"({"game":{"code":"A1"}})");
    // Scrambled on disk: the plain text is nowhere in the file.
    std::string raw = engine::FileUtils::getInstance()->getStringFromFile(CollaboSupport::filePath());
    EXPECT_EQ(raw.find("game"), std::string::npos);
}

TEST_F(CollaboSupportTest, AddsKeysPerAppliAndReadsThemBackInOrder)
{
    EXPECT_FALSE(CollaboSupport::isSaveData());
    add("first", "k1", "v1");
    add("first", "k2", "v2");
    add("second", "x", "y");
    // A repeated key replaces its value and keeps its place, hence "k1,k2" with "v3,v2" below
    // rather than k1 moving to the end.
    add("first", "k1", "v3");
    EXPECT_TRUE(CollaboSupport::isSaveData());

    // With no appli named, the first stored one is taken. Keys and values are joined by commas in
    // the same order, so the second key pairs with the second value.
    CollaboSupport::Param param = CollaboSupport::makeParamFromSaveData();
    EXPECT_EQ(param.appli, "first");
    EXPECT_EQ(param.key, "k1,k2");
    EXPECT_EQ(param.value, "v3,v2");

    param = CollaboSupport::makeParamFromSaveDataWithAppli("second");
    EXPECT_EQ(param.appli, "second");
    EXPECT_EQ(param.key, "x");
    EXPECT_EQ(param.value, "y");

    // An unknown appli gives a wholly empty Param; the requested name is not echoed back, so an
    // empty appli tells the caller nothing was found.
    param = CollaboSupport::makeParamFromSaveDataWithAppli("none");
    EXPECT_EQ(param.appli, "");
    EXPECT_EQ(param.key, "");
}

TEST_F(CollaboSupportTest, AnEmptyKeyOrAppliStoresNothing)
{
    add("", "k", "v");
    add("a", "", "v");
    // Checks for the file itself, because isSaveData() would also be false for a file holding an
    // empty object.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(CollaboSupport::filePath()));
    // An empty value is a value.
    add("a", "k", "");
    EXPECT_EQ(plainFile(), R"({"a":{"k":""}})");
}

TEST_F(CollaboSupportTest, DeletesOneAppliOrTheWholeFile)
{
    add("a", "k", "1");
    add("b", "k", "2");
    CollaboSupport::deleteKey("a");
    // Once "a" is gone, "b" is the first entry and so the one returned.
    EXPECT_EQ(CollaboSupport::makeParamFromSaveData().appli, "b");
    CollaboSupport::deleteAll();
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(CollaboSupport::filePath()));
    EXPECT_FALSE(CollaboSupport::isSaveData());
    // The second call runs with no file there, and reading afterwards must still give an empty
    // Param.
    CollaboSupport::deleteAll();
    EXPECT_EQ(CollaboSupport::makeParamFromSaveData().appli, "");
}

TEST_F(CollaboSupportTest, AFileThatIsNotAJsonObjectCountsAsEmpty)
{
    // One text that does not parse, two valid JSON values of the wrong type, and a file of no
    // bytes.
    for (const char* text : {"not json", "[1,2]", "\"text\"", ""}) {
        writePlain(text);
        // The count is read without a null check: load() has to return a dictionary even for
        // unusable content.
        EXPECT_EQ(CollaboSupport::load()->count(), 0u) << text;
        EXPECT_FALSE(CollaboSupport::isSaveData()) << text;
    }
    // Adding starts over from the empty dictionary.
    writePlain("{broken");
    add("a", "k", "v");
    EXPECT_EQ(plainFile(), R"({"a":{"k":"v"}})");
}

TEST_F(CollaboSupportTest, AnAppliEntryThatIsNotAnObjectIsReplaced)
{
    writePlain(R"({"a":"text","b":{"k":"v"}})");
    // "a" is still picked as the first entry although its value is a text; with no object to list,
    // the key stays empty.
    CollaboSupport::Param param = CollaboSupport::makeParamFromSaveData();
    EXPECT_EQ(param.appli, "a");
    EXPECT_EQ(param.key, "");
    // Only the entry for "a" is replaced; "b" and the order of the two survive.
    add("a", "k", "1");
    EXPECT_EQ(plainFile(), R"({"a":{"k":"1"},"b":{"k":"v"}})");
}

TEST_F(CollaboSupportTest, AFailedWriteIsRetriedAndTheOldFileStaysUntilReplaced)
{
    add("a", "k", "old");
    // The injected fault hits the save of "new". Reading "new" afterwards shows that a later
    // attempt went through within the same addParam call.
    engine::FileUtils::getInstance()->setWriteFaultAfter(1);
    add("a", "k", "new");
    EXPECT_EQ(plainFile(), R"({"a":{"k":"new"}})");
}

TEST_F(CollaboSupportTest, ThreeFailedWritesReportFalse)
{
    // A folder where the file should be: every attempt fails and the folder is left alone.
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(CollaboSupport::filePath() + "/"));
    engine::Dictionary* saved = engine::Dictionary::create();
    saved->setObject(engine::Dictionary::create(), "a");
    EXPECT_FALSE(CollaboSupport::save(saved));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isDirectoryExist(CollaboSupport::filePath()));
}

// One row of the launch link table: the appli passed in and the link, then the three fields
// expected from them.
struct NativeCase {
    std::string appli;
    std::string uri;
    std::string expectAppli;
    std::string expectKey;
    std::string expectValue;
};

TEST_F(CollaboSupportTest, MakesAParamFromALaunchLink)
{
    // The appli passed in wins over the one in the link, and "default" is used when both are
    // missing or empty. A missing key or value becomes empty text, and values are not
    // percent-decoded: "a%20b" stays as it is.
    const std::vector<NativeCase> cases = {
        {"", "duskhollow://collabo?key=k1&value=v1&appli=other", "other", "k1", "v1"},
        {"", "duskhollow://collabo?key=k1&value=v1", "default", "k1", "v1"},
        {"", "duskhollow://collabo?key=k1&value=v1&appli=", "default", "k1", "v1"},
        {"given", "duskhollow://collabo?key=k1&value=v1&appli=other", "given", "k1", "v1"},
        {"", "duskhollow://collabo?value=v1", "default", "", "v1"},
        {"", "duskhollow://collabo?key=a%20b", "default", "a%20b", ""},
        {"", "", "default", "", ""},
    };
    for (const auto& c : cases) {
        CollaboSupport::Param param = CollaboSupport::makeParamFromNativeData(c.appli, c.uri);
        EXPECT_EQ(param.appli, c.expectAppli) << c.uri;
        EXPECT_EQ(param.key, c.expectKey) << c.uri;
        EXPECT_EQ(param.value, c.expectValue) << c.uri;
    }
}

} // namespace
