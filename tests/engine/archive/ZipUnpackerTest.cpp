/*
 * Unpacks archives into a temporary folder and compares the files on disk with what each archive
 * should leave there. Some archives are prepared ones that break a rule, others are built on the
 * spot with ZipBuilder. The unpacker first fills a staging folder beside the destination, so the
 * tests look at the destination and at its surroundings, to show that a refused, damaged or
 * stopped archive leaves nothing in either. Later tests cover running totals, long names and the
 * clean-up after a crash, and the last one checks the name rules without unpacking.
 */
#include "engine/archive/ZipUnpacker.h"

#include "support/TempAppDir.h"
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::ZipUnpacker;
using testsupport::ZipBuilder;
using Result = ZipUnpacker::Result;
namespace fs = std::filesystem;

std::string fixture(const std::string& name)
{
    return std::string(DH_TEST_DATA_DIR) + "/archive/" + name;
}

// The limits the hostile archives are made against (see make_hostile.py).
ZipUnpacker::Limits smallLimits()
{
    // Tests that pass no limits use the unpacker's defaults. The larger archives depend on that,
    // since 64 entries or 64 KiB in all would refuse them.
    ZipUnpacker::Limits limits;
    limits.maxEntries = 64;
    limits.maxTotalBytes = 64 * 1024;
    limits.maxRatio = 100;
    limits.ratioAllowanceBytes = 16 * 1024;
    return limits;
}

// Every path under root, relative to it, folders ending with "/".
std::set<std::string> tree(const std::string& root)
{
    std::set<std::string> paths;
    // With an error code the iterator does not throw: a root that does not exist gives an empty
    // set, and an error on the way ends the listing early. Folder links are listed but not
    // entered, which is the iterator's default.
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        std::string path = it->path().lexically_relative(root).generic_string();
        // is_directory() follows links, so a link to a folder has to be ruled out separately. It
        // is then listed without the final slash, which lets a test tell a link from a real
        // folder.
        paths.insert(it->is_directory() && !it->is_symlink() ? path + "/" : path);
    }
    return paths;
}

// A file that cannot be opened reads as an empty string, so only a comparison with content that is
// not empty also proves that the file exists.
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

    // The final slash is needed: the tests append file names straight to this path.
    std::string destination() const { return _dir.file("AppData/"); }
    // Writes the archive into the writable folder (beside the destination) and gives its path.
    std::string archive(const ZipBuilder& builder, const std::string& name = "built.zip") const
    {
        std::string path = _dir.file(name);
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and so cannot
        // stand in a function that returns a string.
        EXPECT_TRUE(builder.writeTo(path));
        return path;
    }
    // The staging folders beside the destination.
    std::set<std::string> stagingFolders() const
    {
        // Goes by the start of the name alone, so folders and links that merely look like staging
        // folders are counted as well.
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(_dir.path())) {
            std::string name = entry.path().filename().string();
            if (name.rfind("AppData.unpack-", 0) == 0) {
                found.insert(name);
            }
        }
        return found;
    }
    // Everything in the writable folder but the destination's own contents.
    std::set<std::string> outside() const
    {
        // The destination itself is listed as "AppData/" and drops out with its contents, while
        // "AppData.unpack-..." does not match and stays, so a forgotten staging folder shows up as
        // a difference. Files ending in .zip are left out because the tests write their own
        // archives here.
        std::set<std::string> all = tree(_dir.path());
        std::set<std::string> rest;
        for (const std::string& path : all) {
            if (path.rfind("AppData/", 0) != 0 && fs::path(path).extension() != ".zip") {
                rest.insert(path);
            }
        }
        return rest;
    }

    testsupport::TempAppDir _dir;
};

// One prepared archive and its outcome. In the table, Refused stands for a broken rule on names,
// counts or sizes, Failed for damage or a clash met while unpacking, and CannotOpen for a file
// that does not open as an archive.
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
    // Taken before the unpack, so that the comparison afterwards covers all that lies beside the
    // destination, staging folders included.
    std::set<std::string> outsideBefore = outside();

    EXPECT_EQ(ZipUnpacker::unpack(fixture(c.archive), destination(), smallLimits()), c.result);

    std::set<std::string> expected = c.written;
    expected.insert("kept.txt");
    EXPECT_EQ(tree(destination()), expected);
    EXPECT_EQ(outside(), outsideBefore);
    EXPECT_EQ(readFile(destination() + "kept.txt"), "was here before\n");
    // These two paths lie outside the temporary folder, where outside() cannot see them, so they
    // are checked by name.
    EXPECT_FALSE(fs::exists("/tmp/dh_hostile_absolute.txt"));
    EXPECT_FALSE(fs::exists("/tmp/dh_hostile_link.txt"));
}

// Where a refused or failed archive also holds good entries, these must not arrive either, so the
// written set is empty. In SymlinkSkipped the link entry is passed over, and "link" becomes a real
// folder because a later entry needs it as its parent. In LeadingSlash a single slash at the front
// is dropped and the rest is used as a relative path.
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
    // An older file under a name the archive also holds; the size of 1120 checked below shows that
    // it was replaced.
    std::ofstream(destination() + "readme.txt") << "old text\n";
    ASSERT_EQ(ZipUnpacker::unpack(fixture("hostile/harmless.zip"), destination()), Result::Unpacked);

    EXPECT_EQ(tree(destination()), (std::set<std::string>{"kept.txt", "readme.txt", "images/", "images/pattern.bin"}));
    EXPECT_EQ(readFile(destination() + "readme.txt").size(), 1120u);
    EXPECT_EQ(readFile(destination() + "images/pattern.bin").size(), 20000u);
    struct stat info;
    ASSERT_EQ(::stat((destination() + "images/pattern.bin").c_str(), &info), 0);
    // st_mode also carries the file type, so it is masked down to the permission bits. Files are
    // to be readable and writable by the owner only, and folders open to the owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((destination() + "images").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The staging folder went with the unpack.
    EXPECT_EQ(outside(), (std::set<std::string>{"outside/"}));
}

TEST_F(ZipUnpackerTest, RefusesAnArchiveWhoseFolderIsALinkOutOfTheDestination)
{
    // The archive holds images/a.png, and writing it through this link would put the file into
    // "outside". The link itself must stay as it is, hence "images" without a slash in the listing
    // below.
    ASSERT_EQ(::symlink(_dir.file("outside").c_str(), (destination() + "images").c_str()), 0);
    EXPECT_EQ(ZipUnpacker::unpack(fixture("hostile/leading_slash.zip"), destination()), Result::Refused);
    EXPECT_TRUE(tree(_dir.file("outside")).empty());
    EXPECT_EQ(tree(destination()), (std::set<std::string>{"kept.txt", "images"}));
}

TEST_F(ZipUnpackerTest, AStopLeavesTheDestinationAsItWas)
{
    // The flag is set before the call, so the unpack meets it from the start. The limits are
    // spelled out only to reach the parameter after them.
    std::atomic<bool> stop = true;
    EXPECT_EQ(ZipUnpacker::unpack(fixture("hostile/harmless.zip"), destination(), ZipUnpacker::Limits{}, &stop),
              Result::Stopped);
    EXPECT_EQ(tree(destination()), (std::set<std::string>{"kept.txt"}));
    EXPECT_EQ(outside(), (std::set<std::string>{"outside/"}));
}

TEST_F(ZipUnpackerTest, MakesAMissingDestination)
{
    // Neither "fresh" nor the folder inside it exists, so the unpacker has to make both levels.
    std::string fresh = _dir.file("fresh/AppData/");
    ASSERT_EQ(ZipUnpacker::unpack(fixture("hostile/leading_slash.zip"), fresh), Result::Unpacked);
    EXPECT_EQ(readFile(fresh + "images/a.png"), "picture\n");
}

// The same name checks hold in archives whose directory is in the 64-bit format.
TEST_F(ZipUnpackerTest, RefusesTheSameNamesInA64BitArchiveWritingNothing)
{
    struct Case {
        const char* name;
        std::string entry;
        Result result;
        std::set<std::string> written;
    };
    // All cases share one destination, so the accepted one has to come last: its files would
    // otherwise appear in the listings of the cases after it.
    std::vector<Case> cases = {
        {"Backslash", "..\\dh_hostile_backslash.txt", Result::Refused, {}},
        {"ZeroByte", std::string("evil.txt\0.png", 13), Result::Refused, {}},
        {"DotDot", "images/../../dh_hostile_inner.txt", Result::Refused, {}},
        {"Absolute", "//tmp/dh_hostile_absolute.txt", Result::Refused, {}},
        {"Harmless", "images/a.png", Result::Unpacked, {"ok.txt", "images/", "images/a.png"}},
    };
    std::set<std::string> outsideBefore = outside();
    for (const Case& c : cases) {
        ZipBuilder builder(true);
        // A good entry goes ahead of the one under test, to show that a refusal also holds back
        // what came before it.
        builder.add("ok.txt", "harmless\n");
        builder.add(c.entry, ZipBuilder::stored("payload\n"));
        EXPECT_EQ(ZipUnpacker::unpack(archive(builder), destination()), c.result) << c.name;
        std::set<std::string> expected = c.written;
        expected.insert("kept.txt");
        EXPECT_EQ(tree(destination()), expected) << c.name;
        EXPECT_EQ(outside(), outsideBefore) << c.name;
    }
    EXPECT_FALSE(fs::exists("/tmp/dh_hostile_absolute.txt"));
}

TEST_F(ZipUnpackerTest, SkipsLinksInA64BitArchive)
{
    ZipBuilder builder(true);
    // The stored data of a link entry is its target, here the "outside" folder. If the link were
    // made, the next entry would be written through it.
    builder.add("link", ZipBuilder::stored(_dir.file("outside")), ZipBuilder::kLinkMode);
    builder.add("link/dh_hostile_link.txt", "through the link\n");
    ASSERT_EQ(ZipUnpacker::unpack(archive(builder), destination()), Result::Unpacked);
    EXPECT_EQ(tree(destination()), (std::set<std::string>{"kept.txt", "link/", "link/dh_hostile_link.txt"}));
    EXPECT_TRUE(tree(_dir.file("outside")).empty());
}

TEST_F(ZipUnpackerTest, UnpacksTwentyThousandEntriesInTwoThousandFoldersByteForByte)
{
    ZipBuilder builder;
    std::map<std::string, std::string> contents;
    for (int i = 0; i < 20000; ++i) {
        // Entry 2001 becomes "f1/e2001.bin", so each of the 2000 folders gets 10 files whose
        // entries lie far apart in the archive. Its data is the text line plus 2001 % 97 = 61
        // filler bytes, and as 2001 divides by 3 it is stored and not deflated.
        std::string name = "f" + std::to_string(i % 2000) + "/e" + std::to_string(i) + ".bin";
        std::string data = "entry " + std::to_string(i) + "\n";
        for (int j = 0; j < i % 97; ++j) {
            data.push_back(static_cast<char>((i * 31 + j * 7) % 256));
        }
        builder.add(name, i % 3 == 0 ? ZipBuilder::stored(data) : ZipBuilder::deflated(data, 1));
        contents[name] = std::move(data);
    }
    ASSERT_EQ(ZipUnpacker::unpack(archive(builder), destination()), Result::Unpacked);

    std::set<std::string> expected = {"kept.txt"};
    for (const auto& [name, data] : contents) {
        // The name up to and including its slash is the folder as tree() lists it; the set takes
        // care of the repeats.
        expected.insert(name.substr(0, name.find('/') + 1));
        expected.insert(name);
    }
    ASSERT_EQ(tree(destination()), expected);
    // Differences are counted and checked once, so a general failure gives one message and not
    // thousands.
    int different = 0;
    for (const auto& [name, data] : contents) {
        different += readFile(destination() + name) == data ? 0 : 1;
    }
    EXPECT_EQ(different, 0);
    EXPECT_TRUE(stagingFolders().empty());
}

TEST_F(ZipUnpackerTest, ReplacesFilesOfAnEarlierArchiveAndMergesItsFolders)
{
    ZipBuilder first;
    first.add("images/a.png", "first a\n");
    first.add("images/deep/b.png", "first b\n");
    ASSERT_EQ(ZipUnpacker::unpack(archive(first, "first.zip"), destination()), Result::Unpacked);
    ZipBuilder second;
    second.add("images/a.png", "second a\n");
    second.add("images/deep/c.png", "second c\n");
    // The same name twice in one archive is allowed, and the later entry wins.
    second.add("images/deep/c.png", "second c, the later entry\n");
    second.add("sounds/s.ogg", "sound\n");
    ASSERT_EQ(ZipUnpacker::unpack(archive(second, "second.zip"), destination()), Result::Unpacked);

    EXPECT_EQ(tree(destination()),
              (std::set<std::string>{"kept.txt", "images/", "images/a.png", "images/deep/", "images/deep/b.png",
                                     "images/deep/c.png", "sounds/", "sounds/s.ogg"}));
    EXPECT_EQ(readFile(destination() + "images/a.png"), "second a\n");
    EXPECT_EQ(readFile(destination() + "images/deep/b.png"), "first b\n");
    EXPECT_EQ(readFile(destination() + "images/deep/c.png"), "second c, the later entry\n");
}

// The ratio rule holds for every entry, small or large, beyond a small allowance.
TEST_F(ZipUnpackerTest, TheRatioRuleHoldsForEveryEntry)
{
    struct Case {
        const char* name;
        std::string data;
        Result result;
    };
    // The noise comes from a simple generator with a fixed start, so it is the same in every run.
    // The unsigned arithmetic wraps around by definition, and the byte is taken from the higher
    // bits because the low ones repeat after a short cycle. Deflate can hardly shrink such data,
    // so its size alone must not get it refused.
    std::string noise(1 << 20, '\0');
    unsigned state = 7;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    // Zeros shrink to a tiny part of their size at every length here. The 4 KiB are accepted only
    // because so little data falls under the allowance.
    std::vector<Case> cases = {
        {"one MiB of zeros", std::string(1 << 20, '\0'), Result::Refused},
        {"64 KiB of zeros", std::string(64 << 10, '\0'), Result::Refused},
        {"four KiB of zeros", std::string(4 << 10, '\0'), Result::Unpacked},
        {"one MiB of noise", noise, Result::Unpacked},
    };
    for (const Case& c : cases) {
        ZipBuilder builder;
        builder.add("data.bin", c.data);
        EXPECT_EQ(ZipUnpacker::unpack(archive(builder), destination()), c.result) << c.name;
        EXPECT_EQ(fs::exists(destination() + "data.bin"), c.result == Result::Unpacked) << c.name;
        // Clears the way for the next case, whose check is whether this file exists. Removing a
        // file that is not there does no harm.
        fs::remove(destination() + "data.bin");
    }
}

TEST_F(ZipUnpackerTest, CapsCountOverTheArchivesOfOneUpdate)
{
    ZipUnpacker::Limits limits = smallLimits();
    // The same totals go into several calls, which makes the limits count over all of them. The
    // first archive leaves 1 entry and 40000 bytes in it.
    ZipUnpacker::Totals totals;
    ZipBuilder first;
    first.add("a/one.bin", ZipBuilder::stored(std::string(40000, 'a')));
    ASSERT_EQ(ZipUnpacker::unpack(archive(first, "first.zip"), destination(), limits, nullptr, &totals),
              Result::Unpacked);
    EXPECT_EQ(totals.entries, 1);
    EXPECT_EQ(totals.bytes, 40000u);

    // Alone it would pass; after the first the update holds too much.
    ZipBuilder second;
    // 40000 + 40000 = 80000 bytes is over the 65536 allowed. The data is stored unpacked, so the
    // ratio rule plays no part. A refused archive must not be added to the totals, which therefore
    // still show 40000 below.
    second.add("b/two.bin", ZipBuilder::stored(std::string(40000, 'b')));
    EXPECT_EQ(ZipUnpacker::unpack(archive(second, "second.zip"), destination(), limits, nullptr, &totals),
              Result::Refused);
    EXPECT_FALSE(fs::exists(destination() + "b"));
    EXPECT_EQ(totals.bytes, 40000u);

    // With the entry already counted this makes 65, one over the limit, while the 64 extra bytes
    // stay well within the size limit. Without the totals the same archive passes, so exactly 64
    // entries are still allowed.
    ZipBuilder many;
    for (int i = 0; i < 64; ++i) {
        many.add("m/" + std::to_string(i), "x");
    }
    EXPECT_EQ(ZipUnpacker::unpack(archive(many, "many.zip"), destination(), limits, nullptr, &totals), Result::Refused);
    EXPECT_EQ(ZipUnpacker::unpack(archive(many, "many.zip"), destination(), limits), Result::Unpacked);
}

TEST_F(ZipUnpackerTest, ALongNameIsWrittenWholeNeverClipped)
{
    // Three elements of 200, 200 and 198 characters with two slashes: each is short enough for a
    // folder, but the whole path is 600 long.
    std::string name = std::string(200, 'a') + "/" + std::string(200, 'b') + "/" + std::string(194, 'c') + ".txt";
    ASSERT_EQ(name.size(), 600u);
    ZipBuilder builder;
    builder.add(name, "long name\n");
    ASSERT_EQ(ZipUnpacker::unpack(archive(builder), destination()), Result::Unpacked);
    EXPECT_EQ(readFile(destination() + name), "long name\n");
    // A path cut at 512 characters would end within the run of "c", leaving a file under that
    // shorter name.
    EXPECT_FALSE(fs::exists(destination() + name.substr(0, 512)));

    ZipBuilder tooLong;
    // A single element of 300 characters is over the 255 that the name check accepts, so the
    // archive is refused and the name is not shortened.
    tooLong.add(std::string(300, 'x'), "an element no folder can hold\n");
    EXPECT_EQ(ZipUnpacker::unpack(archive(tooLong), destination()), Result::Refused);
}

// A crash in the middle of an unpack (the process ends in the hook) leaves its staging folder; the
// next unpack into the same folder, or the clean-up at start, removes it and nothing else.
TEST_F(ZipUnpackerTest, AStagingFolderLeftByACrashIsRemovedAndNothingElse)
{
    ZipBuilder builder;
    for (int i = 0; i < 200; ++i) {
        builder.add("d" + std::to_string(i % 10) + "/" + std::to_string(i) + ".txt", "entry " + std::to_string(i));
    }
    const std::string path = archive(builder);
    std::ofstream(_dir.file("save.plist")) << "a save\n";
    // Folders of that name the unpacker did not make: one holding a file, one a link to outside.
    fs::create_directories(_dir.file("AppData.unpack-notour/inside"));
    std::ofstream(_dir.file("AppData.unpack-notour/inside/file.txt")) << "someone else's\n";
    // A link with a matching name: the clean-up must neither remove it nor reach through it.
    fs::create_directory_symlink(_dir.file("outside"), _dir.file("AppData.unpack-linked"));

    for (int round = 0; round < 2; ++round) {
        // gtest runs this block in a child process, so the hook and the exit do not touch the test
        // itself. _Exit() skips destructors and exit handlers, so the staging folder is left as a
        // crash would leave it, after 50 of the 200 files.
        EXPECT_EXIT(
            {
                ZipUnpacker::setStagedFileHook([](int staged) {
                    if (staged == 50) {
                        std::_Exit(3);
                    }
                });
                ZipUnpacker::unpack(path, destination());
            },
            ::testing::ExitedWithCode(3), "");
        // The folder left by the crash and the two made above. The destination is still untouched,
        // as the files had only been staged.
        ASSERT_EQ(stagingFolders().size(), 3u) << round;
        EXPECT_EQ(tree(destination()), (std::set<std::string>{"kept.txt"})) << round;

        // The first round cleans up by the direct call, which returns how many folders it removed;
        // the second leaves it to the next unpack.
        if (round == 0) {
            EXPECT_EQ(ZipUnpacker::removeStaleStaging(destination()), 1);
        } else {
            ASSERT_EQ(ZipUnpacker::unpack(path, destination()), Result::Unpacked);
            // 200 files, their 10 folders and kept.txt.
            EXPECT_EQ(tree(destination()).size(), 211u);
        }
        EXPECT_EQ(stagingFolders(), (std::set<std::string>{"AppData.unpack-notour", "AppData.unpack-linked"}));
        EXPECT_EQ(readFile(_dir.file("save.plist")), "a save\n");
        EXPECT_EQ(readFile(_dir.file("AppData.unpack-notour/inside/file.txt")), "someone else's\n");
        EXPECT_EQ(readFile(destination() + "kept.txt"), "was here before\n");
    }
}

TEST(ZipUnpackerNameTest, ChecksAndNormalisesEntryNames)
{
    struct Case {
        std::string name;
        bool accepted;
        std::string relative;
        bool isFolder;
    };
    // One slash at the front is dropped, but two are refused. Empty and "." elements inside a name
    // vanish, so "a/./b//c.txt" becomes "a/b/c.txt", while ".." is refused wherever it is a whole
    // element and allowed within a longer name. A final slash marks a folder and is kept, except
    // that "./" leaves an empty relative path, the destination itself. An element may have 255
    // characters but not 256.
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
        {std::string(255, 'n'), true, std::string(255, 'n'), false},
        {"a/" + std::string(256, 'n'), false, "", false},
    };
    for (const Case& c : cases) {
        std::string why;
        auto path = ZipUnpacker::checkEntryName(c.name, &why);
        ASSERT_EQ(path.has_value(), c.accepted) << "\"" << c.name << "\"";
        if (path) {
            EXPECT_EQ(path->relative, c.relative) << c.name;
            EXPECT_EQ(path->isFolder, c.isFolder) << c.name;
        } else {
            // A refusal has to come with a reason.
            EXPECT_FALSE(why.empty()) << c.name;
        }
    }
}

} // namespace
