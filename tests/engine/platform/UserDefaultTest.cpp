#include "engine/platform/UserDefault.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using engine::FileUtils;
using engine::Log;
using engine::LogLevel;
using engine::UserDefault;

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setWritablePath(_dir.path());
        UserDefault::destroyInstance();
        _previousSink = Log::setSink([this](LogLevel level, std::string_view, std::string_view message) {
            if (level >= LogLevel::Warning) {
                _logLines.emplace_back(message);
            }
        });
    }
    void TearDown() override
    {
        Log::setSink(_previousSink);
        UserDefault::destroyInstance();
        FileUtils::getInstance()->resetForTests();
    }

    static UserDefault* store() { return UserDefault::getInstance(); }
    // What a later run of the app sees.
    static UserDefault* reopened()
    {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    std::string filePath() const { return _dir.file(UserDefault::kFileName); }
    static void put(const std::string& path, const std::string& content)
    {
        std::ofstream out(path, std::ios::binary);
        out << content;
    }

    testsupport::TempAppDir _dir;
    std::vector<std::string> _logLines;
    engine::LogSink _previousSink;
};

TEST_F(UserDefaultTest, AbsentKeysGiveTheCallSiteDefault)
{
    EXPECT_TRUE(store()->getBoolForKey("def_display_fps", true));
    EXPECT_FALSE(store()->getBoolForKey("def_display_fps"));
    EXPECT_EQ(store()->getIntegerForKey("fpsSetting", 60), 60);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("bgmVolume", 1.0f), 1.0f);
    EXPECT_DOUBLE_EQ(store()->getDoubleForKey("d", 2.5), 2.5);
    EXPECT_EQ(store()->getStringForKey("masterVersion", "none"), "none");
    EXPECT_FALSE(store()->hasKey("fpsSetting"));
}

TEST_F(UserDefaultTest, ValuesPersistAcrossInstancesOnceFlushed)
{
    store()->setBoolForKey("tutoBattleFLg", true);
    store()->setIntegerForKey("battleContinueCount", -7);
    store()->setFloatForKey("seVolume", 0.1f);
    store()->setDoubleForKey("ratio", 0.1);
    store()->setStringForKey("masterVersion", "1.2.3");
    ASSERT_TRUE(store()->flush());

    UserDefault* next = reopened();
    EXPECT_TRUE(next->getBoolForKey("tutoBattleFLg"));
    EXPECT_EQ(next->getIntegerForKey("battleContinueCount"), -7);
    EXPECT_EQ(next->getFloatForKey("seVolume"), 0.1f);
    EXPECT_EQ(next->getDoubleForKey("ratio"), 0.1);
    EXPECT_EQ(next->getStringForKey("masterVersion"), "1.2.3");
    EXPECT_EQ(next->filePath(), filePath());

    struct stat st {};
    ASSERT_EQ(::stat(filePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(_logLines.empty());
}

TEST_F(UserDefaultTest, ChangesAfterTheLastFlushAreNotOnDisk)
{
    store()->setIntegerForKey("dataDlFinishCount", 1);
    ASSERT_TRUE(store()->flush());
    store()->setIntegerForKey("dataDlFinishCount", 2);
    store()->setIntegerForKey("unflushed", 3);
    EXPECT_EQ(reopened()->getIntegerForKey("dataDlFinishCount"), 1);
    EXPECT_FALSE(store()->hasKey("unflushed"));
}

TEST_F(UserDefaultTest, DeletedKeysStayDeleted)
{
    store()->setStringForKey("CALLBACK_URL", "app://x");
    store()->setStringForKey("other", "o");
    ASSERT_TRUE(store()->flush());
    store()->deleteValueForKey("CALLBACK_URL");
    store()->deleteValueForKey("never-set");
    EXPECT_FALSE(store()->hasKey("CALLBACK_URL"));
    ASSERT_TRUE(store()->flush());
    EXPECT_FALSE(reopened()->hasKey("CALLBACK_URL"));
    EXPECT_EQ(store()->getStringForKey("CALLBACK_URL", "gone"), "gone");
    EXPECT_TRUE(store()->hasKey("other"));
}

TEST_F(UserDefaultTest, ValuesReadAsAnyTypeTheirTextParsesAs)
{
    store()->setIntegerForKey("i", 5);
    store()->setStringForKey("s", "abc");
    store()->setBoolForKey("b", true);
    store()->setStringForKey("half", "0.5");
    store()->setStringForKey("big", "99999999999");

    EXPECT_EQ(store()->getStringForKey("i"), "5");
    EXPECT_EQ(store()->getFloatForKey("i"), 5.0f);
    EXPECT_EQ(store()->getDoubleForKey("half"), 0.5);
    EXPECT_EQ(store()->getIntegerForKey("half", -1), -1);
    EXPECT_EQ(store()->getIntegerForKey("s", -1), -1);
    EXPECT_EQ(store()->getIntegerForKey("big", -1), -1);
    EXPECT_EQ(store()->getStringForKey("b"), "true");
    EXPECT_FALSE(store()->getBoolForKey("s", false));
    EXPECT_TRUE(store()->getBoolForKey("i", true));
}

TEST_F(UserDefaultTest, AnyTextComesBackExactly)
{
    const std::vector<std::string> texts = {
        "",
        " ",
        "  padded  ",
        "line\nbreak",
        "crlf\r\nend",
        std::string("nul\0inside", 10),
        "<&>\"'",
        "\t\x01\x7f",
        "\xc3\xa4\xe6\x97\xa5",
        "\xff\xfe",
        std::string(100000, 'z'),
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        store()->setStringForKey("k" + std::to_string(i), texts[i]);
    }
    ASSERT_TRUE(store()->flush());
    UserDefault* next = reopened();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(next->getStringForKey("k" + std::to_string(i), "<absent>"), texts[i]) << "text " << i;
    }
}

TEST_F(UserDefaultTest, BadKeysAreRefusedWithALogLine)
{
    store()->setStringForKey("", "v");
    store()->setStringForKey("a\rb", "v");
    EXPECT_EQ(_logLines.size(), 2u);
    EXPECT_FALSE(store()->hasKey(""));
    EXPECT_FALSE(store()->hasKey("a\rb"));
    // Odd but representable keys are fine.
    store()->setStringForKey("key with spaces & <marks>", "v");
    ASSERT_TRUE(store()->flush());
    EXPECT_EQ(reopened()->getStringForKey("key with spaces & <marks>"), "v");
}

TEST_F(UserDefaultTest, DamagedFileGivesAnEmptyStoreAndKeepsTheDamagedCopy)
{
    const std::vector<std::string> damaged = {
        "not xml at all",
        "<?xml version=\"1.0\"?>\n<userDefault>\n<entry key=\"a\" value=\"1\"/>",
        "<?xml version=\"1.0\"?>\n<plist><dict/></plist>",
        "<userDefault><entry value=\"1\"/></userDefault>",
        "<userDefault><entry key=\"a\" value=\"1\" value64=\"MQ==\"/></userDefault>",
        "<userDefault><entry key=\"a\" value64=\"!!\"/></userDefault>",
        "<userDefault><entry key=\"a\" value=\"1\"/><entry key=\"a\" value=\"2\"/></userDefault>",
        "<userDefault><other key=\"a\" value=\"1\"/></userDefault>",
        std::string("\0\0\0", 3),
    };
    for (const auto& content : damaged) {
        SCOPED_TRACE(content);
        UserDefault::destroyInstance();
        _logLines.clear();
        put(filePath(), content);

        EXPECT_FALSE(store()->hasKey("a"));
        // One line names the file (Base64 may add its own about a bad value64).
        EXPECT_EQ(std::count_if(_logLines.begin(), _logLines.end(),
                                [&](const std::string& line) { return line.find(filePath()) != std::string::npos; }),
                  1);
        std::ifstream aside(filePath() + ".corrupt", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), std::istreambuf_iterator<char>()), content);

        // The store works normally afterwards.
        store()->setIntegerForKey("a", 4);
        ASSERT_TRUE(store()->flush());
        EXPECT_EQ(reopened()->getIntegerForKey("a"), 4);
    }
}

TEST_F(UserDefaultTest, WithoutAWritablePathValuesStayInMemory)
{
    FileUtils::getInstance()->resetForTests();
    UserDefault::destroyInstance();
    store()->setIntegerForKey("a", 1);
    EXPECT_FALSE(store()->flush());
    EXPECT_EQ(store()->getIntegerForKey("a"), 1);
    EXPECT_FALSE(_logLines.empty());
}

TEST_F(UserDefaultTest, FailedFlushLeavesTheLastGoodFile)
{
    store()->setIntegerForKey("a", 1);
    ASSERT_TRUE(store()->flush());
    store()->setIntegerForKey("a", 2);
    FileUtils::getInstance()->setWriteFaultAfter(1);
    EXPECT_FALSE(store()->flush());
    EXPECT_EQ(store()->getIntegerForKey("a"), 2);
    EXPECT_EQ(reopened()->getIntegerForKey("a"), 1);
}

} // namespace
