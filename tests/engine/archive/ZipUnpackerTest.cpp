#include "engine/archive/ZipUnpacker.h"

#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::ZipUnpacker;
using Result = ZipUnpacker::Result;
namespace fs = std::filesystem;

std::string fixture(const std::string& name)
{
    return std::string(DH_TEST_DATA_DIR) + "/archive/" + name;
}

// The limits the hostile archives are made against (see make_hostile.py).
ZipUnpacker::Limits smallLimits()
{
    ZipUnpacker::Limits limits;
    limits.maxEntries = 64;
    limits.maxTotalBytes = 64 * 1024;
    limits.maxRatio = 100;
    limits.ratioFloorBytes = 16 * 1024;
    return limits;
}

// Every path under root, relative to it, folders ending with "/".
std::set<std::string> tree(const std::string& root)
{
    std::set<std::string> paths;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        std::string path = it->path().lexically_relative(root).generic_string();
        paths.insert(it->is_directory() && !it->is_symlink() ? path + "/" : path);
    }
    return paths;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A test's world: a writable folder holding the destination "AppData/" with one file already in it,
// and beside it a folder standing for everything outside.
class ZipUnpackerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(destination());
        std::ofstream(destination() + "kept.txt") << "was here before\n";
        fs::create_directories(_dir.file("outside"));
    }

    std::string destination() const { return _dir.file("AppData/"); }
    // Everything in the writable folder but the destination's own contents.
    std::set<std::string> outside() const
    {
        std::set<std::string> all = tree(_dir.path());
        std::set<std::string> rest;
        for (const std::string& path : all) {
            if (path.rfind("AppData/", 0) != 0) {
                rest.insert(path);
            }
        }
        return rest;
    }

    testsupport::TempAppDir _dir;
};

struct HostileCase {
    const char* name;
    const char* archive;
    Result result;
    // What the destination holds afterwards besides "kept.txt" (nothing for a refused archive).
    std::set<std::string> written;
};

class ZipUnpackerHostileTest : public ZipUnpackerTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(ZipUnpackerHostileTest, WritesNothingOutsideAndNothingOfARefusedArchive)
{
    const HostileCase& c = GetParam();
    std::set<std::string> outsideBefore = outside();

    EXPECT_EQ(ZipUnpacker::unpack(fixture(c.archive), destination(), smallLimits()), c.result);

    std::set<std::string> expected = c.written;
    expected.insert("kept.txt");
    EXPECT_EQ(tree(destination()), expected);
    EXPECT_EQ(outside(), outsideBefore);
    EXPECT_EQ(readFile(destination() + "kept.txt"), "was here before\n");
    EXPECT_FALSE(fs::exists("/tmp/dh_hostile_absolute.txt"));
    EXPECT_FALSE(fs::exists("/tmp/dh_hostile_link.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Archives, ZipUnpackerHostileTest,
    ::testing::Values(
        HostileCase{"Absolute", "hostile/absolute.zip", Result::Refused, {}},
        HostileCase{"DotDot", "hostile/dot_dot.zip", Result::Refused, {}},
        HostileCase{"DotDotInside", "hostile/dot_dot_inner.zip", Result::Refused, {}},
        HostileCase{"Backslash", "hostile/backslash.zip", Result::Refused, {}},
        HostileCase{"ZeroByte", "hostile/nul.zip", Result::Refused, {}},
        HostileCase{
            "SymlinkSkipped", "hostile/symlink.zip", Result::Unpacked, {"ok.txt", "link/", "link/dh_hostile_link.txt"}},
        HostileCase{"TooManyEntries", "hostile/too_many.zip", Result::Refused, {}},
        HostileCase{"TooLarge", "hostile/too_large.zip", Result::Refused, {}},
        HostileCase{"CompressionBomb", "hostile/bomb.zip", Result::Refused, {}},
        HostileCase{"LyingSize", "hostile/size_lie.zip", Result::Refused, {}},
        HostileCase{"DamagedLastEntry", "hostile/late_damage.zip", Result::Failed, {}},
        HostileCase{"FileWhereAFolderIsNeeded", "hostile/clash.zip", Result::Failed, {}},
        HostileCase{"NoEntries", "hostile/empty.zip", Result::Refused, {}},
        HostileCase{"Truncated", "truncated.zip", Result::CannotOpen, {}},
        HostileCase{
            "LeadingSlash", "hostile/leading_slash.zip", Result::Unpacked, {"ok.txt", "images/", "images/a.png"}}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST_F(ZipUnpackerTest, UnpacksOverTheFolderKeepingOtherFilesAndMakingPrivateFiles)
{
    std::ofstream(destination() + "readme.txt") << "old text\n";
    ASSERT_EQ(ZipUnpacker::unpack(fixture("hostile/harmless.zip"), destination()), Result::Unpacked);

    EXPECT_EQ(tree(destination()),
              (std::set<std::string>{"kept.txt", "readme.txt", "images/", "images/pattern.bin"}));
    EXPECT_EQ(readFile(destination() + "readme.txt").size(), 1120u);
    EXPECT_EQ(readFile(destination() + "images/pattern.bin").size(), 20000u);
    struct stat info;
    ASSERT_EQ(::stat((destination() + "images/pattern.bin").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((destination() + "images").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The staging folder went with the unpack.
    EXPECT_EQ(outside(), (std::set<std::string>{"outside/"}));
}

TEST_F(ZipUnpackerTest, RefusesAnArchiveWhoseFolderIsALinkOutOfTheDestination)
{
    ASSERT_EQ(::symlink(_dir.file("outside").c_str(), (destination() + "images").c_str()), 0);
    EXPECT_EQ(ZipUnpacker::unpack(fixture("hostile/leading_slash.zip"), destination()), Result::Refused);
    EXPECT_TRUE(tree(_dir.file("outside")).empty());
    EXPECT_EQ(tree(destination()), (std::set<std::string>{"kept.txt", "images"}));
}

TEST_F(ZipUnpackerTest, AStopLeavesTheDestinationAsItWas)
{
    std::atomic<bool> stop = true;
    EXPECT_EQ(ZipUnpacker::unpack(fixture("hostile/harmless.zip"), destination(), ZipUnpacker::Limits{}, &stop), Result::Stopped);
    EXPECT_EQ(tree(destination()), (std::set<std::string>{"kept.txt"}));
    EXPECT_EQ(outside(), (std::set<std::string>{"outside/"}));
}

TEST_F(ZipUnpackerTest, MakesAMissingDestination)
{
    std::string fresh = _dir.file("fresh/AppData/");
    ASSERT_EQ(ZipUnpacker::unpack(fixture("hostile/leading_slash.zip"), fresh), Result::Unpacked);
    EXPECT_EQ(readFile(fresh + "images/a.png"), "picture\n");
}

TEST(ZipUnpackerNameTest, ChecksAndNormalisesEntryNames)
{
    struct Case {
        std::string name;
        bool accepted;
        std::string relative;
        bool isFolder;
    };
    std::vector<Case> cases = {
        {"a.txt", true, "a.txt", false},
        {"images/a.png", true, "images/a.png", false},
        {"/images/a.png", true, "images/a.png", false},
        {"images/", true, "images/", true},
        {"a/./b//c.txt", true, "a/b/c.txt", false},
        {"./", true, "", true},
        {"a..b.txt", true, "a..b.txt", false},
        {"", false, "", false},
        {"//etc/passwd", false, "", false},
        {"../a.txt", false, "", false},
        {"a/../b.txt", false, "", false},
        {"a/..", false, "", false},
        {"a\\b.txt", false, "", false},
        {std::string("a\0b", 3), false, "", false},
        {".", false, "", false},
    };
    for (const Case& c : cases) {
        std::string why;
        auto path = ZipUnpacker::checkEntryName(c.name, &why);
        ASSERT_EQ(path.has_value(), c.accepted) << "\"" << c.name << "\"";
        if (path) {
            EXPECT_EQ(path->relative, c.relative) << c.name;
            EXPECT_EQ(path->isFolder, c.isFolder) << c.name;
        } else {
            EXPECT_FALSE(why.empty()) << c.name;
        }
    }
}

} // namespace
