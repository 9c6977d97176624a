/*
 * Finds, reads and replaces files, and makes replaced files durable at once or later on a
 * background thread. Lookups turn a name into a path through the search folders, while writes,
 * removals and renames take the path as given. A write goes to a temporary file that is renamed
 * over the target; a deferred one then puts its flush on a list that one flusher thread empties in
 * batches. One mutex guards the path settings and another the flush state, and no code holds both
 * at once. The fault hooks sit between the temporary file and the rename.
 */
#include "engine/platform/FileUtils.h"

#include "engine/platform/Log.h"
#include "engine/platform/OnDemandThread.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTag = "FileUtils";
// How long the flusher lets the rest of a batch of writes (the files of one save) come before it
// flushes them: one pass then flushes each folder once, and does not hold the folder while the
// writer is still renaming files into it.
constexpr std::chrono::milliseconds kSettle{2};
// The replaced files one path may keep open for the flusher to release; past it the writer
// releases them itself, which bounds the descriptors held while the disk lags behind.
constexpr std::size_t kMaxReleasedPerFile = 8;

// An empty path stays empty: with a slash added it would name the root folder instead of nothing.
std::string withTrailingSlash(std::string path)
{
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

// Made absolute, so what it names does not move when the working directory does.
std::string absoluteFolder(std::string path)
{
    // If the working directory cannot be read, fs::absolute() gives an empty path, and the folder
    // then counts as not set.
    if (!path.empty() && path[0] != '/') {
        std::error_code ec;
        path = fs::absolute(path, ec).string();
    }
    return withTrailingSlash(std::move(path));
}

// stat() follows links, so a link counts as what it points to. A pipe, socket or device is neither
// kind and gives false.
bool statKind(const std::string& path, bool wantDirectory)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return false;
    }
    return wantDirectory ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

// True when `inner` lies below `outer` (both canonical), not when they are the same folder.
bool isStrictlyInside(const fs::path& inner, const fs::path& outer)
{
    // Whole path elements are compared, not characters. With outer /data/app, the inner
    // /data/app/saves has one element left over and passes, /data/app has none left and fails, and
    // /data/application already differs at its second name.
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) {
            // A trailing separator shows up as an empty last element.
            continue;
        }
        if (i == inner.end() || *i != *o) {
            return false;
        }
    }
    for (; i != inner.end(); ++i) {
        if (!i->empty()) {
            return true;
        }
    }
    return false;
}

bool writeAll(int fd, const unsigned char* bytes, std::size_t size)
{
    // write() may take only part of the bytes: if 4 of 10 are taken, the next turn offers the
    // other 6. With size 0 nothing is called and the result is true, so an empty file can be
    // written even from a null pointer.
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a finished rename durable. A failure here loses nothing already visible, so it is not
// reported as a failed write.
void syncFolder(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    ::fsync(fd);
    ::close(fd);
}

// The owed flush of the bytes of a file written and renamed without it, whatever version is in
// place now (a newer one holds the newer bytes; a removed file owes nothing). The file is already
// whole and in place, so a failure costs only its safety against a power loss: it is logged, not
// reported as a failed write.
void flushFile(const std::string& path)
{
    // A read-only descriptor is enough, since fsync() works on the file and not on what was
    // written through this descriptor. O_NOFOLLOW refuses a link put in the file's place, and
    // O_NONBLOCK keeps the open from hanging if a pipe now has the name.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT) {
            Log::writef(LogLevel::Warning, kTag, "flushing %s: %s; it may not survive a power loss", path.c_str(),
                        std::strerror(errno));
        }
        return;
    }
    if (::fsync(fd) != 0) {
        Log::writef(LogLevel::Warning, kTag, "flushing %s: %s; it may not survive a power loss", path.c_str(),
                    std::strerror(errno));
    }
    ::close(fd);
}

void closeAll(const std::vector<int>& fds)
{
    for (int fd : fds) {
        ::close(fd);
    }
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    // Never destroyed, so a worker thread still reading at exit finds it alive.
    static FileUtils* instance = new FileUtils();
    return instance;
}

// Waits before taking _mutex, so flushes owed by an earlier test are done before the settings
// change. Both fault hooks are disarmed too, which lets writes through again after a stop.
void FileUtils::resetForTests()
{
    waitForDeferredSyncs();
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath.clear();
    _searchPaths.clear();
    _defaultResourceRoot.clear();
    _resolutionsOrder = {""};
    _writeFaultCountdown = 0;
    _stopCountdown = 0;
    _stopped = false;
}

std::string FileUtils::getWritablePath() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _writablePath;
}

// The path is completed before the lock is taken, so no file system call runs under _mutex.
void FileUtils::setWritablePath(std::string path)
{
    // Made absolute, so files under it are never looked up through the search paths.
    std::string folder = absoluteFolder(std::move(path));
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath = std::move(folder);
}

void FileUtils::setDefaultResourceRootPath(std::string path)
{
    std::string folder = absoluteFolder(std::move(path));
    std::lock_guard<std::mutex> lock(_mutex);
    _defaultResourceRoot = std::move(folder);
}

std::string FileUtils::getDefaultResourceRootPath() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _defaultResourceRoot;
}

// Entries are not made absolute: a relative one follows the working directory at each lookup. The
// slash matters because resolve() simply joins the strings.
void FileUtils::setSearchPaths(std::vector<std::string> paths)
{
    for (auto& path : paths) {
        path = withTrailingSlash(std::move(path));
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths = std::move(paths);
}

// An entry added in front wins over the others for a name that both hold. Duplicates are kept;
// they only cost a further look.
void FileUtils::addSearchPath(const std::string& path, bool front)
{
    std::string entry = withTrailingSlash(path);
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths.insert(front ? _searchPaths.begin() : _searchPaths.end(), std::move(entry));
}

// Returns a copy made under the lock. The default resource root is not in it, as resolve() adds
// that folder by itself.
std::vector<std::string> FileUtils::getSearchPaths() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

// Order decides which variant wins within one search path. An empty list leaves resolve() nothing
// to try, so even the default resource root is then not searched for relative names.
void FileUtils::setSearchResolutionsOrder(std::vector<std::string> order)
{
    for (auto& entry : order) {
        entry = withTrailingSlash(std::move(entry));
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _resolutionsOrder = std::move(order);
}

std::vector<std::string> FileUtils::getSearchResolutionsOrder() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _resolutionsOrder;
}

bool FileUtils::isAbsolutePath(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

// Gives the first existing match, or an empty string. An absolute name is only checked, never
// searched for. For search paths a/ and b/ with the order hd/, sd/, the name x is tried as a/hd/x,
// a/sd/x, b/hd/x and b/sd/x, then below the default root.
std::string FileUtils::resolve(const std::string& name, Kind kind) const
{
    bool wantDirectory = kind == Kind::Directory;
    if (name.empty()) {
        return "";
    }
    if (isAbsolutePath(name)) {
        return statKind(name, wantDirectory) ? name : "";
    }
    // The lists are copied so the disk is probed without the lock, and a change made meanwhile
    // affects only later lookups.
    std::vector<std::string> searchPaths;
    std::vector<std::string> order;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        searchPaths = _searchPaths;
        order = _resolutionsOrder;
        if (!_defaultResourceRoot.empty()) {
            searchPaths.push_back(_defaultResourceRoot);
        }
    }
    for (const auto& searchPath : searchPaths) {
        for (const auto& resolution : order) {
            std::string candidate = searchPath + resolution + name;
            if (statKind(candidate, wantDirectory)) {
                return candidate;
            }
        }
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    return resolve(filename, Kind::File);
}

bool FileUtils::isFileExist(const std::string& path) const
{
    return !resolve(path, Kind::File).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const
{
    return !resolve(path, Kind::Directory).empty();
}

// Takes the path as given, not through the search paths. Parents made before a failure stay in
// place.
bool FileUtils::createDirectory(const std::string& path)
{
    if (path.empty()) {
        Log::warning(kTag, "createDirectory: empty path");
        return false;
    }
    // Each prefix ending before a "/" is a parent to create, then the whole path.
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        // The search for "/" starts at index 1, so "/a/b" gives "/a" and then "/a/b", never the
        // root alone. In the last turn end is npos and substr() returns the whole path. EEXIST is
        // accepted because parents usually exist already.
        std::string prefix = path.substr(0, end);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            Log::writef(LogLevel::Warning, kTag, "createDirectory %s: %s", prefix.c_str(), std::strerror(errno));
            return false;
        }
        if (end == std::string::npos) {
            break;
        }
    }
    // mkdir() also reports EEXIST when a plain file has the name, so the result must be checked to
    // be a folder.
    if (!statKind(path, true)) {
        Log::writef(LogLevel::Warning, kTag, "createDirectory %s: not a folder", path.c_str());
        return false;
    }
    return true;
}

// Deletes a folder with its contents, but only strictly below the writable path; the writable
// folder itself is refused. Flushes already owed are finished first, so the flusher is not working
// on files of the tree because of earlier writes.
bool FileUtils::removeDirectory(const std::string& path)
{
    waitForDeferredSyncs();
    std::string writable = getWritablePath();
    if (writable.empty() || path.empty()) {
        Log::writef(LogLevel::Warning, kTag, "removeDirectory refused for '%s': no writable path set or empty path",
                    path.c_str());
        return false;
    }
    std::error_code ec;
    fs::path root = fs::canonical(writable, ec);
    if (ec) {
        Log::writef(LogLevel::Warning, kTag, "removeDirectory: writable path %s: %s", writable.c_str(),
                    ec.message().c_str());
        return false;
    }
    // Dots are resolved in the text first: with the writable path /w, "/w/../etc" becomes "/etc"
    // and is refused below. A trailing slash leaves no file name, so "/w/a/" is cut back to "/w/a"
    // to get the name "a".
    fs::path target = fs::absolute(path, ec).lexically_normal();
    if (!target.has_filename()) {
        target = target.parent_path();
    }
    fs::path name = target.filename();
    // The parent is resolved through its links; the last element is not, so a link named by the
    // path is removed as a link.
    fs::path parent = fs::weakly_canonical(target.parent_path(), ec);
    if (ec || name.empty() || name == "." || name == ".." || !isStrictlyInside(parent / name, root)) {
        Log::writef(LogLevel::Warning, kTag, "removeDirectory refused for %s: not inside the writable path",
                    path.c_str());
        return false;
    }
    fs::path real = parent / name;
    fs::file_status status = fs::symlink_status(real, ec);
    // Tested before ec, because a missing entry can set ec as well. A folder that is already gone
    // counts as removed.
    if (status.type() == fs::file_type::not_found) {
        return true;
    }
    if (ec) {
        Log::writef(LogLevel::Warning, kTag, "removeDirectory %s: %s", path.c_str(), ec.message().c_str());
        return false;
    }
    if (status.type() != fs::file_type::directory && status.type() != fs::file_type::symlink) {
        Log::writef(LogLevel::Warning, kTag, "removeDirectory %s: not a folder", path.c_str());
        return false;
    }
    // remove_all() does not follow links: a link is deleted and the folder it points to keeps its
    // contents.
    fs::remove_all(real, ec);
    if (ec) {
        Log::writef(LogLevel::Warning, kTag, "removeDirectory %s: %s", path.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

// Removes a file or a link, never a folder, at the path as given. If a deferred write still owes
// this path a flush, the call blocks until the flusher is done with it.
bool FileUtils::removeFile(const std::string& path)
{
    if (refusedAfterStop("removeFile", path)) {
        return false;
    }
    {
        std::unique_lock<std::mutex> lock(_syncMutex);
        if (isSyncOwed(path)) {
            // Ends the flusher's settling pause early, so the caller does not sit through it. The
            // wait gives up _syncMutex, which the flusher needs to go on.
            _flushSoon = true;
            _syncChanged.notify_all();
            _syncChanged.wait(lock, [&] { return !isSyncOwed(path); });
        }
    }
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
        Log::writef(LogLevel::Warning, kTag, "removeFile %s: no such file", path.c_str());
        return false;
    }
    if (::unlink(path.c_str()) != 0) {
        Log::writef(LogLevel::Warning, kTag, "removeFile %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

// An existing file at the target is replaced in one step, as rename() does it. Neither path goes
// through the search paths.
bool FileUtils::renameFile(const std::string& from, const std::string& to)
{
    if (refusedAfterStop("renameFile", to)) {
        return false;
    }
    if (from.empty() || to.empty() || ::rename(from.c_str(), to.c_str()) != 0) {
        // With an empty path rename() was not called, so errno would describe some earlier error.
        Log::writef(LogLevel::Warning, kTag, "renameFile %s -> %s: %s", from.c_str(), to.c_str(),
                    from.empty() || to.empty() ? "empty path" : std::strerror(errno));
        return false;
    }
    return true;
}

// The whole file is held in memory. The source is looked up through the search paths, the target
// is used as given.
bool FileUtils::copyFile(const std::string& from, const std::string& to)
{
    Data data = getDataFromFile(from);
    if (data.isNull()) {
        return false;
    }
    return writeDataToFile(data, to);
}

Data FileUtils::getDataFromFile(const std::string& path) const
{
    std::string full = fullPathForFilename(path);
    if (full.empty()) {
        Log::writef(LogLevel::Debug, kTag, "no file found for '%s'", path.c_str());
        return Data();
    }
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Log::writef(LogLevel::Warning, kTag, "cannot open %s: %s", full.c_str(), std::strerror(errno));
        return Data();
    }
    struct stat st {};
    std::vector<unsigned char> bytes;
    // The size only spares the vector from growing step by step; a failed fstat() does no harm.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    }
    // Read to the end rather than trusting the size, which may change under a concurrent writer
    // of a non-atomic tool.
    unsigned char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Log::writef(LogLevel::Warning, kTag, "cannot read %s: %s", full.c_str(), std::strerror(errno));
            ::close(fd);
            // A failed read drops what was read so far, so a caller never takes part of a file for
            // the whole.
            return Data();
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return Data(std::move(bytes));
}

std::string FileUtils::getStringFromFile(const std::string& path) const
{
    return getDataFromFile(path).toString();
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& path, Sync sync)
{
    return writeBytes(data.bytes().data(), data.getSize(), path, sync);
}

bool FileUtils::writeStringToFile(std::string_view text, const std::string& path, Sync sync)
{
    return writeBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size(), path, sync);
}

namespace {

// Counts the hook's countdown down by one; true for the write it reaches.
bool countDown(std::atomic<int>& countdown)
{
    // A failed exchange reloads current, so writers on several threads each take their own count.
    // Starting at 3, the calls see 3, 2 and 1, and the third returns true; at 0 the hook is off.
    int current = countdown.load();
    while (current > 0) {
        if (countdown.compare_exchange_weak(current, current - 1)) {
            return current == 1;
        }
    }
    return false;
}

} // namespace

// Called once per write that got its bytes into the temporary file. Both countdowns move on the
// same write, and a reached stop stays in force.
bool FileUtils::takeWriteFault()
{
    if (countDown(_stopCountdown)) {
        _stopped = true;
    }
    return countDown(_writeFaultCountdown) || _stopped;
}

// Checked at the start of writes, removals and renames, so after a stop the files stay as they
// were at that moment.
bool FileUtils::refusedAfterStop(const char* operation, const std::string& path) const
{
    if (!_stopped) {
        return false;
    }
    Log::writef(LogLevel::Warning, kTag, "%s %s: writes stopped by the fault hook", operation, path.c_str());
    return true;
}

// Readers see either the old file or the whole new one, since the target changes only by the
// rename. On failure the temporary file is removed and the target is left alone.
bool FileUtils::writeBytes(const unsigned char* bytes, std::size_t size, const std::string& path, Sync sync)
{
    if (refusedAfterStop("write", path)) {
        return false;
    }
    std::size_t slash = path.rfind('/');
    // "save/a.dat" splits into "save" and "a.dat", "/a" into "/" and "a", and a bare "a" gets the
    // folder ".". A path ending in a slash has no name and is refused.
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) {
        Log::writef(LogLevel::Warning, kTag, "write refused: '%s' names no file", path.c_str());
        return false;
    }
    // The temporary file lies in the target's folder because rename() cannot cross file systems.
    // mkstemp() overwrites the six X in this string, so afterwards temp holds the real name.
    std::string temp = folder + "/." + name + ".tmp-XXXXXX";
    // mkstemp creates the file with mode 0600.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::writef(LogLevel::Warning, kTag, "cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const bool deferred = sync == Sync::Deferred;
    // For an immediate write the bytes must reach the disk before the rename; otherwise a power
    // loss could leave the new name on incomplete contents.
    bool written = writeAll(fd, bytes, size) && (deferred || ::fsync(fd) == 0);
    // Kept now, since close() and unlink() may change errno before it is logged.
    int savedErrno = errno;
    // close() stands first so that it also runs when the write failed; the other order would leak
    // the descriptor.
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(temp.c_str());
        Log::writef(LogLevel::Warning, kTag, "cannot write %s: %s", path.c_str(), std::strerror(savedErrno));
        return false;
    }
    if (takeWriteFault()) {
        ::unlink(temp.c_str());
        Log::writef(LogLevel::Warning, kTag, "cannot write %s: injected write fault", path.c_str());
        return false;
    }
    // Held open across the rename, the replaced file is freed (its blocks released, on some disks
    // discarded and waited for) when the flusher closes it, not inside the rename.
    int replaced = deferred ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK) : -1;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        if (replaced >= 0) {
            ::close(replaced);
        }
        ::unlink(temp.c_str());
        Log::writef(LogLevel::Warning, kTag, "cannot write %s: %s", path.c_str(), std::strerror(savedErrno));
        return false;
    }
    if (deferred) {
        deferSync(path, std::move(folder), replaced);
    } else {
        syncFolder(folder);
    }
    return true;
}

// Notes a flush for the path and takes ownership of the replaced descriptor. Repeated writes of
// one path share an entry, because a single flush of the newest file covers them.
void FileUtils::deferSync(const std::string& path, std::string folder, int replaced)
{
    std::vector<int> releaseNow;
    {
        std::lock_guard<std::mutex> lock(_syncMutex);
        auto owed = std::find_if(_owedSyncs.begin(), _owedSyncs.end(),
                                 [&](const PendingSync& pending) { return pending.path == path; });
        if (owed == _owedSyncs.end()) {
            _owedSyncs.push_back(PendingSync{path, std::move(folder), {}});
            owed = _owedSyncs.end() - 1;
        }
        // The first eight replaced files wait for the flusher; a ninth goes to releaseNow and is
        // closed below, after the lock is gone, as freeing a file can be slow.
        if (replaced >= 0) {
            (owed->released.size() < kMaxReleasedPerFile ? owed->released : releaseNow).push_back(replaced);
        }
        if (!_flusherRunning) {
            // Started under _syncMutex, so the new thread cannot enter its loop before
            // _flusherRunning is set. If no thread starts, the owed flushes are done here, in the
            // writer's own time.
            _flusherRunning = OnDemandThread::start(
                _flusher, [this] { runFlusher(); }, kTag, "flushing at once");
            if (!_flusherRunning) {
                std::vector<PendingSync> owedNow;
                owedNow.swap(_owedSyncs);
                flushAll(owedNow);
            }
        }
    }
    _syncChanged.notify_all();
    closeAll(releaseNow);
}

// The caller must hold _syncMutex. Both lists count, because a batch leaves _owedSyncs before its
// files are flushed. Paths are compared as text.
bool FileUtils::isSyncOwed(const std::string& path) const
{
    auto owed = [&](const PendingSync& pending) { return pending.path == path; };
    return std::any_of(_owedSyncs.begin(), _owedSyncs.end(), owed) ||
           std::find(_syncingPaths.begin(), _syncingPaths.end(), path) != _syncingPaths.end();
}

// Three files saved in one folder cost three file flushes but only one folder flush. The list of
// folders is searched linearly, which suits small batches.
void FileUtils::flushAll(const std::vector<PendingSync>& batch)
{
    // Every file first, then each folder once, then the replaced files are let go.
    std::vector<std::string> folders;
    for (const PendingSync& pending : batch) {
        flushFile(pending.path);
        if (std::find(folders.begin(), folders.end(), pending.folder) == folders.end()) {
            folders.push_back(pending.folder);
        }
    }
    for (const std::string& folder : folders) {
        syncFolder(folder);
    }
    for (const PendingSync& pending : batch) {
        closeAll(pending.released);
    }
}

// Body of the flusher thread. It holds _syncMutex except while waiting and while flushing, so
// writers can add entries during a slow flush; those go into the next batch.
void FileUtils::runFlusher()
{
    std::unique_lock<std::mutex> lock(_syncMutex);
    for (;;) {
        _syncChanged.wait(lock, [&] { return !_owedSyncs.empty() || _stopFlusher; });
        // A stop request ends the loop only once nothing is owed; with entries left, another pass
        // runs first.
        if (_owedSyncs.empty()) {
            break;
        }
        _syncChanged.wait_for(lock, kSettle, [&] { return _stopFlusher || _flushSoon; });
        _flushSoon = false;
        std::vector<PendingSync> batch;
        batch.swap(_owedSyncs);
        // The paths stay listed while the lock is released, so removeFile() still sees them as
        // owed.
        for (const PendingSync& pending : batch) {
            _syncingPaths.push_back(pending.path);
        }
        lock.unlock();
        flushAll(batch);
        lock.lock();
        _syncingPaths.clear();
        _syncChanged.notify_all();
    }
    _flusherRunning = false;
    _syncChanged.notify_all();
}

// Lets the flusher finish what is owed and ends its thread; the next deferred write starts a new
// one. It must not be called on the flusher thread, which would wait for itself.
void FileUtils::waitForDeferredSyncs()
{
    std::thread finished;
    {
        std::unique_lock<std::mutex> lock(_syncMutex);
        _stopFlusher = true;
        _syncChanged.notify_all();
        _syncChanged.wait(lock, [&] { return !_flusherRunning; });
        // Cleared again, or the next flusher would skip its settling pause and quit as soon as its
        // list was empty.
        _stopFlusher = false;
        finished = std::move(_flusher);
    }
    if (finished.joinable()) {
        finished.join();
    }
}

// Looks the name up like a read does, and gives -1 for a missing file, so that 0 always means an
// empty one.
long long FileUtils::getFileSize(const std::string& path) const
{
    std::string full = fullPathForFilename(path);
    struct stat st {};
    if (full.empty() || ::stat(full.c_str(), &st) != 0) {
        return -1;
    }
    return static_cast<long long>(st.st_size);
}

std::vector<std::string> FileUtils::listFiles(const std::string& dir) const
{
    std::vector<std::string> entries;
    std::string folder = resolve(dir, Kind::Directory);
    if (folder.empty()) {
        Log::writef(LogLevel::Warning, kTag, "listFiles: no folder '%s'", dir.c_str());
        return entries;
    }
    folder = withTrailingSlash(folder);
    std::error_code ec;
    // Errors go to ec instead of being thrown, and ec is tested first on each turn. An entry whose
    // kind cannot be read is listed as a file, without a slash.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = folder + it->path().filename().string();
        std::error_code kindError;
        entries.push_back(it->is_directory(kindError) ? entry + "/" : entry);
    }
    if (ec) {
        Log::writef(LogLevel::Warning, kTag, "listFiles %s: %s", folder.c_str(), ec.message().c_str());
        // A listing cut short by an error is dropped, so the caller gets no partial one.
        entries.clear();
        return entries;
    }
    // The system returns entries in no fixed order; sorting makes the result repeatable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// With n = 3 two writes pass, the third fails and later ones work again. Zero or less turns the
// hook off.
void FileUtils::setWriteFaultAfter(int n)
{
    _writeFaultCountdown = n > 0 ? n : 0;
}

// With n = 2 the first write passes, and the second and all later ones fail, as do removeFile()
// and renameFile(), until this is called again or resetForTests() runs.
void FileUtils::setWritesStopAfter(int n)
{
    // Cleared before the countdown is armed; the other way round could wipe out a stop that a
    // write on another thread had just reached.
    _stopped = false;
    _stopCountdown = n > 0 ? n : 0;
}

} // namespace engine
