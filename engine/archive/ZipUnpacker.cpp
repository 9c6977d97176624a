/*
 * Unpacks a zip archive so that no file reaches the destination until every planned one has been
 * extracted elsewhere. The central directory's entries are held against the limits and turned into
 * a Plan of folders and files, which several threads then inflate into a staging folder beside the
 * destination. Once the threads have joined, the plan is walked twice against the destination,
 * first to look for clashes and then to rename the staged items into it. The order matters, since
 * each stage relies on what the one before left in the plan or on disk, and the first result other
 * than Unpacked ends the run.
 */
#include "engine/archive/ZipUnpacker.h"

#include "engine/archive/ZipDirectory.h"
#include "engine/archive/ZipEntryInflater.h"
#include "engine/platform/Log.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

constexpr const char* kTag = "ZipUnpacker";
// The staging folder is the destination's name with this and six random characters, beside it.
constexpr const char* kStagingInfix = ".unpack-";
// Used twice: makeStaging() appends this many X characters for mkdtemp, which needs its pattern to
// end in six of them, and removeStaleStaging() matches leftover folders by the same length.
constexpr std::size_t kStagingRandomLength = 6;
// Inside a staging folder: the unpacker's mark (made first, so a folder without it and with
// something in it was not made here) and the tree of the archive.
constexpr const char* kStagingMark = "unpacking";
// The archive gets a folder of its own, so the mark can never clash with an entry's name and is
// not moved to the destination with the rest.
constexpr const char* kStagingTree = "tree";
// Longer names could not be created relative to a folder (the whole relative path must fit).
constexpr std::size_t kMaxNameBytes = 4000;
// Counts the calling thread too, so there are at most three helpers.
constexpr unsigned kMaxThreads = 4;

using Result = ZipUnpacker::Result;

// A static inside a function is built on first use, so the hook can be set at any time, even while
// other static objects are still being built.
std::function<void(int)>& stagedFileHook()
{
    static std::function<void(int)> hook;
    return hook;
}

// Everything later appends to the result or splits it at its last slash. "/data/game/" becomes
// "/data/game", so the staging folder is "/data/game.unpack-..." beside it and not a folder inside
// it. A path of slashes alone comes out as "/".
std::string withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// Makes the folder (0700) and any missing parent. False when something other than a folder is in
// the way or the disk refuses.
bool makeFolderPath(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
        return true;
    }
    // Only a missing parent is worth a second try. For "/a/b/c" with just "/a" present, the first
    // mkdir gives ENOENT, the recursion makes "/a/b", and the mkdir of "/a/b/c" is then repeated.
    if (errno != ENOENT) {
        return false;
    }
    std::size_t slash = path.rfind('/');
    // Nothing is left to cut off: the path is a single relative name or sits directly under the
    // root, so recursing could not help.
    if (slash == std::string::npos || slash == 0) {
        return false;
    }
    // EEXIST is accepted again because another process may have made the folder between the two
    // tries.
    return makeFolderPath(path.substr(0, slash)) && (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST);
}

// A file made anew under folder: no file may be there already and no link is followed on the way
// (the kernel resolves the path beneath the folder only, where it can).
int createBeneath(int folder, const std::string& relative)
{
    // Shared by all staging threads and kept for the life of the process, so the missing call is
    // not tried again for each file. Relaxed order is enough: a thread that sees the old value
    // merely tries once more.
    static std::atomic<bool> resolveUnsupported = false;
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
    if (!resolveUnsupported.load(std::memory_order_relaxed)) {
        // The braces zero the whole structure, which openat2 needs: it rejects values it does not
        // know.
        open_how how{};
        how.flags = static_cast<std::uint64_t>(flags);
        how.mode = 0600;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        long file = ::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof(how));
        // Only the errors that can mean "call not available" lead to the fallback. Others, such as
        // EEXIST or ELOOP, are the kernel's answer about this path and go back to the caller with
        // errno set, so a refused path is not retried with the plain call.
        if (file >= 0 || (errno != ENOSYS && errno != EPERM && errno != EINVAL)) {
            return static_cast<int>(file);
        }
        // An older kernel or a sandbox without the call: every folder on the way was made by this
        // unpack in its own private staging folder, so the plain call is safe there too.
        resolveUnsupported = true;
    }
    return ::openat(folder, relative.c_str(), flags, 0600);
}

// write() may take only part of the data, so the loop goes on from where it stopped: 8192 bytes of
// which 5000 are taken leave 3192 for the next call. A size of zero succeeds without a call.
bool writeAll(int file, const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        ssize_t count = ::write(file, data, size);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A count of zero is a failure too, since repeating a write that makes no progress could
        // loop forever.
        if (count <= 0) {
            return false;
        }
        data += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

// The archive's entries as a tree of folders and files, built from the checked names alone.
struct Plan {
    // Folders and files refer to each other by index into the two vectors below. Pointers or
    // references would dangle, because the vectors grow while the plan is built.
    struct Folder {
        std::string name;     // its own name; empty for the root
        std::string relative; // from the root, without a trailing "/"; empty for the root
        std::vector<int> folders;
        std::vector<int> files;
        // Set by checkPlaces() and read by moveIntoPlace(), which depends on it to choose between
        // moving a folder whole and going down into it.
        bool inDestination = false; // the destination has this folder already
    };
    struct File {
        // Index into the directory's entries, which differs from the file's own place in the plan
        // as soon as a folder, link or repeated name comes before it.
        int entry = 0;
        std::string name;
        std::string relative;
    };

    // Folder 0 is the root and exists from the start. It has no key in folderIndex; folderFor()
    // answers for it directly.
    std::vector<Folder> folders = {Folder{}};
    std::vector<File> files;
    // Keyed by relative path without a trailing slash. A path is in at most one of the two maps,
    // which is what keeps a file and a folder from claiming the same place.
    std::unordered_map<std::string, int> folderIndex;
    std::unordered_map<std::string, int> fileIndex;
};

// One use of this object is one unpack: run() is called once, and the destructor cleans up
// whatever stage it reached.
class Unpack {
public:
    Unpack(const std::string& zipPath, const std::string& destination, const ZipUnpacker::Limits& limits,
           const std::atomic<bool>* stop, ZipUnpacker::Totals* totals)
        : _zipPath(zipPath), _destination(withoutTrailingSlash(destination)), _limits(limits), _stop(stop),
          _totals(totals)
    {
    }
    ~Unpack();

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
    // Without a flag the unpack cannot be stopped. Relaxed order will do, since the flag carries
    // no other data with it.
    bool stopped() const { return _stop != nullptr && _stop->load(std::memory_order_relaxed); }

    Result checkEntries();
    Result addToPlan(int index, const ZipUnpacker::EntryPath& path);
    int folderFor(const std::string& relative, std::size_t end);
    Result makeStaging();
    Result stageFiles();
    void stageFrom(std::atomic<std::size_t>& next);
    Result stageFile(ZipEntryInflater& inflater, const Plan::File& file);
    void recordFailure(Result result, const std::string& why);
    Result checkPlaces(int destinationFolder, int folder);
    Result moveIntoPlace(int stagedFolder, int destinationFolder, int folder);

    std::string _zipPath;
    std::string _destination;
    ZipUnpacker::Limits _limits;
    const std::atomic<bool>* _stop;
    ZipUnpacker::Totals* _totals;
    int _archive = -1;
    ZipDirectory _directory;
    // This archive's own share, kept apart from the caller's totals until the unpack has
    // succeeded.
    ZipUnpacker::Totals _counted;
    Plan _plan;
    std::string _staging;
    int _tree = -1;

    // Shared by the staging threads.
    std::atomic<bool> _failed = false;
    // Counts finished files over all threads, for the hook only; the outcome does not depend on
    // it.
    std::atomic<int> _staged = 0;
    std::mutex _failureMutex;
    // Written under the mutex while threads run. stageFiles() reads it without the lock, which is
    // sound only because the helpers have been joined by then.
    Result _failure = Result::Unpacked;
};

Unpack::~Unpack()
{
    if (_tree >= 0) {
        ::close(_tree);
    }
    if (_archive >= 0) {
        ::close(_archive);
    }
    // Empty until mkdtemp has succeeded, so nothing is deleted for an unpack that never got that
    // far. After a success this removes the mark and the folders whose contents were moved out one
    // by one. The error_code form keeps a failed deletion from throwing out of the destructor.
    if (!_staging.empty()) {
        std::error_code error;
        std::filesystem::remove_all(_staging, error);
    }
}

Result Unpack::run()
{
    _archive = ::open(_zipPath.c_str(), O_RDONLY | O_CLOEXEC);
    std::string why;
    if (_archive < 0 || !_directory.read(_archive, &why)) {
        Log::writef(LogLevel::Error, kTag, "cannot open \"%s\": %s", _zipPath.c_str(),
                    _archive < 0 ? std::strerror(errno) : why.c_str());
        return Result::CannotOpen;
    }
    Result outcome = checkEntries();
    if (outcome == Result::Unpacked) {
        outcome = makeStaging();
    }
    if (outcome == Result::Unpacked) {
        outcome = stageFiles();
    }
    if (outcome != Result::Unpacked) {
        return outcome;
    }
    // O_DIRECTORY and O_NOFOLLOW make this fail when the destination is itself a file or a
    // symbolic link. Everything below is then reached relative to this descriptor, not by path.
    int destination = ::open(_destination.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (destination < 0) {
        return fail("the destination folder cannot be opened");
    }
    // The whole tree is checked before the first rename, so a clash found here leaves the
    // destination's contents as they were. From this point the stop flag is no longer looked at.
    outcome = checkPlaces(destination, 0);
    if (outcome == Result::Unpacked) {
        outcome = moveIntoPlace(_tree, destination, 0);
    }
    ::close(destination);
    // The caller can pass the same totals to several unpacks and so hold them to one common limit;
    // an archive that did not go in uses up none of it.
    if (outcome == Result::Unpacked && _totals != nullptr) {
        _totals->entries += _counted.entries;
        _totals->bytes += _counted.bytes;
    }
    return outcome;
}

Result Unpack::checkEntries()
{
    const std::vector<ZipDirectory::Entry>& entries = _directory.entries();
    if (entries.empty()) {
        return refuse("no entries");
    }
    const ZipUnpacker::Totals before = _totals != nullptr ? *_totals : ZipUnpacker::Totals{};
    // A negative count is taken as zero, because converting it to an unsigned type would give a
    // huge number.
    const std::uint64_t count = entries.size() + static_cast<std::uint64_t>(std::max(before.entries, 0));
    if (count > static_cast<std::uint64_t>(std::max(_limits.maxEntries, 0))) {
        return refuse(std::to_string(count) + " entries in this update, more than " +
                      std::to_string(_limits.maxEntries));
    }
    // Fits an int, since the count has just been held to maxEntries. Folders, skipped links and
    // repeated names are all included.
    _counted.entries = static_cast<int>(entries.size());
    std::uint64_t total = before.bytes;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ZipDirectory::Entry& entry = entries[i];
        const std::string number = "entry " + std::to_string(i);
        // Comes before the name check, so a link is left out whatever its name is and does not get
        // the archive refused. Its size counts toward no limit either.
        if (entry.isSymlink()) {
            Log::writef(LogLevel::Warning, kTag, "\"%s\": symbolic link \"%s\" skipped", _zipPath.c_str(),
                        entry.name.c_str());
            continue;
        }
        std::string why;
        std::optional<ZipUnpacker::EntryPath> path = ZipUnpacker::checkEntryName(entry.name, &why);
        if (!path) {
            return refuse(number + ": " + why);
        }
        if (entry.isEncrypted()) {
            return refuse(number + " is encrypted");
        }
        if (entry.method != 0 && entry.method != 8) {
            return refuse(number + " uses compression method " + std::to_string(entry.method));
        }
        // Compares with what is left instead of adding first, so a huge declared size cannot wrap
        // around. With a limit of 100 and 70 used, 30 more pass and 31 do not. The min() makes the
        // remainder 0 when earlier unpacks already went past the limit, where a plain subtraction
        // would wrap.
        if (entry.size > _limits.maxTotalBytes - std::min(total, _limits.maxTotalBytes)) {
            return refuse("more than " + std::to_string(_limits.maxTotalBytes) + " bytes in this update");
        }
        total += entry.size;
        _counted.bytes += entry.size;
        // Only the part above the allowance is measured, so small, highly compressible files pass.
        // With an allowance of 1000 and a ratio of 100, an entry compressed to 10 bytes may
        // declare 1999 (999 / 10 gives 99) but not 2000 (1000 / 10 gives 100). The max() avoids
        // dividing by zero when the compressed size is declared as 0.
        if (entry.size > _limits.ratioAllowanceBytes &&
            (entry.size - _limits.ratioAllowanceBytes) / std::max<std::uint64_t>(entry.compressedSize, 1) >=
                _limits.maxRatio) {
            return refuse(number + " is compressed more than " + std::to_string(_limits.maxRatio) + " to 1");
        }
        Result planned = addToPlan(static_cast<int>(i), *path);
        if (planned != Result::Unpacked) {
            return planned;
        }
    }
    return Result::Unpacked;
}

// The folder of the plan at relative.substr(0, end), made with its parents when missing; -1 when
// a file of the archive has that path.
int Unpack::folderFor(const std::string& relative, std::size_t end)
{
    if (end == 0) {
        return 0;
    }
    std::string key = relative.substr(0, end);
    auto found = _plan.folderIndex.find(key);
    if (found != _plan.folderIndex.end()) {
        return found->second;
    }
    // Reached for each missing parent as well, so with a file "a" in the plan, "a/b/c" fails at
    // "a" before any folder has been added.
    if (_plan.fileIndex.count(key) != 0) {
        return -1;
    }
    std::size_t slash = key.rfind('/');
    // The parent is made first and so gets the lower index, the order makeStaging() needs. For
    // "a/b/c" with end 3 the key is "a/b" and the parent is looked up with end 1, as "a".
    int parent = folderFor(relative, slash == std::string::npos ? 0 : slash);
    if (parent < 0) {
        return -1;
    }
    Plan::Folder folder;
    folder.name = slash == std::string::npos ? key : key.substr(slash + 1);
    folder.relative = key;
    int index = static_cast<int>(_plan.folders.size());
    _plan.folders.push_back(std::move(folder));
    // The parent is looked up by index only after the push_back, which may have moved the whole
    // vector.
    _plan.folders[static_cast<std::size_t>(parent)].folders.push_back(index);
    _plan.folderIndex.emplace(std::move(key), index);
    return index;
}

Result Unpack::addToPlan(int index, const ZipUnpacker::EntryPath& path)
{
    const std::string& relative = path.relative;
    if (path.isFolder) {
        // A folder's path keeps its trailing slash, which is cut off here to match the map's keys:
        // "a/b/" is looked up as "a/b". An empty path is the root, where there is nothing to cut.
        if (folderFor(relative, relative.empty() ? 0 : relative.size() - 1) < 0) {
            return fail("no folder for entry " + std::to_string(index) + " (a file stands in the way)");
        }
        return Result::Unpacked;
    }
    // The other half of the check in folderFor(): that one catches a folder arriving where a file
    // is, this one a file arriving where a folder is. Together they make the outcome the same in
    // either order.
    if (_plan.folderIndex.count(relative) != 0) {
        return fail("entry " + std::to_string(index) + " would be a file where a folder is needed");
    }
    auto same = _plan.fileIndex.find(relative);
    // Only the entry number changes, so the path is staged once. Two plan entries for it would
    // make the second creation fail on O_EXCL. The earlier entry's data is never read, though its
    // declared size stays counted.
    if (same != _plan.fileIndex.end()) {
        // A later entry of the same name replaces the earlier one, as it would written in order.
        _plan.files[static_cast<std::size_t>(same->second)].entry = index;
        return Result::Unpacked;
    }
    std::size_t slash = relative.rfind('/');
    int folder = folderFor(relative, slash == std::string::npos ? 0 : slash);
    if (folder < 0) {
        return fail("no folder for entry " + std::to_string(index) + " (a file stands in the way)");
    }
    Plan::File file;
    file.entry = index;
    file.name = slash == std::string::npos ? relative : relative.substr(slash + 1);
    file.relative = relative;
    int fileNumber = static_cast<int>(_plan.files.size());
    _plan.files.push_back(std::move(file));
    _plan.folders[static_cast<std::size_t>(folder)].files.push_back(fileNumber);
    _plan.fileIndex.emplace(relative, fileNumber);
    return Result::Unpacked;
}

Result Unpack::makeStaging()
{
    if (!makeFolderPath(_destination)) {
        return fail("the destination folder cannot be made");
    }
    // Done before mkdtemp, so this unpack's own staging folder is not yet there to be matched and
    // removed.
    ZipUnpacker::removeStaleStaging(_destination);
    // Beside the destination the staging folder is normally on the same filesystem, which the
    // final renames need: rename cannot move anything from one filesystem to another.
    std::string pattern = _destination + kStagingInfix + std::string(kStagingRandomLength, 'X');
    if (::mkdtemp(pattern.data()) == nullptr) {
        return fail("no staging folder: " + std::string(std::strerror(errno)));
    }
    // mkdtemp has written the random characters into pattern. Recording the path at once lets the
    // destructor remove the folder if a later step fails.
    _staging = pattern;
    int root = ::open(_staging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (root < 0) {
        return fail("the staging folder cannot be opened");
    }
    int mark = ::openat(root, kStagingMark, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool made = mark >= 0 && ::close(mark) == 0 && ::mkdirat(root, kStagingTree, 0700) == 0;
    _tree = made ? ::openat(root, kStagingTree, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
    ::close(root);
    if (_tree < 0) {
        return fail("the staging folder cannot be prepared: " + std::string(std::strerror(errno)));
    }
    // Parents come before their children in the plan, so each folder is made once, in one call.
    for (std::size_t i = 1; i < _plan.folders.size(); ++i) {
        if (::mkdirat(_tree, _plan.folders[i].relative.c_str(), 0700) != 0) {
            return fail("folder \"" + _plan.folders[i].relative + "\" cannot be made: " + std::strerror(errno));
        }
    }
    return Result::Unpacked;
}

void Unpack::recordFailure(Result result, const std::string& why)
{
    std::lock_guard<std::mutex> lock(_failureMutex);
    // The first failure wins and is the only one logged, however many threads run into trouble
    // after it. A stop is recorded without a log line.
    if (_failure == Result::Unpacked) {
        _failure = result == Result::Refused ? refuse(why) : result == Result::Stopped ? result : fail(why);
    }
    // Tells the other threads to take no further file; a file already being inflated is finished
    // first unless the stop flag is up.
    _failed = true;
}

Result Unpack::stageFile(ZipEntryInflater& inflater, const Plan::File& file)
{
    const std::string number = "entry " + std::to_string(file.entry);
    int target = createBeneath(_tree, file.relative);
    if (target < 0) {
        recordFailure(Result::Failed, number + " cannot be created: " + std::strerror(errno));
        return Result::Failed;
    }
    const ZipDirectory::Entry& entry = _directory.entries()[static_cast<std::size_t>(file.entry)];
    ZipEntryInflater::Outcome outcome = inflater.inflate(
        _archive, _directory.directoryOffset(), entry,
        [target](const unsigned char* data, std::size_t size) { return writeAll(target, data, size); }, _stop);
    // Closed before the outcome is looked at, so the descriptor is released on every path. The
    // result matters, as some filesystems report a failed write only on close. A partly written
    // file is left for the destructor to remove with the staging folder.
    bool closed = ::close(target) == 0;
    using Outcome = ZipEntryInflater::Outcome;
    switch (outcome) {
    case Outcome::Intact:
        if (closed) {
            return Result::Unpacked;
        }
        recordFailure(Result::Failed, number + " cannot be written");
        return Result::Failed;
    // The limits were checked against declared sizes, so an entry holding more than it declared
    // was never accounted for. That makes it a refusal and not mere damage.
    case Outcome::Longer:
        recordFailure(Result::Refused, number + " holds more than it declared");
        return Result::Refused;
    case Outcome::Stopped:
        recordFailure(Result::Stopped, "");
        return Result::Stopped;
    case Outcome::NotTaken:
        recordFailure(Result::Failed, number + " cannot be written");
        return Result::Failed;
    case Outcome::Damaged:
    case Outcome::Unsupported:
        break;
    }
    recordFailure(Result::Failed, number + " is damaged: " + inflater.error());
    return Result::Failed;
}

void Unpack::stageFrom(std::atomic<std::size_t>& next)
{
    // One per thread, as it reuses its buffers from file to file.
    ZipEntryInflater inflater;
    const std::function<void(int)>& hook = stagedFileHook();
    for (;;) {
        if (_failed.load(std::memory_order_relaxed)) {
            return;
        }
        if (stopped()) {
            recordFailure(Result::Stopped, "");
            return;
        }
        // Gives each index to exactly one thread. Every thread may take one number past the end,
        // which the next test turns into its exit. The plan is not changed while threads run, so
        // reading it needs no lock.
        std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
        if (index >= _plan.files.size()) {
            return;
        }
        if (stageFile(inflater, _plan.files[index]) != Result::Unpacked) {
            return;
        }
        int staged = _staged.fetch_add(1, std::memory_order_relaxed) + 1;
        // Called on whichever thread finished the file, possibly on several at once, so the hook
        // must cope with that. Each call gets a different count, but the calls may arrive out of
        // order.
        if (hook) {
            hook(staged);
        }
    }
}

Result Unpack::stageFiles()
{
    if (stopped()) {
        return Result::Stopped;
    }
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may return 0 when the number is unknown; the clamp turns that into 1.
    // With 8 cores and 2 files, 4 is cut to 2 on the next line: one helper and the calling thread.
    unsigned wanted = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    wanted = static_cast<unsigned>(std::min<std::size_t>(wanted, std::max<std::size_t>(_plan.files.size(), 1)));
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < wanted; ++i) {
        try {
            helpers.emplace_back([this, &next] { stageFrom(next); });
        } catch (const std::system_error&) {
            // Fewer threads only make it slower.
            break;
        }
    }
    // The calling thread works too, so the files get staged even if no helper could be started.
    stageFrom(next);
    // Must happen before returning: the helpers use the local counter by reference, and destroying
    // a thread that was not joined ends the program.
    for (std::thread& helper : helpers) {
        helper.join();
    }
    return _failure;
}

// Every staged path must find its place: folders of the destination along the way real folders
// (not links, not files), a folder not landing on a file and a file not on a folder. Only what
// the destination already has needs looking at: a folder it lacks is free below.
Result Unpack::checkPlaces(int destinationFolder, int folder)
{
    Plan::Folder& node = _plan.folders[static_cast<std::size_t>(folder)];
    for (int child : node.folders) {
        Plan::Folder& sub = _plan.folders[static_cast<std::size_t>(child)];
        struct stat info;
        // AT_SYMLINK_NOFOLLOW describes a link itself, so a link to a folder fails the S_ISDIR
        // test below and is refused.
        if (::fstatat(destinationFolder, sub.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) {
                // inDestination stays false and nothing under this folder is looked at, because
                // moveIntoPlace() will move it whole.
                continue;
            }
            return fail("\"" + sub.relative + "\" cannot be looked at: " + std::strerror(errno));
        }
        if (!S_ISDIR(info.st_mode)) {
            return refuse("\"" + sub.relative + "\" would go through something that is not a folder");
        }
        int opened = ::openat(destinationFolder, sub.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (opened < 0) {
            return fail("folder \"" + sub.relative + "\" cannot be opened");
        }
        sub.inDestination = true;
        Result below = checkPlaces(opened, child);
        ::close(opened);
        if (below != Result::Unpacked) {
            return below;
        }
    }
    for (int child : node.files) {
        const Plan::File& file = _plan.files[static_cast<std::size_t>(child)];
        struct stat info;
        // Only a folder stands in the way of a file. An existing file or link is replaced by the
        // rename, and a link is replaced itself, not the file it points to.
        if (::fstatat(destinationFolder, file.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode)) {
            return refuse("\"" + file.relative + "\" would replace a folder");
        }
    }
    return Result::Unpacked;
}

Result Unpack::moveIntoPlace(int stagedFolder, int destinationFolder, int folder)
{
    const Plan::Folder& node = _plan.folders[static_cast<std::size_t>(folder)];
    for (int child : node.folders) {
        const Plan::Folder& sub = _plan.folders[static_cast<std::size_t>(child)];
        if (!sub.inDestination) {
            // One rename carries the folder with everything staged in it, so its children need no
            // visit. If the destination has "a" but not "a/b", the walk goes down into "a" and
            // moves "b" here in one step. Moved folders keep the 0700 mode and files the 0600 mode
            // they were staged with.
            if (::renameat(stagedFolder, sub.name.c_str(), destinationFolder, sub.name.c_str()) != 0) {
                return fail("folder \"" + sub.relative + "\" cannot be moved into place: " + std::strerror(errno));
            }
            continue;
        }
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int from = ::openat(stagedFolder, sub.name.c_str(), flags);
        // Tried only when the staged side opened, so a single test of the second descriptor covers
        // both. Each is closed below only if it was opened.
        int to = from >= 0 ? ::openat(destinationFolder, sub.name.c_str(), flags) : -1;
        Result below =
            to >= 0 ? moveIntoPlace(from, to, child) : fail("folder \"" + sub.relative + "\" cannot be opened");
        if (from >= 0) {
            ::close(from);
        }
        if (to >= 0) {
            ::close(to);
        }
        if (below != Result::Unpacked) {
            return below;
        }
    }
    for (int child : node.files) {
        const Plan::File& file = _plan.files[static_cast<std::size_t>(child)];
        // Replaces an existing file in one step, so a reader of that name sees either the old file
        // or the new one. Items moved before a failure stay where they are.
        if (::renameat(stagedFolder, file.name.c_str(), destinationFolder, file.name.c_str()) != 0) {
            return fail("\"" + file.relative + "\" cannot be moved into place: " + std::strerror(errno));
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
    if (name.size() > kMaxNameBytes) {
        return refused("name longer than 4000 bytes");
    }
    if (name.find('\\') != std::string_view::npos) {
        return refused("backslash in the name");
    }
    // The path later goes to system calls as a C string, which ends at the first zero byte, so the
    // file made would have a shorter name than the one checked.
    if (name.find('\0') != std::string_view::npos) {
        return refused("zero byte in the name");
    }
    // One leading slash is dropped and a second one refused: "/a/b" gives "a/b", while "//a" is
    // turned away.
    if (name.front() == '/') {
        name.remove_prefix(1);
    }
    if (!name.empty() && name.front() == '/') {
        return refused("absolute name");
    }
    EntryPath path;
    // Decided before the loop uses up the name. A name that was just "/" is empty by now and
    // counts as the root folder.
    path.isFolder = name.empty() || name.back() == '/';
    while (!name.empty()) {
        std::size_t slash = name.find('/');
        std::string_view element = name.substr(0, slash);
        // The last element has no slash after it. Adding 1 to npos would wrap to 0, remove nothing
        // and keep the loop from ending.
        name.remove_prefix(slash == std::string_view::npos ? name.size() : slash + 1);
        // Empty and "." elements vanish, so "a//b/./c" and "a/b/c" give the same path and meet as
        // one key in the plan.
        if (element.empty() || element == ".") {
            continue;
        }
        // Refused wherever it stands, even in "a/../b", which would not lead outside.
        if (element == "..") {
            return refused("\"..\" in the name");
        }
        if (element.size() > NAME_MAX) {
            return refused("a name element longer than 255 bytes");
        }
        path.relative += std::string(element) + "/";
    }
    // Nothing but slashes and dots was named. "./" stands for the root folder and is accepted with
    // an empty path, while "." alone has no file to name.
    if (path.relative.empty()) {
        if (!path.isFolder) {
            return refused("no file name");
        }
        return path;
    }
    // The loop ends each element with a slash. Folders keep the last one, which addToPlan() counts
    // on, and files lose it.
    if (!path.isFolder) {
        path.relative.pop_back();
    }
    return path;
}

ZipUnpacker::Result ZipUnpacker::unpack(const std::string& zipPath, const std::string& destination,
                                        const Limits& limits, const std::atomic<bool>* stop, Totals* totals)
{
    if (destination.empty()) {
        Log::error(kTag, "unpack: no destination");
        return Result::Failed;
    }
    // The staging folder is removed when this object goes out of scope, after run() has settled
    // the result.
    Unpack unpack(zipPath, destination, limits, stop, totals);
    return unpack.run();
}

int ZipUnpacker::removeStaleStaging(const std::string& destination)
{
    const std::string target = withoutTrailingSlash(destination);
    std::size_t slash = target.rfind('/');
    // Needs a parent folder to list and a last name to match, so a destination without a slash, or
    // "/" itself, gives 0 and nothing is searched.
    if (target.empty() || slash == std::string::npos || slash + 1 == target.size()) {
        return 0;
    }
    const std::string parent = slash == 0 ? "/" : target.substr(0, slash);
    const std::string prefix = target.substr(slash + 1) + kStagingInfix;
    int folder = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // From here the listing owns the descriptor and closedir() closes it. Only when fdopendir()
    // fails must it be closed by hand.
    DIR* listing = folder >= 0 ? ::fdopendir(folder) : nullptr;
    if (listing == nullptr) {
        if (folder >= 0) {
            ::close(folder);
        }
        return 0;
    }
    std::vector<std::string> stale;
    while (dirent* item = ::readdir(listing)) {
        std::string name = item->d_name;
        // For "/data/game" the prefix is "game.unpack-", and a name must be exactly six characters
        // longer. "game.unpack-old" is three longer and is passed over.
        if (name.size() != prefix.size() + kStagingRandomLength || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        struct stat info;
        // The name alone is not enough to delete something: it must also be a real folder, not a
        // link to one, belong to this process's user and hold the unpacker's mark as a regular
        // file.
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::geteuid()) {
            continue;
        }
        std::string mark = name + "/" + kStagingMark;
        if (::fstatat(folder, mark.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
            // Only collected here and removed after closedir(), so the parent folder is not
            // changed while it is being read.
            stale.push_back(std::move(name));
        }
    }
    ::closedir(listing);
    int removed = 0;
    for (const std::string& name : stale) {
        std::error_code error;
        // remove_all removes links themselves, never what they point to.
        std::filesystem::remove_all(parent + "/" + name, error);
        // A folder that cannot be removed is reported and left out of the count, and the rest are
        // still tried.
        if (error) {
            Log::writef(LogLevel::Warning, kTag, "a staging folder left by an interrupted unpack, \"%s\", stays: %s",
                        name.c_str(), error.message().c_str());
            continue;
        }
        Log::writef(LogLevel::Info, kTag, "removed the staging folder \"%s\" of an interrupted unpack", name.c_str());
        ++removed;
    }
    return removed;
}

void ZipUnpacker::setStagedFileHook(std::function<void(int staged)> hook)
{
    // Replaces the hook without a lock while staging threads hold a reference to it, so it must be
    // set only when no unpack is running. An empty function turns it off.
    stagedFileHook() = std::move(hook);
}

} // namespace engine
