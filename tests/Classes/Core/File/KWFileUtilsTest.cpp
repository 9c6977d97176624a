/*
 * Runs KWFileUtils against real files and folders below a temporary directory. The fixture points
 * the shared FileUtils singleton at that directory, so the paths KWFileUtils builds can be
 * compared with ones made from _dir. Files are often prepared, and results read back, through
 * FileUtils or stat, so KWFileUtils is not judged by its own answers alone. Cutting names out of
 * paths and scrambling bytes touch no files, so those tests do without the fixture.
 */
#include "Core/File/KWFileUtils.h"

#include "engine/base/Data.h"
#include "engine/platform/FileUtils.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using engine::FileUtils;

class KWFileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first because it also drops the writable path; in the other order the
        // tests would run without one.
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setWritablePath(_dir.path());
    }
    // The singleton outlives the test, so a path into this test's folder would otherwise still be
    // set when the next one starts.
    void TearDown() override { FileUtils::getInstance()->resetForTests(); }

    // Takes the path below the temporary folder first and the text second, the reverse of
    // writeStringToFile.
    bool put(const std::string& relative, const std::string& text)
    {
        return FileUtils::getInstance()->writeStringToFile(text, _dir.file(relative));
    }

    testsupport::TempAppDir _dir;
};

// The mask drops the file type bits and keeps the permission bits, so a private folder compares
// equal to a bare 0700. A path that stat cannot read gives 0, which fails such a comparison.
mode_t modeOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return 0;
    }
    return st.st_mode & 07777;
}

struct NameCase {
    std::string path;
    std::string name;
};

TEST(KWFileUtilsNameTest, TakesTheLastNameOfAPath)
{
    // Both kinds of separator count, and the last of either decides. A path ending in a separator
    // has an empty name, and one without any is its own name.
    const std::vector<NameCase> cases = {
        {"/a/b/c.plist", "c.plist"},
        {"C:\\save\\d.plist", "d.plist"},
        {"bare.txt", "bare.txt"},
        {"dir/", ""},
        {"", ""},
        {"a\\b/c", "c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KWFileUtils::getFileNameFromPath(c.path), c.name) << c.path;
    }
}

TEST(KWFileUtilsScrambleTest, ComplementsEveryByteAndBackAgain)
{
    // Each bit is flipped, so 0x41 (0100 0001) becomes 0xBE (1011 1110), and a second pass
    // restores it.
    unsigned char bytes[] = {0x00, 0x41, 0xFF};
    EXPECT_TRUE(KWFileUtils::encryption(bytes, 3));
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 3), (std::vector<unsigned char>{0xFF, 0xBE, 0x00}));
    EXPECT_TRUE(KWFileUtils::unencryption(bytes, 3));
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 3), (std::vector<unsigned char>{0x00, 0x41, 0xFF}));
    // A null buffer passes with length zero, where there is no byte to touch, and is refused with
    // any length that would need one.
    EXPECT_TRUE(KWFileUtils::bitXor(nullptr, 0));
    EXPECT_FALSE(KWFileUtils::bitXor(nullptr, 4));
}

TEST_F(KWFileUtilsTest, AreasLieUnderTheWritablePathAndArePrivate)
{
    // Asking for the path also creates the folder, open to its owner alone, and the result ends in
    // a slash so that a relative path can be appended directly.
    std::string app = KWFileUtils::writablePathForApp();
    EXPECT_EQ(app, _dir.path() + "AppData/");
    EXPECT_TRUE(FileUtils::getInstance()->isDirectoryExist(app));
    EXPECT_EQ(modeOf(app), 0700u);
    EXPECT_EQ(KWFileUtils::writablePathForApp(), app);
    EXPECT_EQ(KWFileUtils::writablePathForApp("save/c.plist"), app + "save/c.plist");

    std::string debug = KWFileUtils::writablePathForAppDebug("x.plist");
    EXPECT_EQ(debug, _dir.path() + "AppDataDebug/x.plist");
    EXPECT_EQ(modeOf(_dir.path() + "AppDataDebug"), 0700u);

    // The user area is the writable path itself, without a subfolder of its own.
    EXPECT_EQ(KWFileUtils::writablePathForUser(), _dir.path());
    EXPECT_EQ(KWFileUtils::writablePathForUser("sv.plist"), _dir.path() + "sv.plist");

    std::string made = _dir.file("made");
    EXPECT_TRUE(KWFileUtils::createDirectory(made.c_str()));
    // The folder exists by now, which counts as success, so callers need not look first.
    EXPECT_TRUE(KWFileUtils::createDirectory(made.c_str()));
    EXPECT_EQ(modeOf(made), 0700u);
    EXPECT_FALSE(KWFileUtils::createDirectory(nullptr));
}

TEST_F(KWFileUtilsTest, RelativePathsMayNotClimbOut)
{
    // A ".." component is refused wherever it stands, not just when the path would leave the area:
    // "save/.." would end at the area's own root and still gives the empty string.
    for (const char* relative : {"..", "../x", "a/../../x", "save/.."}) {
        EXPECT_EQ(KWFileUtils::writablePathForApp(relative), "") << relative;
        EXPECT_EQ(KWFileUtils::writablePathForUser(relative), "") << relative;
        EXPECT_FALSE(KWFileUtils::deleteDirectory(relative)) << relative;
    }
    // Names that merely contain dots are fine.
    EXPECT_EQ(KWFileUtils::writablePathForUser("..a/b..c"), _dir.path() + "..a/b..c");
}

TEST_F(KWFileUtilsTest, NothingIsBuiltWithoutAWritablePath)
{
    // Undoes the path set by SetUp. The result must then be empty rather than a relative
    // "AppData/", which would land in the working directory.
    FileUtils::getInstance()->resetForTests();
    EXPECT_EQ(KWFileUtils::writablePathForApp(), "");
    EXPECT_EQ(KWFileUtils::writablePathForApp("x"), "");
    EXPECT_EQ(KWFileUtils::writablePathForUser("x"), "");
}

TEST_F(KWFileUtilsTest, DeletesFoldersOfTheAppArea)
{
    std::string app = KWFileUtils::writablePathForApp();
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(app + "save/qox"));
    ASSERT_TRUE(put("AppData/save/qox/mst_unit.plist", "x"));
    EXPECT_TRUE(KWFileUtils::deleteDirectory("save"));
    EXPECT_FALSE(FileUtils::getInstance()->isDirectoryExist(app + "save"));
    // Deleting a folder that is already gone succeeds.
    EXPECT_TRUE(KWFileUtils::deleteDirectory("save"));
    // Null means the whole area, so the AppData folder itself goes, not just its contents.
    EXPECT_TRUE(KWFileUtils::deleteDirectory(nullptr));
    EXPECT_FALSE(FileUtils::getInstance()->isDirectoryExist(app));
}

TEST_F(KWFileUtilsTest, ReadsWritesAndCopiesWholeFiles)
{
    std::string path = _dir.file("data.bin");
    // The NUL in the middle shows that the given length decides how much is written and read, not
    // the end of a C string.
    const char raw[] = {'a', '\0', 'b'};
    ASSERT_TRUE(KWFileUtils::writeData(path.c_str(), raw, 3));

    // Starts at a value that no length can have, so the 3 must come from the call.
    int size = -1;
    auto buffer = KWFileUtils::readData(path.c_str(), "rb", &size);
    ASSERT_EQ(size, 3);
    EXPECT_EQ(buffer[0], 'a');
    EXPECT_EQ(buffer[2], 'b');
    // One byte past the reported size is a terminating zero, which lets text be read straight from
    // the buffer.
    EXPECT_EQ(buffer[3], 0);

    // A missing file still yields a buffer holding the terminator; the size of 0 is what tells the
    // caller.
    auto missing = KWFileUtils::readData(_dir.file("none").c_str(), "rb", &size);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(missing[0], 0);

    unsigned char secret[] = {'x', 'y'};
    std::string scrambledPath = _dir.file("scrambled.bin");
    ASSERT_TRUE(KWFileUtils::writeDataWithEncryption(scrambledPath.c_str(), secret, 2));
    // The scrambling happens in the caller's own buffer and is not undone after the write, so the
    // plain bytes are gone from it: 'x' (0x78) is now 0x87.
    EXPECT_EQ(secret[0], static_cast<unsigned char>(~'x'));
    EXPECT_EQ(FileUtils::getInstance()->getDataFromFile(scrambledPath).bytes(),
              (std::vector<unsigned char>{static_cast<unsigned char>(~'x'), static_cast<unsigned char>(~'y')}));
    auto plain = KWFileUtils::readDataWithUnencryption(scrambledPath.c_str(), "rb", &size);
    ASSERT_EQ(size, 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(plain.get())), "xy");

    std::string copy = _dir.file("copy.bin");
    EXPECT_TRUE(KWFileUtils::copyFiles(path.c_str(), copy.c_str()));
    EXPECT_EQ(FileUtils::getInstance()->getDataFromFile(copy).getSize(), 3u);
    ASSERT_TRUE(put("empty.bin", ""));
    // An empty source is reported as a failure, just like a missing one.
    EXPECT_FALSE(KWFileUtils::copyFiles(_dir.file("empty.bin").c_str(), copy.c_str()));
    EXPECT_FALSE(KWFileUtils::copyFiles(_dir.file("none").c_str(), copy.c_str()));

    std::string text;
    EXPECT_TRUE(KWFileUtils::writeFile("hello", _dir.file("t.txt").c_str()));
    EXPECT_TRUE(KWFileUtils::readFile(text, _dir.file("t.txt").c_str()));
    EXPECT_EQ(text, "hello");
    EXPECT_FALSE(KWFileUtils::readFile(text, _dir.file("none").c_str()));
    // The failed read leaves the earlier text in place.
    EXPECT_EQ(text, "hello");

    EXPECT_TRUE(KWFileUtils::deleteFile(path.c_str()));
    // Unlike deleteDirectory, deleting a file that is no longer there is a failure.
    EXPECT_FALSE(KWFileUtils::deleteFile(path.c_str()));
}

TEST_F(KWFileUtilsTest, WriteFaultLeavesTheOldFile)
{
    std::string path = _dir.file("keep.txt");
    ASSERT_TRUE(KWFileUtils::writeFile("old", path.c_str()));
    // Armed after the first write, which has to succeed for there to be an old file to keep.
    FileUtils::getInstance()->setWriteFaultAfter(1);
    EXPECT_FALSE(KWFileUtils::writeData(path.c_str(), "new", 3));
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(path), "old");
}

struct PlistSniffCase {
    std::string content;
    bool valid;
};

TEST_F(KWFileUtilsTest, SniffsXmlPropertyLists)
{
    // Only the first ten bytes are searched for "xml", and the search ends at a NUL. In the fourth
    // case the word starts at offset 10, just outside. The explicit string lengths keep the
    // embedded NUL in the data.
    const std::vector<PlistSniffCase> cases = {
        {"<?xml version=\"1.0\"?><plist/>", true},    {"", false},
        {std::string("bplist00\x01\x02", 10), false}, {"0123456789xml after ten bytes", false},
        {std::string("<?\0xml", 6), false},           {"xml", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::string name = "sniff" + std::to_string(i);
        ASSERT_TRUE(put(name, cases[i].content));
        EXPECT_EQ(KWFileUtils::isValidFileAsDictionary(_dir.file(name).c_str()), cases[i].valid) << i;
    }
    EXPECT_FALSE(KWFileUtils::isValidFileAsDictionary(_dir.file("none").c_str()));
}

TEST_F(KWFileUtilsTest, ProbeFilesTellWhetherResourcesAreDownloaded)
{
    // Makes the probes' relative names resolve inside the temporary folder.
    FileUtils::getInstance()->setSearchPaths({_dir.path()});
    const std::vector<std::string> probes = {
        "images/character_skin/base/10011.png",
        "ccbi/tutorial/BattleTutoLayer.ccbi",
        "sounds/mapping.plist",
    };
    // Each pass asks before adding its file, so the answer is shown to be false with none, one and
    // two of the three present.
    for (const auto& probe : probes) {
        EXPECT_FALSE(KWFileUtils::isDownloadFilesExist()) << probe;
        std::string full = _dir.file(probe);
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(full.substr(0, full.rfind('/'))));
        ASSERT_TRUE(put(probe, "x"));
    }
    EXPECT_TRUE(KWFileUtils::isDownloadFilesExist());
    // Removing one file turns the answer back, so an earlier true may not be remembered.
    ASSERT_TRUE(FileUtils::getInstance()->removeFile(_dir.file(probes[1])));
    EXPECT_FALSE(KWFileUtils::isDownloadFilesExist());
}

} // namespace
