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

// Absolute, without "." or ".." parts and without a trailing "/".
fs::path cleanAbsolute(const std::string& path)
{
    std::error_code error;
    fs::path absolute = fs::absolute(path, error).lexically_normal();
    if (!absolute.has_filename() && absolute.has_parent_path() && absolute != absolute.root_path()) {
        absolute = absolute.parent_path();
    }
    return absolute;
}

bool isFolder(const fs::path& path)
{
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

} // namespace

std::string defaultWritablePath()
{
    std::error_code error;
    fs::path temp = fs::temp_directory_path(error);
    return ((error ? fs::path("/tmp") : temp) / "duskhollow-host").string();
}

std::optional<std::string> prepareWritableFolder(const std::string& path, std::string& error)
{
    if (path.empty()) {
        error = "the writable folder cannot be an empty text";
        return std::nullopt;
    }
    fs::path folder = cleanAbsolute(path);
    std::vector<fs::path> missing;
    for (fs::path at = folder; ::access(at.c_str(), F_OK) != 0 && errno == ENOENT; at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) {
            break;
        }
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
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
    if (!given.empty()) {
        fs::path folder = cleanAbsolute(given);
        if (!checkFolder(folder, "--resources", error)) {
            return std::nullopt;
        }
        return folder.string();
    }
    std::vector<fs::path> candidates;
    if (!programPath.empty()) {
        for (fs::path at = cleanAbsolute(programPath).parent_path();; at = at.parent_path()) {
            candidates.push_back(at / kPackagedFolder);
            if (at == at.parent_path()) {
                break;
            }
        }
    }
    candidates.push_back(cleanAbsolute(kPackagedFolder));
    for (const fs::path& candidate : candidates) {
        if (isFolder(candidate)) {
            return candidate.string();
        }
    }
    error = std::string("no ") + kPackagedFolder + " above " + inQuotes(fs::path(programPath)) +
            " or in the working folder; give --resources DIR";
    return std::nullopt;
}

} // namespace host
