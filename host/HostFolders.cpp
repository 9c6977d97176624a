/*
 * Finds or makes the folders the host runs with and hands failures back as one line of text. A
 * writable folder is created level by level and then proved by a trial file. The resources,
 * fixtures and server pack share one search, which climbs from the program's folder and tries the
 * working folder last.
 */
#include "HostFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPackagedFolder = "resources/packaged";
constexpr const char* kServerPackFolder = "resources/server";
constexpr const char* kFixturesFolder = "server/fixtures";
constexpr const char* kFixturesManifest = "routes.txt";

// Absolute, without "." or ".." parts and without a trailing "/".
fs::path cleanAbsolute(const std::string& path)
{
    std::error_code error;
    fs::path absolute = fs::absolute(path, error).lexically_normal();
    // A path such as "/data/run/" has no filename, and its parent_path() is "/data/run", so this
    // only drops the slash. The root has no filename either and must stay as it is.
    if (!absolute.has_filename() && absolute.has_parent_path() && absolute != absolute.root_path()) {
        absolute = absolute.parent_path();
    }
    return absolute;
}

bool isFolder(const fs::path& path)
{
    // stat() follows links, so a link to a folder counts. Any failure reads as "not a folder",
    // which lets the search go on to its next candidate.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string inQuotes(const fs::path& path)
{
    return "\"" + path.string() + "\"";
}

// True when the path names a folder; otherwise false with "<label> "<path>": <reason>" in error.
bool checkFolder(const fs::path& path, const std::string& label, std::string& error)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = label + " " + inQuotes(path) + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        error = label + " " + inQuotes(path) + " is not a folder";
        return false;
    }
    return true;
}

// The folder of the repository at relative: in the nearest folder above the program that has it
// (a build folder sits in the repository), else in the working folder.
std::optional<std::string> findRepositoryFolder(const char* relative, const std::string& programPath)
{
    std::vector<fs::path> candidates;
    if (!programPath.empty()) {
        // For "/repo/build/host" this lists the relative path under /repo/build, then /repo, then
        // /, so the nearest match wins.
        for (fs::path at = cleanAbsolute(programPath).parent_path();; at = at.parent_path()) {
            candidates.push_back(at / relative);
            // The root is its own parent, which ends the climb after the root's candidate has been
            // added.
            if (at == at.parent_path()) {
                break;
            }
        }
    }
    // Last in the list, so the working folder counts only when nothing above the program matches;
    // with an empty program path it is the sole candidate.
    candidates.push_back(cleanAbsolute(relative));
    for (const fs::path& candidate : candidates) {
        if (isFolder(candidate)) {
            return candidate.string();
        }
    }
    return std::nullopt;
}

} // namespace

std::string defaultWritablePath()
{
    std::error_code error;
    fs::path temp = fs::temp_directory_path(error);
    return ((error ? fs::path("/tmp") : temp) / "duskhollow-host").string();
}

std::optional<std::string> makeFreshWritableFolder(std::string& error)
{
    std::string pattern = defaultWritablePath() + "-XXXXXX";
    // mkdtemp() writes the chosen name over the X's in place, so from here on pattern holds the
    // real path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a fresh writable folder " + inQuotes(pattern) + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return prepareWritableFolder(pattern, error);
}

bool removeFreshWritableFolder(const std::string& path, std::string& error)
{
    std::error_code failure;
    fs::remove_all(path, failure);
    // A folder that is already gone is no failure for remove_all(), so removing it twice still
    // returns true.
    if (failure) {
        error = "cannot remove the writable folder " + inQuotes(path) + ": " + failure.message();
        return false;
    }
    return true;
}

std::optional<std::string> prepareWritableFolder(const std::string& path, std::string& error)
{
    if (path.empty()) {
        error = "the writable folder cannot be an empty text";
        return std::nullopt;
    }
    fs::path folder = cleanAbsolute(path);
    std::vector<fs::path> missing;
    // Collects the missing levels from the deepest up: with only /tmp present, "/tmp/a/b" gives
    // /tmp/a/b, then /tmp/a. An error other than ENOENT also stops the climb, and the later checks
    // report it.
    for (fs::path at = folder; ::access(at.c_str(), F_OK) != 0 && errno == ENOENT; at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) {
            break;
        }
    }
    // Runs backwards because a parent must exist before its child can be made.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because another process may have made the folder since the check
        // above; if something other than a folder took the name, checkFolder() refuses it below.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot make the writable folder " + inQuotes(folder) + ": " + std::strerror(errno);
            return std::nullopt;
        }
    }
    if (!checkFolder(folder, "the writable folder", error)) {
        return std::nullopt;
    }
    // Writing is the only sure test: permissions, read-only mounts and quotas all show here.
    std::string probe = (folder / ".duskhollow-host-probe-XXXXXX").string();
    // mkstemp() picks an unused name, so no existing file is overwritten, and stores it in probe
    // for the unlink.
    int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        error = "cannot write in the writable folder " + inQuotes(folder) + ": " + std::strerror(errno);
        return std::nullopt;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return folder.string();
}

std::optional<std::string> findResourcesFolder(const std::string& given, const std::string& programPath,
                                               std::string& error)
{
    // A given folder is final: if it fails the check, the search below is not tried in its place.
    if (!given.empty()) {
        fs::path folder = cleanAbsolute(given);
        if (!checkFolder(folder, "--resources", error)) {
            return std::nullopt;
        }
        return folder.string();
    }
    auto found = findRepositoryFolder(kPackagedFolder, programPath);
    if (!found) {
        error = std::string("no ") + kPackagedFolder + " above " + inQuotes(fs::path(programPath)) +
                " or in the working folder; give --resources DIR";
    }
    return found;
}

std::optional<std::string> findFixturesManifest(const std::string& programPath, std::string& error)
{
    auto found = findRepositoryFolder(kFixturesFolder, programPath);
    if (!found) {
        error = std::string("no ") + kFixturesFolder + " above " + inQuotes(fs::path(programPath)) +
                " or in the working folder, for the embedded game server; give --server URL";
        return std::nullopt;
    }
    // The search proved only the folder, so a path returned here does not promise that the
    // manifest exists.
    return (fs::path(*found) / kFixturesManifest).string();
}

std::optional<std::string> findServerPackFolder(const std::string& programPath, std::string& error)
{
    auto found = findRepositoryFolder(kServerPackFolder, programPath);
    if (!found) {
        error = std::string("no ") + kServerPackFolder + " above " + inQuotes(fs::path(programPath)) +
                " or in the working folder, for the embedded game server's downloads; give --server URL";
        return std::nullopt;
    }
    return *found;
}

} // namespace host
