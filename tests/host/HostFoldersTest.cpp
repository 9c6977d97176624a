/*
 * Checks how the host prepares its writable folder and finds its resources and fixture manifest,
 * using real folders below a temporary one. Each search returns a path or nothing, and on failure
 * fills in an error text that the tests mostly compare word for word. The two searches look above
 * the program's path first and then in the working folder, so the tests that leave the path out
 * set the working folder too. That folder belongs to the whole process and is put back when the
 * test ends.
 */
#include "HostFolders.h"

#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives the permission bits without the file type. A path that cannot be read gives 0, which
// matches none of the modes expected here.
unsigned modeOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

void makeFile(const std::string& path)
{
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(path) << "x";
}

// The working folder changed for one test's length, since the search for resources falls back on it.
class WorkingFolder {
public:
    // The old folder is saved in the initializer, before the body changes it.
    explicit WorkingFolder(const std::string& path) : _before(fs::current_path()) { fs::current_path(path); }
    ~WorkingFolder() { fs::current_path(_before); }
    // A copy would put the old folder back a second time, possibly in the middle of another
    // change.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path _before;
};

class HostFoldersTest : public ::testing::Test {
protected:
    // Makes missing parents too and accepts a folder that already exists, so tests can add to one
    // tree step by step.
    std::string folder(const std::string& relative)
    {
        std::string path = _dir.file(relative);
        fs::create_directories(path);
        return path;
    }

    // As a fixture member it outlives the locals of a test, so the working folder has been left
    // before this tree goes away.
    testsupport::TempAppDir _dir;
};

TEST_F(HostFoldersTest, TheWritableFolderIsMadePrivateAndLeftEmpty)
{
    std::string error;
    auto made = host::prepareWritableFolder(_dir.file("a/b/../b/c/"), error);
    ASSERT_TRUE(made.has_value()) << error;
    // The dots are resolved and the closing slash is dropped in the path returned.
    EXPECT_EQ(*made, _dir.file("a/b/c"));
    // The parent made on the way is as private as the folder asked for.
    EXPECT_EQ(modeOf(_dir.file("a")), 0700u);
    EXPECT_EQ(modeOf(_dir.file("a/b/c")), 0700u);
    // Whatever is used to prove that the folder can be written must be gone afterwards.
    EXPECT_TRUE(fs::is_empty(*made));

    // A folder of the user's keeps its mode: the host only proves it can write there.
    std::string shared = folder("shared");
    // Set explicitly, so the mode does not depend on the umask of the run.
    fs::permissions(shared, fs::perms(0755));
    ASSERT_TRUE(host::prepareWritableFolder(shared, error).has_value()) << error;
    EXPECT_EQ(modeOf(shared), 0755u);
    EXPECT_TRUE(fs::is_empty(shared));
}

TEST_F(HostFoldersTest, AWritableFolderThatCannotBeUsedIsRefusedWithItsReason)
{
    makeFile(_dir.file("file"));
    struct Case {
        std::string path;
        std::string error;
    };
    std::vector<Case> cases = {
        {"", "the writable folder cannot be an empty text"},
        {_dir.file("file"), "the writable folder \"" + _dir.file("file") + "\" is not a folder"},
        {_dir.file("file/sub"), "the writable folder \"" + _dir.file("file/sub") + "\": Not a directory"},
        // Nobody, not even root, makes files in /proc.
        {"/proc", "cannot write in the writable folder \"/proc\": No such file or directory"},
    };
    // Permission bits do not hold root back, so these two cases would succeed there and are left
    // out.
    if (::geteuid() != 0) {
        std::string locked = folder("locked");
        // Can be listed and entered, but nothing can be made in it. The folder itself fails at the
        // write check, while a new folder below it already fails at being made, hence the two
        // different texts.
        fs::permissions(locked, fs::perms(0500));
        cases.push_back(
            {locked, "cannot write in the writable folder \"" + _dir.file("locked") + "\": Permission denied"});
        std::string lockedParent = _dir.file("locked/sub");
        cases.push_back({lockedParent, "cannot make the writable folder \"" + lockedParent + "\": Permission denied"});
    }
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(host::prepareWritableFolder(c.path, error).has_value()) << c.path;
        EXPECT_EQ(error, c.error);
    }
    // The refusal must leave nothing behind. A path that runs through a plain file counts as not
    // existing here, so the check does not throw.
    EXPECT_FALSE(fs::exists(_dir.file("file/sub")));
}

TEST_F(HostFoldersTest, GivenResourcesMustBeAFolder)
{
    folder("pack");
    makeFile(_dir.file("file"));
    std::string error;
    // A given folder is used by itself, with no program path needed, and comes back with its dots
    // resolved.
    auto found = host::findResourcesFolder(_dir.file("pack/../pack/"), "", error);
    ASSERT_TRUE(found.has_value()) << error;
    EXPECT_EQ(*found, _dir.file("pack"));

    EXPECT_FALSE(host::findResourcesFolder(_dir.file("missing"), "", error).has_value());
    // A missing path carries the system's reason, while a plain file gets a text of its own.
    EXPECT_EQ(error, "--resources \"" + _dir.file("missing") + "\": No such file or directory");
    EXPECT_FALSE(host::findResourcesFolder(_dir.file("file"), "", error).has_value());
    EXPECT_EQ(error, "--resources \"" + _dir.file("file") + "\" is not a folder");
}

TEST_F(HostFoldersTest, WithoutResourcesTheNearestPackAboveTheProgramIsTaken)
{
    // A clone with its build folder: repo/build/ci/duskhollow-host, run from elsewhere.
    folder("repo/build/ci");
    // Holds no pack, so the fallback to the working folder cannot hide a failed search above the
    // program.
    WorkingFolder elsewhere(folder("elsewhere"));
    std::string program = _dir.file("repo/build/ci/duskhollow-host");
    makeFile(program);
    std::string error;
    EXPECT_FALSE(host::findResourcesFolder("", program, error).has_value());
    EXPECT_NE(error.find("give --resources DIR"), std::string::npos) << error;

    // Two levels above the program's own folder, so the search has to climb more than one step.
    folder("repo/resources/packaged");
    auto found = host::findResourcesFolder("", program, error);
    ASSERT_TRUE(found.has_value()) << error;
    EXPECT_EQ(*found, _dir.file("repo/resources/packaged"));

    // A second pack closer to the program now wins over the one found before.
    folder("repo/build/resources/packaged");
    found = host::findResourcesFolder("", program, error);
    ASSERT_TRUE(found.has_value()) << error;
    EXPECT_EQ(*found, _dir.file("repo/build/resources/packaged"));
}

TEST_F(HostFoldersTest, WithoutResourcesNorAPackNearTheProgramTheWorkingFolderIsTried)
{
    // The program file itself is not made: its path just tells the search where to start.
    std::string program = folder("bin") + "/duskhollow-host";
    folder("work/resources/packaged");
    WorkingFolder work(_dir.file("work"));
    std::string error;
    auto found = host::findResourcesFolder("", program, error);
    ASSERT_TRUE(found.has_value()) << error;
    EXPECT_EQ(*found, _dir.file("work/resources/packaged"));
}

// The embedded server's fixture set is found as the resources are; without one the host cannot
// serve the road, and says what to give instead.
TEST_F(HostFoldersTest, TheFixtureManifestIsFoundAboveTheProgramOrInTheWorkingFolder)
{
    folder("repo/build/ci");
    WorkingFolder work(folder("work"));
    // Shares no folder with the working one below the temporary folder, so each place can be given
    // its fixtures separately.
    std::string program = _dir.file("repo/build/ci/duskhollow-host");
    std::string error;
    EXPECT_FALSE(host::findFixturesManifest(program, error).has_value());
    EXPECT_EQ(error, "no server/fixtures above \"" + program +
                         "\" or in the working folder, for the embedded game server; give --server URL");

    folder("work/server/fixtures");
    auto found = host::findFixturesManifest(program, error);
    ASSERT_TRUE(found.has_value()) << error;
    // The path names the manifest inside the folder found, although this test makes the folder
    // alone and no manifest.
    EXPECT_EQ(*found, _dir.file("work/server/fixtures/routes.txt"));

    // Both places now have fixtures, and the one above the program is preferred to the working
    // folder.
    folder("repo/server/fixtures");
    found = host::findFixturesManifest(program, error);
    ASSERT_TRUE(found.has_value()) << error;
    EXPECT_EQ(*found, _dir.file("repo/server/fixtures/routes.txt"));
}

} // namespace
