#include "engine/archive/ZipUnpacker.h"

#include "engine/archive/ZipReader.h"
#include "engine/platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr const char* kTag = "ZipUnpacker";

using Result = ZipUnpacker::Result;

std::string withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// Makes base + relative folder by folder (0700), base itself included. False when something other
// than a real folder is in the way.
bool makeFolders(const std::string& base, const std::string& relative)
{
    std::string path = withoutTrailingSlash(base);
    std::vector<std::string> steps = {path};
    std::size_t start = 0;
    while (start < relative.size()) {
        std::size_t slash = relative.find('/', start);
        std::size_t end = slash == std::string::npos ? relative.size() : slash;
        if (end > start) {
            path += "/" + relative.substr(start, end - start);
            steps.push_back(path);
        }
        start = end + 1;
    }
    // Missing parents of base are made too, as the destination may be new.
    std::error_code error;
    std::filesystem::path parent = std::filesystem::path(steps.front()).parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, error)) {
        if (!makeFolders(parent.string(), "")) {
            return false;
        }
    }
    for (const std::string& step : steps) {
        if (::mkdir(step.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        struct stat info;
        if (::lstat(step.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            return false;
        }
    }
    return true;
}

struct Entry {
    int index = 0;
    ZipUnpacker::EntryPath path;
    std::uint64_t size = 0;
};

class Unpack {
public:
    Unpack(const std::string& zipPath, const std::string& destination, const ZipUnpacker::Limits& limits,
           const std::atomic<bool>* stop)
        : _zipPath(zipPath), _destination(withoutTrailingSlash(destination)), _limits(limits), _stop(stop)
    {
    }
    ~Unpack()
    {
        if (!_staging.empty()) {
            std::error_code error;
            std::filesystem::remove_all(_staging, error);
        }
    }

    Result run();

private:
    Result refuse(const std::string& why) const
    {
        Log::writef(LogLevel::Error, kTag, "\"%s\" refused: %s", _zipPath.c_str(), why.c_str());
        return Result::Refused;
    }
    Result fail(const std::string& why) const
    {
        Log::writef(LogLevel::Error, kTag, "\"%s\" not unpacked: %s", _zipPath.c_str(), why.c_str());
        return Result::Failed;
    }
    bool stopped() const { return _stop != nullptr && _stop->load(); }

    Result checkEntries();
    Result writeEntry(const Entry& entry);
    Result checkPlaces(const std::vector<std::string>& staged) const;
    Result moveIntoPlace();

    std::string _zipPath;
    std::string _destination;
    ZipUnpacker::Limits _limits;
    const std::atomic<bool>* _stop;
    ZipReader _reader;
    std::vector<Entry> _entries;
    std::string _staging;
};

Result Unpack::run()
{
    if (!_reader.open(_zipPath)) {
        return Result::CannotOpen;
    }
    Result checked = checkEntries();
    if (checked != Result::Unpacked) {
        return checked;
    }
    if (!makeFolders(_destination, "")) {
        return fail("the destination folder cannot be made");
    }
    std::string pattern = _destination + ".unpack-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        return fail("no staging folder: " + std::string(std::strerror(errno)));
    }
    _staging = pattern;
    for (const Entry& entry : _entries) {
        Result written = writeEntry(entry);
        if (written != Result::Unpacked) {
            return written;
        }
    }
    _reader.close();
    return moveIntoPlace();
}

Result Unpack::checkEntries()
{
    int count = _reader.entryCount();
    if (count == 0) {
        return refuse("no entries");
    }
    if (count > _limits.maxEntries) {
        return refuse(std::to_string(count) + " entries, more than " + std::to_string(_limits.maxEntries));
    }
    std::uint64_t total = 0;
    for (int i = 0; i < count; ++i) {
        std::optional<ZipReader::EntryInfo> info = _reader.entryInfo(i);
        if (!info) {
            return fail("entry " + std::to_string(i) + " cannot be read");
        }
        if (info->isSymlink) {
            Log::writef(LogLevel::Warning, kTag, "\"%s\": symbolic link \"%s\" skipped", _zipPath.c_str(),
                        info->name.c_str());
            continue;
        }
        if (info->nameHasZeroByte) {
            return refuse("entry " + std::to_string(i) + ": zero byte in the name");
        }
        std::string why;
        std::optional<ZipUnpacker::EntryPath> path = ZipUnpacker::checkEntryName(info->name, &why);
        if (!path) {
            return refuse("entry " + std::to_string(i) + ": " + why);
        }
        total += info->size;
        if (total > _limits.maxTotalBytes) {
            return refuse("more than " + std::to_string(_limits.maxTotalBytes) + " bytes in all");
        }
        if (info->size > _limits.ratioFloorBytes &&
            info->size / std::max<std::uint64_t>(info->compressedSize, 1) >= _limits.maxRatio) {
            return refuse("entry " + std::to_string(i) + " is compressed more than " +
                          std::to_string(_limits.maxRatio) + " to 1");
        }
        if (!path->relative.empty()) {
            _entries.push_back(Entry{i, std::move(*path), info->size});
        }
    }
    return Result::Unpacked;
}

Result Unpack::writeEntry(const Entry& entry)
{
    const std::string& relative = entry.path.relative;
    std::string folder = relative;
    if (!entry.path.isFolder) {
        std::size_t slash = relative.rfind('/');
        folder = slash == std::string::npos ? std::string() : relative.substr(0, slash);
    }
    if (!makeFolders(_staging, folder)) {
        return fail("no folder for entry " + std::to_string(entry.index) + " (a file stands in the way)");
    }
    if (entry.path.isFolder) {
        return Result::Unpacked;
    }
    std::string target = _staging + "/" + relative;
    int file = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) {
        return fail("entry " + std::to_string(entry.index) + " cannot be created: " + std::strerror(errno));
    }
    if (!_reader.openEntry(entry.index)) {
        ::close(file);
        return fail("entry " + std::to_string(entry.index) + " cannot be opened");
    }
    char buffer[ZipReader::kChunkSize];
    std::uint64_t written = 0;
    Result outcome = Result::Unpacked;
    for (;;) {
        if (stopped()) {
            outcome = Result::Stopped;
            break;
        }
        std::int64_t count = _reader.readEntry(buffer, sizeof(buffer));
        if (count <= 0) {
            outcome = count < 0 ? fail("entry " + std::to_string(entry.index) + " is damaged") : Result::Unpacked;
            break;
        }
        written += static_cast<std::uint64_t>(count);
        if (written > entry.size) {
            outcome = refuse("entry " + std::to_string(entry.index) + " holds more than it declared");
            break;
        }
        if (::write(file, buffer, static_cast<std::size_t>(count)) != count) {
            outcome = fail("entry " + std::to_string(entry.index) + " cannot be written");
            break;
        }
    }
    bool intact = _reader.closeEntry();
    if (::close(file) != 0 && outcome == Result::Unpacked) {
        outcome = fail("entry " + std::to_string(entry.index) + " cannot be written");
    }
    if (outcome == Result::Unpacked && !intact) {
        outcome = fail("entry " + std::to_string(entry.index) + " is damaged");
    }
    return outcome;
}

// Every staged path must find its place: folders of the destination along the way real folders
// (not links, not files), a folder not landing on a file and a file not on a folder.
Result Unpack::checkPlaces(const std::vector<std::string>& staged) const
{
    for (const std::string& relative : staged) {
        std::string path = _destination;
        std::size_t start = 0;
        while (start <= relative.size()) {
            std::size_t slash = relative.find('/', start);
            std::size_t end = slash == std::string::npos ? relative.size() : slash;
            path += "/" + relative.substr(start, end - start);
            bool last = slash == std::string::npos;
            struct stat info;
            if (::lstat(path.c_str(), &info) == 0) {
                bool stagedFolder = std::filesystem::is_directory(_staging + "/" + relative);
                bool mustBeFolder = !last || stagedFolder;
                if (mustBeFolder && !S_ISDIR(info.st_mode)) {
                    return refuse("\"" + relative + "\" would go through something that is not a folder");
                }
                if (!mustBeFolder && S_ISDIR(info.st_mode)) {
                    return refuse("\"" + relative + "\" would replace a folder");
                }
            }
            if (last) {
                break;
            }
            start = end + 1;
        }
    }
    return Result::Unpacked;
}

Result Unpack::moveIntoPlace()
{
    std::vector<std::string> staged;
    std::error_code error;
    // Parents come before their children in this walk, so folders exist before their files move.
    for (auto it = std::filesystem::recursive_directory_iterator(_staging, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        staged.push_back(std::filesystem::relative(it->path(), _staging, error).string());
    }
    if (error) {
        return fail("the staging folder cannot be read");
    }
    Result places = checkPlaces(staged);
    if (places != Result::Unpacked) {
        return places;
    }
    for (const std::string& relative : staged) {
        std::string from = _staging + "/" + relative;
        std::string to = _destination + "/" + relative;
        if (std::filesystem::is_directory(from)) {
            if (::mkdir(to.c_str(), 0700) != 0 && errno != EEXIST) {
                return fail("folder \"" + relative + "\" cannot be made");
            }
            continue;
        }
        if (::rename(from.c_str(), to.c_str()) != 0) {
            return fail("\"" + relative + "\" cannot be moved into place: " + std::strerror(errno));
        }
    }
    return Result::Unpacked;
}

} // namespace

std::optional<ZipUnpacker::EntryPath> ZipUnpacker::checkEntryName(std::string_view name, std::string* why)
{
    auto refused = [why](const char* reason) -> std::optional<EntryPath> {
        if (why != nullptr) {
            *why = reason;
        }
        return std::nullopt;
    };
    if (name.empty()) {
        return refused("empty name");
    }
    if (name.find('\\') != std::string_view::npos) {
        return refused("backslash in the name");
    }
    if (name.find('\0') != std::string_view::npos) {
        return refused("zero byte in the name");
    }
    if (name.front() == '/') {
        name.remove_prefix(1);
    }
    if (!name.empty() && name.front() == '/') {
        return refused("absolute name");
    }
    EntryPath path;
    path.isFolder = name.empty() || name.back() == '/';
    while (!name.empty()) {
        std::size_t slash = name.find('/');
        std::string_view element = name.substr(0, slash);
        name.remove_prefix(slash == std::string_view::npos ? name.size() : slash + 1);
        if (element.empty() || element == ".") {
            continue;
        }
        if (element == "..") {
            return refused("\"..\" in the name");
        }
        path.relative += std::string(element) + "/";
    }
    if (path.relative.empty()) {
        if (!path.isFolder) {
            return refused("no file name");
        }
        return path;
    }
    if (!path.isFolder) {
        path.relative.pop_back();
    }
    return path;
}

ZipUnpacker::Result ZipUnpacker::unpack(const std::string& zipPath, const std::string& destination,
                                        const Limits& limits, const std::atomic<bool>* stop)
{
    if (destination.empty()) {
        Log::error(kTag, "unpack: no destination");
        return Result::Failed;
    }
    Unpack unpack(zipPath, destination, limits, stop);
    return unpack.run();
}

} // namespace engine
