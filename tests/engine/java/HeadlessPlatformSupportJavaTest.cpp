#include "engine/java/HeadlessPlatformSupportJava.h"

#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <utime.h>
#include <vector>

namespace {

using engine::HeadlessPlatformSupportJava;

// One method of the class: how to call it (answering whether the call was made) and the recorded text.
struct Method {
    // Must be spelt exactly as setMissing() knows the method, since the table is also used to mark
    // methods missing.
    std::string name;
    // Reduces differing return types to one question. For a method with an optional result only
    // has_value() counts, so deleteDirectory() answering false for a path that does not exist
    // still makes this true.
    std::function<bool(HeadlessPlatformSupportJava&)> call;
    std::string recorded;
};

// Gives the table in a fixed order that RecordsEveryCallWithItsArguments relies on: it compares
// the log in table order and looks up openMailer at index 3. Put new entries after that one, or
// change the index there too.
std::vector<Method> everyMethod()
{
    using P = HeadlessPlatformSupportJava;
    return
    {
        {"getAppVer", [](P& p) { return p.getAppVer().has_value(); }, "getAppVer()"},
            {"launchUrl", [](P& p) { return p.launchUrl("market://details?id=a.b"); },
             "launchUrl(market://details?id=a.b)"},
            {"openAppli", [](P& p) { return p.openAppli("x", ""); }, "openAppli(x, )"},
            {"openMailer", [](P& p) { return p.openMailer("to@x", 1, "u", "v", "s", std::nullopt); },
             "openMailer(to@x, 1, u, v, s, (null))"},
            {"getModelName", [](P& p) { return p.getModelName().has_value(); }, "getModelName()"},
            {"getUniqueID", [](P& p) { return p.getUniqueID().has_value(); }, "getUniqueID()"},
            {"getOSVer", [](P& p) { return p.getOSVer().has_value(); }, "getOSVer()"},
            {"vibrate", [](P& p) { return p.vibrate("500"); }, "vibrate(500)"},
            {"getFontCountMax", [](P& p) { return p.getFontCountMax().has_value(); }, "getFontCountMax()"},
            {"getFontNameWithIndex", [](P& p) { return p.getFontNameWithIndex(2).has_value(); },
             "getFontNameWithIndex(2)"},
            {"outputDeviceData", [](P& p) { return p.outputDeviceData(); }, "outputDeviceData()"},
            {"putDataForErrorReport", [](P& p) { return p.putDataForErrorReport("scene 3"); },
             "putDataForErrorReport(scene 3)"},
            {"getTimeFromFile", [](P& p) { return p.getTimeFromFile("/nonexistent/f").has_value(); },
             "getTimeFromFile(/nonexistent/f)"},
            {"deleteDirectory", [](P& p) { return p.deleteDirectory("/nonexistent/d").has_value(); },
             "deleteDirectory(/nonexistent/d)"},
            {"getCapacitySize", [](P& p) { return p.getCapacitySize(1.0f).has_value(); }, "getCapacitySize(1)"},
            {"getCapacityFreeSize", [](P& p) { return p.getCapacityFreeSize(0.5f).has_value(); },
             "getCapacityFreeSize(0.5)"},
            {"keepScreen", [](P& p) { return p.keepScreen(true); }, "keepScreen(true)"},
            {"fetchAdvertisingId", [](P& p) { return p.fetchAdvertisingId(); }, "fetchAdvertisingId()"},
#if DH_DEBUG_TOOLS
            {"testCrashOfNative", [](P& p) { return p.testCrashOfNative(); }, "testCrashOfNative()"},
#endif
    };
}

TEST(HeadlessPlatformSupportJavaTest, RecordsEveryCallWithItsArguments)
{
    HeadlessPlatformSupportJava java;
    std::vector<std::string> expected;
    for (const Method& method : everyMethod()) {
        // One object takes all the calls, so the log grows in step with the expected list.
        EXPECT_TRUE(method.call(java)) << method.name;
        expected.push_back(method.recorded);
    }
    EXPECT_EQ(java.callTexts(), expected);
    // Index 3 is openMailer. The argument passed as std::nullopt is kept as a sixth argument,
    // shown as (null) in the text, rather than dropped.
    EXPECT_EQ(java.calls()[3].args.size(), 6u);
    EXPECT_EQ(java.className(), "org/kw/support/PlatformSupport");

    java.clearCalls();
    EXPECT_TRUE(java.calls().empty());
}

TEST(HeadlessPlatformSupportJavaTest, AMissingMethodIsNotCalledAndAnswersNothing)
{
    for (const Method& method : everyMethod()) {
        // A new object for each entry keeps the marks and log of one method from reaching the
        // next.
        HeadlessPlatformSupportJava java;
        ASSERT_TRUE(java.setMissing(method.name)) << method.name;
        EXPECT_FALSE(method.call(java)) << method.name;
        EXPECT_TRUE(java.calls().empty()) << method.name;

        // The other methods are still there.
        EXPECT_TRUE(java.keepScreen(false) || method.name == "keepScreen") << method.name;

        // Taking the mark back must restore the method on the same object, not just on a new one.
        ASSERT_TRUE(java.setMissing(method.name, false)) << method.name;
        EXPECT_TRUE(method.call(java)) << method.name;
    }
}

TEST(HeadlessPlatformSupportJavaTest, AMisspeltMethodCannotBeMadeMissing)
{
    HeadlessPlatformSupportJava java;
    EXPECT_FALSE(java.setMissing("getAppVersion"));
    // This name belongs to the game activity class, so it is unknown here: the names are kept per
    // class.
    EXPECT_FALSE(java.setMissing("progressShow"));
    EXPECT_TRUE(java.getAppVer().has_value());
}

TEST(HeadlessPlatformSupportJavaTest, AnswersFromItsSettings)
{
    HeadlessPlatformSupportJava java;
    // With no font names set the count is a real zero, not an empty optional.
    EXPECT_EQ(java.getFontCountMax(), 0);

    java.setAppVer("2.3.4");
    java.setModelName("Pixel");
    java.setUniqueID("abc123");
    java.setOSVer("13");
    java.setFontNames({"MotoyaLMaru", "Sans"});
    java.setCapacitySize(-2.0f);
    java.setCapacityFreeSize(12.5f);

    EXPECT_EQ(java.getAppVer(), "2.3.4");
    EXPECT_EQ(java.getModelName(), "Pixel");
    EXPECT_EQ(java.getUniqueID(), "abc123");
    EXPECT_EQ(java.getOSVer(), "13");
    EXPECT_EQ(java.getFontCountMax(), 2);
    EXPECT_EQ(java.getFontNameWithIndex(0), "MotoyaLMaru");
    EXPECT_EQ(java.getFontNameWithIndex(1), "Sans");
    // With two names the valid indexes are 0 and 1. Outside them the answer is an empty string,
    // still a value, because the call itself was made.
    EXPECT_EQ(java.getFontNameWithIndex(2), "");
    EXPECT_EQ(java.getFontNameWithIndex(-1), "");
    // The size set earlier comes back unchanged, even when negative.
    EXPECT_EQ(java.getCapacitySize(1.0f), -2.0f);
    EXPECT_EQ(java.getCapacityFreeSize(1.0f), 12.5f);
}

TEST(HeadlessPlatformSupportJavaTest, FileTimeIsTheRealModificationTime)
{
    testsupport::TempAppDir dir;
    std::string path = dir.file("battle_data_json.plist");
    std::ofstream(path) << "x";
    struct utimbuf times {};
    times.actime = 1600000000;
    // Only the modification time is read back below. It is set to a fixed past moment so that the
    // time of creation cannot match by chance.
    times.modtime = 1600000000;
    ASSERT_EQ(::utime(path.c_str(), &times), 0);

    HeadlessPlatformSupportJava java;
    EXPECT_EQ(java.getTimeFromFile(path), 1600000000);
    // A file that does not exist gives 0, not an empty optional.
    EXPECT_EQ(java.getTimeFromFile(dir.file("missing")), 0);
}

TEST(HeadlessPlatformSupportJavaTest, DeleteDirectoryRemovesOnlyARealFolder)
{
    testsupport::TempAppDir dir;
    std::filesystem::create_directories(dir.file("battle_tmp/inner"));
    std::ofstream(dir.file("battle_tmp/inner/a.json")) << "{}";
    std::ofstream(dir.file("keep.txt")) << "keep";
    std::filesystem::create_directories(dir.file("target"));
    // The link points at a real folder, so a check that followed links would take it for a folder
    // and accept it.
    std::filesystem::create_directory_symlink(dir.file("target"), dir.file("link"));

    struct Case {
        std::string path;
        bool deleted;
    };
    // The order matters: the first case removes the folder with its contents, despite the trailing
    // slash, and the second repeats the same path to show that a folder already gone gives false.
    std::vector<Case> cases = {
        {dir.file("battle_tmp/"), true},
        {dir.file("battle_tmp/"), false},
        {dir.file("keep.txt"), false},
        {dir.file("link"), false},
        {"", false},
    };
    HeadlessPlatformSupportJava java;
    for (const Case& c : cases) {
        EXPECT_EQ(java.deleteDirectory(c.path), c.deleted) << c.path;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("battle_tmp")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("keep.txt")));
    // The folder behind the link must survive the refused attempt on the link.
    EXPECT_TRUE(std::filesystem::exists(dir.file("target")));
}

} // namespace
