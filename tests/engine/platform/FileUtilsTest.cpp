/*
 * Runs the file layer against a real temporary folder: lookup through search paths, whole-file
 * reads, replacing writes, flushes made later, guarded removals and reads from several threads.
 * The object under test is one shared instance, so the fixture resets it around each test and
 * makes the temporary folder its writable path. Failure cases arm a hook that counts writes down
 * to the one that fails, then compare the folder's content with what was there before. Refused
 * calls are also checked by counting captured log lines.
 */
#include "engine/platform/FileUtils.h"

#include "engine/platform/Log.h"
#include "support/LogCapture.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using engine::Data;
using engine::FileUtils;
using engine::Log;
using engine::LogLevel;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        files()->resetForTests();
        files()->setWritablePath(_dir.path());
        // Started last, so a line logged by the set-up itself cannot shift the counts a test
        // compares.
        _log.emplace();
    }
    void TearDown() override
    {
        _log.reset();
        // Drops the writable path and the default root, which would otherwise stay in the shared
        // instance for the next test.
        files()->resetForTests();
    }

    static FileUtils* files() { return FileUtils::getInstance(); }

    // Writes a file with plain stdio, so the set-up does not depend on the code under test.
    static void put(const std::string& path, const std::string& content)
    {
        std::ofstream out(path, std::ios::binary);
        out << content;
    }
    // Gives an empty string for a file that cannot be opened, so a comparison with real content
    // fails in that case too.
    static std::string slurp(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Keeps the permission bits and masks out the file type. A path that cannot be examined gives
    // 0, which matches none of the modes the tests expect.
    static unsigned mode(const std::string& path)
    {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
    std::size_t logCount() const { return _log->count(); }

    testsupport::TempAppDir _dir;
    // Collects the log from the end of SetUp to TearDown.
    std::optional<testsupport::LogCapture> _log;
};

TEST_F(FileUtilsTest, WritablePathAlwaysEndsWithSlash)
{
    files()->setWritablePath("/data/app");
    EXPECT_EQ(files()->getWritablePath(), "/data/app/");
    files()->setWritablePath("/data/app/");
    EXPECT_EQ(files()->getWritablePath(), "/data/app/");
    // A relative path is taken from the current directory, so the getter returns an absolute one.
    files()->setWritablePath("relative/app");
    EXPECT_EQ(files()->getWritablePath(), std::filesystem::current_path().string() + "/relative/app/");
    files()->resetForTests();
    EXPECT_EQ(files()->getWritablePath(), "");
}

// The search paths {a, b} with the resolution order {large, ""} and the default resource root p:
// a name is tried as a/large/, a/, b/large/, b/, then p/large/, p/ in that order. Each case lays
// out some of those files (and maybe a folder of the same name, which never counts) and names the
// one that must win.
struct ResolutionCase {
    const char* name;
    std::vector<std::string> present;
    std::vector<std::string> folders;
    std::string expected;
};

TEST_F(FileUtilsTest, SearchPathsThenResolutionDirectoriesThenTheDefaultRootInOrder)
{
    const std::vector<ResolutionCase> cases = {
        {"all present", {"a/large/", "a/", "b/large/", "b/", "p/large/", "p/"}, {}, "a/large/"},
        {"first search path without its resolution dir", {"a/", "b/large/", "b/"}, {}, "a/"},
        {"second search path, resolution dir first", {"b/large/", "b/"}, {}, "b/large/"},
        {"the last search path before the default root", {"b/", "p/large/", "p/"}, {}, "b/"},
        {"the default root, resolution dir first", {"p/large/", "p/"}, {}, "p/large/"},
        {"only the last candidate", {"p/"}, {}, "p/"},
        {"a folder of that name is skipped", {"p/"}, {"a/large/", "b/", "p/large/"}, "p/"},
        {"nowhere", {}, {}, ""},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A root of its own for each case keeps the files of earlier cases from winning a later
        // lookup.
        std::string root = _dir.file("case" + std::to_string(index++) + "/");
        for (const char* sub : {"a/large", "b/large", "p/large"}) {
            ASSERT_TRUE(files()->createDirectory(root + sub));
        }
        for (const auto& prefix : c.present) {
            // The content is the prefix itself, so reading x.png back tells which candidate was
            // opened, not just which path was reported.
            put(root + prefix + "x.png", prefix);
        }
        // In the case with folders, a/large/x.png, b/x.png and p/large/x.png are directories; the
        // lookup has to pass over them and end at the plain file p/x.png.
        for (const auto& prefix : c.folders) {
            ASSERT_TRUE(files()->createDirectory(root + prefix + "x.png"));
        }
        // Set before the search paths: replacing those must keep it.
        files()->setDefaultResourceRootPath(root + "p");
        files()->setSearchPaths({root + "a", root + "b"});
        files()->setSearchResolutionsOrder({"large", ""});

        // An empty expectation means the lookup finds nothing, and the full path must then be
        // empty as well, without the case root in front.
        std::string expected = c.expected.empty() ? "" : root + c.expected + "x.png";
        EXPECT_EQ(files()->fullPathForFilename("x.png"), expected);
        EXPECT_EQ(files()->isFileExist("x.png"), !c.expected.empty());
        if (!c.expected.empty()) {
            EXPECT_EQ(files()->getStringFromFile("x.png"), c.expected);
        }
    }
    // The order was set as "large" and reads back with a slash added, while the empty entry, which
    // stands for the search path itself, stays empty.
    EXPECT_EQ(files()->getSearchResolutionsOrder(), (std::vector<std::string>{"large/", ""}));
}

TEST_F(FileUtilsTest, DefaultResourceRootIsKeptAbsoluteApartFromTheSearchPaths)
{
    files()->createDirectory(_dir.file("pkg/shader"));
    put(_dir.file("pkg/shader/a.fsh"), "packaged");
    files()->setDefaultResourceRootPath(_dir.file("pkg"));
    EXPECT_EQ(files()->getDefaultResourceRootPath(), _dir.file("pkg/"));
    // The default root takes part in lookups without being listed here, so code that saves and
    // restores the search paths does not pick it up.
    EXPECT_TRUE(files()->getSearchPaths().empty());
    EXPECT_EQ(files()->getStringFromFile("shader/a.fsh"), "packaged");
    EXPECT_TRUE(files()->isDirectoryExist("shader"));
    // A relative folder name is resolved like a file name, and the entries come back as full
    // paths.
    EXPECT_EQ(files()->listFiles("shader"), (std::vector<std::string>{_dir.file("pkg/shader/a.fsh")}));

    files()->setDefaultResourceRootPath("relative/pkg");
    EXPECT_EQ(files()->getDefaultResourceRootPath(), std::filesystem::current_path().string() + "/relative/pkg/");
    files()->resetForTests();
    EXPECT_EQ(files()->getDefaultResourceRootPath(), "");
    // The packaged file is still on disk; the lookup fails because the reset took away the root
    // that led to it.
    EXPECT_FALSE(files()->isFileExist("shader/a.fsh"));
}

TEST_F(FileUtilsTest, AddSearchPathAtFrontOrBack)
{
    files()->createDirectory(_dir.file("first"));
    files()->createDirectory(_dir.file("second"));
    put(_dir.file("first/f.txt"), "first");
    put(_dir.file("second/f.txt"), "second");

    files()->addSearchPath(_dir.file("first"));
    files()->addSearchPath(_dir.file("second"));
    EXPECT_EQ(files()->getStringFromFile("f.txt"), "first");
    // Adding at the front does not remove the earlier entry for the same folder. The list goes
    // from first, second to second, first, second, and the lookup now stops at the new front
    // entry.
    files()->addSearchPath(_dir.file("second"), true);
    EXPECT_EQ(files()->getStringFromFile("f.txt"), "second");
    EXPECT_EQ(files()->getSearchPaths(),
              (std::vector<std::string>{_dir.file("second/"), _dir.file("first/"), _dir.file("second/")}));
}

TEST_F(FileUtilsTest, AbsolutePathsBypassTheSearchPaths)
{
    put(_dir.file("abs.txt"), "x");
    // A search path that does not exist is accepted, and has no bearing on names that are already
    // absolute.
    files()->setSearchPaths({"/nonexistent"});
    EXPECT_EQ(files()->fullPathForFilename(_dir.file("abs.txt")), _dir.file("abs.txt"));
    EXPECT_EQ(files()->fullPathForFilename(_dir.file("missing.txt")), "");
    EXPECT_EQ(files()->fullPathForFilename(""), "");
    // The temporary folder exists, but a folder does not count as a file; the directory query is
    // the one that finds it.
    EXPECT_FALSE(files()->isFileExist(_dir.path()));
    EXPECT_TRUE(files()->isDirectoryExist(_dir.path()));
}

TEST_F(FileUtilsTest, FoldersResolveThroughSearchPathsToo)
{
    files()->createDirectory(_dir.file("res/large/images"));
    files()->createDirectory(_dir.file("res/sounds"));
    put(_dir.file("res/sounds/mapping.plist"), "");
    files()->setSearchPaths({_dir.file("res")});
    files()->setSearchResolutionsOrder({"large", ""});

    // images exists just under res/large/, and sounds just under res/, so the two checks cover
    // both entries of the resolution order.
    EXPECT_TRUE(files()->isDirectoryExist("images"));
    EXPECT_TRUE(files()->isDirectoryExist("sounds"));
    EXPECT_FALSE(files()->isDirectoryExist("sounds/mapping.plist"));
    EXPECT_TRUE(files()->isFileExist("sounds/mapping.plist"));
    EXPECT_FALSE(files()->isFileExist("sounds"));
    EXPECT_EQ(files()->listFiles("sounds"), (std::vector<std::string>{_dir.file("res/sounds/mapping.plist")}));
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsBytesOrText)
{
    // The length has to be given because the literal begins with a zero byte; without it the
    // string would be empty. The six bytes also hold 0xff and a CR LF pair, so a read that stops
    // at a zero or translates line ends would show.
    const std::string binary("\x00\x41\xff\r\n\x00", 6);
    put(_dir.file("bin"), binary);
    put(_dir.file("empty"), "");

    Data data = files()->getDataFromFile(_dir.file("bin"));
    ASSERT_FALSE(data.isNull());
    EXPECT_EQ(data.toString(), binary);
    EXPECT_EQ(files()->getStringFromFile(_dir.file("bin")), binary);
    EXPECT_EQ(files()->getFileSize(_dir.file("bin")), 6);

    // An empty file gives Data of size 0 that is not null, whereas a missing file or a folder
    // gives null. That difference is lost in getStringFromFile, which returns "" for a missing
    // file; getFileSize keeps it, with -1 for missing.
    Data empty = files()->getDataFromFile(_dir.file("empty"));
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(empty.getSize(), 0u);

    EXPECT_TRUE(files()->getDataFromFile(_dir.file("missing")).isNull());
    EXPECT_TRUE(files()->getDataFromFile(_dir.path()).isNull());
    EXPECT_EQ(files()->getStringFromFile(_dir.file("missing")), "");
    EXPECT_EQ(files()->getFileSize(_dir.file("missing")), -1);
}

TEST_F(FileUtilsTest, WritesReplaceTheFileWithAPrivateOne)
{
    std::string path = _dir.file("save.plist");
    // The old text is longer than the new one, so bytes left over from an overwrite in place would
    // show up in the comparison. The mode is set to 0644 to prove that the replacement gets 0600
    // and does not inherit the old permissions.
    put(path, "old content that is longer");
    ::chmod(path.c_str(), 0644);

    ASSERT_TRUE(files()->writeStringToFile("new", path));
    EXPECT_EQ(slurp(path), "new");
    EXPECT_EQ(mode(path), 0600u);

    const unsigned char bytes[] = {0, 1, 2, 255};
    ASSERT_TRUE(files()->writeDataToFile(Data(bytes, sizeof(bytes)), _dir.file("b.bin")));
    EXPECT_EQ(slurp(_dir.file("b.bin")), std::string("\x00\x01\x02\xff", 4));
    // Null Data is not an error for a write: it produces an empty file.
    ASSERT_TRUE(files()->writeDataToFile(Data(), _dir.file("null.bin")));
    EXPECT_EQ(files()->getFileSize(_dir.file("null.bin")), 0);

    // Only the targets are left: no temporary file stays behind.
    EXPECT_EQ(files()->listFiles(_dir.path()),
              (std::vector<std::string>{_dir.file("b.bin"), _dir.file("null.bin"), _dir.file("save.plist")}));
}

TEST_F(FileUtilsTest, WritesThatCannotHappenFailWithALogLine)
{
    // Three different reasons to fail: a parent folder that does not exist and is not created by
    // the write, a target that is itself a folder, and an empty path. Each must add exactly one
    // log line.
    for (const std::string& path : {_dir.file("no/such/folder/f.txt"), _dir.path(), std::string()}) {
        SCOPED_TRACE(path);
        std::size_t before = logCount();
        EXPECT_FALSE(files()->writeStringToFile("x", path));
        EXPECT_EQ(logCount(), before + 1);
    }
    EXPECT_TRUE(files()->isDirectoryExist(_dir.path()));
}

TEST_F(FileUtilsTest, InterruptedWriteLeavesTheOldFileIntact)
{
    std::string path = _dir.file("state.plist");
    ASSERT_TRUE(files()->writeStringToFile("version 1", path));

    // The count starts with the next write: version 2 is the first and goes through, version 3 is
    // the second and fails. The target must then hold version 2 whole, with no partial file beside
    // it.
    files()->setWriteFaultAfter(2);
    EXPECT_TRUE(files()->writeStringToFile("version 2", path));
    EXPECT_FALSE(files()->writeStringToFile("version 3", path));
    EXPECT_EQ(slurp(path), "version 2");
    EXPECT_EQ(files()->listFiles(_dir.path()), (std::vector<std::string>{path}));

    // The hook fires once, then writes go through again.
    EXPECT_TRUE(files()->writeStringToFile("version 4", path));
    EXPECT_EQ(slurp(path), "version 4");
}

// The stop hook leaves the folder as a process killed at the nth write would: that write and every
// change after it fail and change nothing, reads go on, and turning it off lets writes through.
TEST_F(FileUtilsTest, StoppedWritesLeaveTheFolderAsAKilledProcessWould)
{
    std::string path = _dir.file("state.plist");
    std::string other = _dir.file("other.plist");
    ASSERT_TRUE(files()->writeStringToFile("version 1", path));
    ASSERT_TRUE(files()->writeStringToFile("other 1", other));

    // Version 2 is write one and succeeds; version 3 is write two and is stopped. Unlike the
    // one-time fault, the hook stays in force, so the deferred write, copy, removal and rename
    // that follow must fail as well.
    files()->setWritesStopAfter(2);
    EXPECT_TRUE(files()->writeStringToFile("version 2", path));
    EXPECT_FALSE(files()->writeStringToFile("version 3", path));
    EXPECT_FALSE(files()->writeStringToFile("version 4", path, FileUtils::Sync::Deferred));
    EXPECT_FALSE(files()->copyFile(other, path));
    EXPECT_FALSE(files()->removeFile(other));
    EXPECT_FALSE(files()->renameFile(other, path));
    EXPECT_EQ(slurp(path), "version 2");
    EXPECT_EQ(slurp(other), "other 1");
    // The listing also proves that the stopped writes left no extra file behind.
    EXPECT_EQ(files()->listFiles(_dir.path()), (std::vector<std::string>{other, path}));

    // Zero turns the hook off; the same removal that failed above now works.
    files()->setWritesStopAfter(0);
    EXPECT_TRUE(files()->writeStringToFile("version 5", path));
    EXPECT_TRUE(files()->removeFile(other));
    EXPECT_EQ(slurp(path), "version 5");
}

// The descriptors the process holds; a deferred write must give back every one it took (the
// replaced files held for the flusher among them) once its flushes are made.
std::size_t openDescriptors()
{
    // Listing /proc/self/fd opens a descriptor of its own, which is counted too. It adds the same
    // amount to each call, so two results can be compared, but the number is not an exact count of
    // what was open before the call.
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

TEST_F(FileUtilsTest, DeferredWritesAreInPlaceAtOnceAndGiveBackEveryDescriptor)
{
    // Taken before the first deferred write, as the level that the count must return to after each
    // wait.
    const std::size_t descriptorsBefore = openDescriptors();
    std::string path = _dir.file("sv_battle_units_fast.plist");
    std::string other = _dir.file("sv_battle_stage_fast.plist");
    put(path, "old");
    // More writes of one file than the flusher keeps replaced files open for.
    for (int i = 0; i < 20; ++i) {
        // Alternating between two files makes forty deferred writes in a row, so the flusher has
        // to keep track of more than one target.
        ASSERT_TRUE(files()->writeStringToFile("version " + std::to_string(i), path, FileUtils::Sync::Deferred));
        ASSERT_TRUE(files()->writeStringToFile("stage " + std::to_string(i), other, FileUtils::Sync::Deferred));
        // Whole and in place before any flush: a process killed now resumes from it.
        ASSERT_EQ(slurp(path), "version " + std::to_string(i));
        EXPECT_EQ(mode(path), 0600u);
    }
    EXPECT_EQ(files()->listFiles(_dir.path()), (std::vector<std::string>{other, path}));

    // A failed deferred write leaves the old file and owes nothing.
    files()->setWriteFaultAfter(1);
    // With a count of 1 the very next write is the one that fails. The file keeps "version 19",
    // the last value the loop wrote.
    EXPECT_FALSE(files()->writeStringToFile("faulted", path, FileUtils::Sync::Deferred));
    ASSERT_TRUE(files()->createDirectory(_dir.file("folder")));
    // A folder cannot be replaced by a file, so this write fails too, this time without the hook.
    EXPECT_FALSE(files()->writeStringToFile("over a folder", _dir.file("folder"), FileUtils::Sync::Deferred));
    EXPECT_EQ(slurp(path), "version 19");

    // A removal waits for the owed flush of its file, then removes it.
    ASSERT_TRUE(files()->writeStringToFile("last", other, FileUtils::Sync::Deferred));
    EXPECT_TRUE(files()->removeFile(other));
    EXPECT_FALSE(files()->isFileExist(other));

    // The wait has to come before the count, since a flush still pending may hold descriptors
    // open.
    files()->waitForDeferredSyncs();
    EXPECT_EQ(openDescriptors(), descriptorsBefore);
    EXPECT_EQ(files()->listFiles(_dir.path()), (std::vector<std::string>{_dir.file("folder/"), path}));

    // The flusher starts again after it was joined, and a folder removal waits for it.
    ASSERT_TRUE(files()->writeStringToFile("again", _dir.file("folder/inner"), FileUtils::Sync::Deferred));
    // The file inside was written a moment ago and may still be owed a flush; the removal must
    // cope with that and take the folder with its content.
    EXPECT_TRUE(files()->removeDirectory(_dir.file("folder")));
    files()->waitForDeferredSyncs();
    EXPECT_EQ(openDescriptors(), descriptorsBefore);
}

TEST_F(FileUtilsTest, WriteFaultCoversCopiesAndCanBeCancelled)
{
    put(_dir.file("src"), "source");
    put(_dir.file("dst"), "target");
    // A copy counts as a write for the hook, and a failed copy leaves the destination as it was.
    files()->setWriteFaultAfter(1);
    EXPECT_FALSE(files()->copyFile(_dir.file("src"), _dir.file("dst")));
    EXPECT_EQ(slurp(_dir.file("dst")), "target");

    // Armed and then cancelled before a write could use it up, so the copy below must succeed.
    files()->setWriteFaultAfter(1);
    files()->setWriteFaultAfter(0);
    EXPECT_TRUE(files()->copyFile(_dir.file("src"), _dir.file("dst")));
    EXPECT_EQ(slurp(_dir.file("dst")), "source");
}

TEST_F(FileUtilsTest, CopyRenameAndRemoveFiles)
{
    files()->createDirectory(_dir.file("pack"));
    put(_dir.file("pack/a.txt"), "alpha");
    files()->setSearchPaths({_dir.file("pack")});

    // The source of a copy is found like any read.
    EXPECT_TRUE(files()->copyFile("a.txt", _dir.file("b.txt")));
    EXPECT_EQ(slurp(_dir.file("b.txt")), "alpha");
    // A source that cannot be found fails the copy before the destination is touched: it still
    // holds "alpha" from the copy above.
    EXPECT_FALSE(files()->copyFile("missing.txt", _dir.file("b.txt")));
    EXPECT_EQ(slurp(_dir.file("b.txt")), "alpha");

    EXPECT_TRUE(files()->renameFile(_dir.file("b.txt"), _dir.file("c.txt")));
    EXPECT_FALSE(files()->isFileExist(_dir.file("b.txt")));
    EXPECT_FALSE(files()->renameFile(_dir.file("b.txt"), _dir.file("d.txt")));

    EXPECT_TRUE(files()->removeFile(_dir.file("c.txt")));
    // Removing a file that is already gone is a failure here, while removeDirectory reports
    // success for a path that does not exist. Callers cannot treat the two results alike.
    EXPECT_FALSE(files()->removeFile(_dir.file("c.txt")));
    // A folder is refused even though the path exists; folders go through removeDirectory.
    EXPECT_FALSE(files()->removeFile(_dir.file("pack")));
    EXPECT_TRUE(files()->isDirectoryExist(_dir.file("pack")));
}

TEST_F(FileUtilsTest, CreateDirectoryMakesPrivateParents)
{
    std::string deep = _dir.file("AppData/battle/temp");
    EXPECT_TRUE(files()->createDirectory(deep));
    EXPECT_TRUE(files()->isDirectoryExist(deep));
    // Checks the topmost and the deepest of the three new folders, so a mode applied to the last
    // level alone would be caught.
    EXPECT_EQ(mode(_dir.file("AppData")), 0700u);
    EXPECT_EQ(mode(deep), 0700u);
    // A folder that is already there counts as success, with or without a trailing slash.
    EXPECT_TRUE(files()->createDirectory(deep + "/"));

    put(_dir.file("plain"), "");
    // A plain file in the way is a failure, both as the target itself and as a parent of it.
    EXPECT_FALSE(files()->createDirectory(_dir.file("plain")));
    EXPECT_FALSE(files()->createDirectory(_dir.file("plain/below")));
}

TEST_F(FileUtilsTest, RemoveDirectoryRefusesAnythingNotInsideTheWritablePath)
{
    testsupport::TempAppDir outside;
    put(outside.file("keep.txt"), "keep");
    // The link lies inside the writable path but leads to the other temporary folder, so comparing
    // path prefixes as text would not be enough to keep a removal inside.
    ASSERT_EQ(::symlink(outside.path().c_str(), _dir.file("link").c_str()), 0);
    files()->createDirectory(_dir.file("sub"));

    // The first three name the writable path itself, and so does sub/.., which steps back out of
    // sub. The forms .. and sub/../.. end in its parent. The rest are unrelated or empty. The
    // writable path must refuse to be removed as well, not just what lies outside it.
    const std::vector<std::string> refused = {
        _dir.path(),
        _dir.path().substr(0, _dir.path().size() - 1),
        _dir.file("."),
        _dir.file(".."),
        _dir.file("sub/../.."),
        _dir.file("sub/.."),
        outside.path(),
        "/",
        "",
    };
    for (const auto& path : refused) {
        SCOPED_TRACE(path);
        std::size_t before = logCount();
        EXPECT_FALSE(files()->removeDirectory(path));
        // One line for each refusal, so a rejected path can be found in the log and is not
        // reported twice.
        EXPECT_EQ(logCount(), before + 1);
    }
    // A path through the link lands outside once resolved.
    files()->createDirectory(outside.file("inner"));
    EXPECT_FALSE(files()->removeDirectory(_dir.file("link/inner")));
    EXPECT_TRUE(files()->isDirectoryExist(outside.file("inner")));
    EXPECT_EQ(slurp(outside.file("keep.txt")), "keep");
    EXPECT_TRUE(files()->isDirectoryExist(_dir.file("sub")));

    // With the writable path cleared, no folder counts as inside it. The removal of sub is refused
    // although sub was a permitted target before the reset.
    files()->resetForTests();
    EXPECT_FALSE(files()->removeDirectory(_dir.file("sub")));
    EXPECT_TRUE(files()->isDirectoryExist(_dir.file("sub")));
}

TEST_F(FileUtilsTest, RemoveDirectoryRemovesTreesButNotWhatLinksPointAt)
{
    testsupport::TempAppDir outside;
    put(outside.file("keep.txt"), "keep");
    files()->createDirectory(_dir.file("AppData/battle/temp"));
    put(_dir.file("AppData/battle/temp/a.plist"), "a");
    put(_dir.file("AppData/battle/b.plist"), "b");
    // One link sits deep inside the tree to be removed and the other is passed to the call
    // directly; both point at the folder holding keep.txt, which must survive.
    ASSERT_EQ(::symlink(outside.path().c_str(), _dir.file("AppData/battle/escape").c_str()), 0);
    ASSERT_EQ(::symlink(outside.path().c_str(), _dir.file("toplink").c_str()), 0);

    // The trailing slash does not change the target, and removal stops at the named folder: its
    // parent AppData stays.
    EXPECT_TRUE(files()->removeDirectory(_dir.file("AppData/battle/")));
    EXPECT_FALSE(files()->isDirectoryExist(_dir.file("AppData/battle")));
    EXPECT_TRUE(files()->isDirectoryExist(_dir.file("AppData")));

    // A link named directly is removed as a link.
    EXPECT_TRUE(files()->removeDirectory(_dir.file("toplink")));
    EXPECT_FALSE(files()->isDirectoryExist(_dir.file("toplink")));
    EXPECT_EQ(slurp(outside.file("keep.txt")), "keep");

    // Nothing to remove counts as success, so a caller can clear a folder without checking first
    // whether it was made.
    EXPECT_TRUE(files()->removeDirectory(_dir.file("never/made")));
    put(_dir.file("file"), "f");
    // The path exists and lies inside the writable path, but it is a plain file, and the call
    // leaves it alone.
    EXPECT_FALSE(files()->removeDirectory(_dir.file("file")));
    EXPECT_TRUE(files()->isFileExist(_dir.file("file")));
}

TEST_F(FileUtilsTest, ListFilesIsSortedAndMarksFolders)
{
    // b.txt is created before a.txt so that creation order cannot pass for sorting. The folder's
    // entry ends with a slash, which is how a caller tells it from a file.
    files()->createDirectory(_dir.file("d/zeta"));
    put(_dir.file("d/b.txt"), "");
    put(_dir.file("d/a.txt"), "");
    EXPECT_EQ(files()->listFiles(_dir.file("d")),
              (std::vector<std::string>{_dir.file("d/a.txt"), _dir.file("d/b.txt"), _dir.file("d/zeta/")}));
    EXPECT_TRUE(files()->listFiles(_dir.file("none")).empty());
}

// Workers read by relative name while the main thread keeps swapping the search paths between
// two packs: every read finds one pack's file, whole.
TEST_F(FileUtilsTest, ReadsFromWorkerThreadsWhileSearchPathsChange)
{
    const std::string packA = _dir.file("packA");
    const std::string packB = _dir.file("packB");
    files()->createDirectory(packA);
    files()->createDirectory(packB);
    // The two contents differ in letter and in length, so a read that is cut short or mixes both
    // files equals neither and is counted as bad.
    const std::string contentA(10000, 'a');
    const std::string contentB(20000, 'b');
    put(packA + "/r.txt", contentA);
    put(packB + "/r.txt", contentB);
    files()->setSearchPaths({packA});

    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::atomic<int> reads{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        // The workers hold references to the locals above, so they must be joined before the test
        // returns.
        workers.emplace_back([&] {
            while (!stop) {
                std::string text = files()->getStringFromFile("r.txt");
                if (text != contentA && text != contentB) {
                    ++bad;
                }
                ++reads;
            }
        });
    }
    // Goes on past 2000 rounds until the workers have made 200 reads between them; otherwise the
    // main thread could finish before the reads had overlapped with the changes.
    for (int i = 0; i < 2000 || reads < 200; ++i) {
        files()->setSearchPaths(i % 2 ? std::vector<std::string>{packA, packB}
                                      : std::vector<std::string>{packB, packA});
        // Adds a folder without r.txt, at the front when i is 0, 3, 6 and so on, otherwise at the
        // back. The next setSearchPaths drops it again, so the list holds at most three entries.
        files()->addSearchPath(_dir.file("unused"), i % 3 == 0);
    }
    // Must be set before the joins, since the workers loop until they see it.
    stop = true;
    for (auto& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(bad.load(), 0);
}

} // namespace
