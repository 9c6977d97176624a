#pragma once

#include "engine/base/Data.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// The app's file system: the writable path, the search paths through which resources are found
// by relative name, and whole-file reads and atomic writes.
//
// Names and paths. A path starting with "/" is absolute and used as is. The read side
// (fullPathForFilename, isFileExist, isDirectoryExist, getDataFromFile, getStringFromFile,
// getFileSize, listFiles and the source of copyFile) resolves any other name through the search
// paths. The changing side (createDirectory, removeDirectory, removeFile, renameFile, the writes
// and the target of copyFile) takes paths as given, normally absolute paths under the writable
// path; a relative one there is relative to the working directory.
//
// Resolution order of a relative name: for each search path in order, for each resolution
// directory in order, the candidate searchPath + resolutionDirectory + name; the first candidate
// that exists (as a file for files, as a folder for folders) wins. Search paths and non-empty
// resolution directories are kept with a trailing "/"; an empty entry adds nothing, so the empty
// search path means the working directory. With the search paths {"a/", "b/"} and the resolution
// order {"large/", ""}, "x.png" is tried as a/large/x.png, a/x.png, b/large/x.png, b/x.png.
// The default resource root (the app package's files on the phone) comes last, after every search
// path, with the same resolution order: with the root "pkg/", then pkg/large/x.png, pkg/x.png. It
// is kept apart from the search paths, so setting those never drops it.
//
// Threads: the configuration is guarded by a mutex and every read works on its own descriptor,
// so reads and writes may run on worker threads while the main thread changes search paths.
class FileUtils {
public:
    // How an atomic write is made to survive a power loss. Now: the temporary file is flushed to
    // disk before the rename and the folder after it, both before the write returns. Deferred: the
    // bytes are written and renamed into place before the write returns, so the file is whole and
    // every later read (also after the process is killed) finds the new content; only the two
    // flushes, which guard against a power loss alone, and the freeing of the file it replaced
    // run afterwards on the flusher thread, where waiting for the disk costs the caller's frame
    // nothing. The flusher takes the writes of a few milliseconds together and flushes each file
    // and folder once.
    enum class Sync { Now, Deferred };

    static FileUtils* getInstance();

    // Back to the first-run configuration: no writable path, no search paths, no default
    // resource root, the resolution order {""} and no write fault, once every deferred flush is
    // made. For tests, which each start from a fresh configuration.
    void resetForTests();

    // The folder everything the app writes lives under, ending with "/"; empty until set (the
    // host and the tests set it). A relative path is made absolute against the working directory
    // and a trailing "/" is added when missing.
    std::string getWritablePath() const;
    void setWritablePath(std::string path);

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;
    void setSearchResolutionsOrder(std::vector<std::string> order);
    std::vector<std::string> getSearchResolutionsOrder() const;

    // The folder of the packaged resources, searched after the search paths; empty (none) until
    // set. Kept absolute and ending with "/", as the writable path.
    void setDefaultResourceRootPath(std::string path);
    std::string getDefaultResourceRootPath() const;

    // The full path of an existing regular file, or "" when none is found (an empty name, a
    // missing absolute path, a relative name found on no search path).
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path);

    // Creates the folder and its missing parents with mode 0700 (existing ones keep theirs).
    // True when it exists afterwards; false with a log line when something else is in the way.
    bool createDirectory(const std::string& path);
    // Removes the folder and everything in it, never following symbolic links (a link inside
    // is removed as a link), once every deferred flush is made. Refuses, with a log line, any
    // path that is not strictly inside the writable path once ".." and symbolic links in it are
    // resolved, and anything while the writable path is unset. A folder that does not exist
    // counts as removed.
    bool removeDirectory(const std::string& path);
    // Removes a file (or symbolic link), once a deferred flush of a write of it is made; false
    // with a log line when it is missing or a folder.
    bool removeFile(const std::string& path);
    // Moves a file over another (rename(2): same file system); false with a log line on failure.
    bool renameFile(const std::string& from, const std::string& to);
    // Copies the bytes of `from` (resolved as a read) to `to`, written atomically as the writes
    // below. False when the source cannot be read or the target cannot be written.
    bool copyFile(const std::string& from, const std::string& to);

    // The whole file; null Data (with a log line) when it cannot be found or read, or is a folder.
    Data getDataFromFile(const std::string& path) const;
    // The whole file as text; "" when it cannot be read.
    std::string getStringFromFile(const std::string& path) const;

    // Atomic replacement: the bytes go to a temporary file in the target's folder (created 0600),
    // which is flushed to disk and renamed over the target, so the target is at every moment
    // either its old content or the complete new one. The folder must exist. False with a log
    // line when anything fails; the temporary file is then removed and the old file untouched.
    // With Sync::Deferred the flushes come later (see Sync); a failed one is logged.
    bool writeDataToFile(const Data& data, const std::string& path, Sync sync = Sync::Now);
    bool writeStringToFile(std::string_view text, const std::string& path, Sync sync = Sync::Now);
    // Returns when every deferred flush has been made and the flusher thread has ended. Shutdown
    // and the tests' teardown call it before the files or their folders go.
    void waitForDeferredSyncs();

    // Size in bytes of the file, or -1 when it is not found.
    long long getFileSize(const std::string& path) const;
    // Full paths of the entries of a folder, sorted, folders ending with "/"; empty (with a log
    // line) when it is not a readable folder.
    std::vector<std::string> listFiles(const std::string& dir) const;

    // Fault hook for tests: the nth atomic write from now (writeDataToFile, writeStringToFile and
    // copyFile count, 1 = the next one) fails after its temporary file is written and before the
    // rename, as a crash or a full disk would; the temporary file is removed and the target left
    // as it was. The hook then turns itself off. 0 turns it off.
    void setWriteFaultAfter(int n);
    // Fault hook for tests: as a process killed at the nth atomic write from now leaves its
    // folder. That write fails as above, and from then on every write, removeFile and renameFile
    // fails too (with a log line) and changes nothing, until the hook is turned off with 0 or by
    // resetForTests. Reads keep working, so a test can look at what the "killed" process left.
    void setWritesStopAfter(int n);

private:
    FileUtils() = default;

    enum class Kind { File, Directory };
    // A file renamed into place whose flushes the flusher still owes (one entry however often it
    // was written meanwhile), its folder, and the descriptors of the files its writes replaced,
    // closed once it is flushed.
    struct PendingSync {
        std::string path;
        std::string folder;
        std::vector<int> released;
    };

    std::string resolve(const std::string& name, Kind kind) const;
    bool writeBytes(const unsigned char* bytes, std::size_t size, const std::string& path, Sync sync);
    bool takeWriteFault();
    // True (with a log line naming the operation and path) while the stop hook has stopped writes.
    bool refusedAfterStop(const char* operation, const std::string& path) const;
    void deferSync(const std::string& path, std::string folder, int replaced);
    bool isSyncOwed(const std::string& path) const;
    static void flushAll(const std::vector<PendingSync>& batch);
    void runFlusher();

    mutable std::mutex _mutex;
    std::string _writablePath;
    std::vector<std::string> _searchPaths;
    std::string _defaultResourceRoot;
    std::vector<std::string> _resolutionsOrder{""};
    std::atomic<int> _writeFaultCountdown{0};
    std::atomic<int> _stopCountdown{0};
    std::atomic<bool> _stopped{false};

    // The flusher: started when a flush is first deferred, stopped (once nothing is owed) and
    // joined by waitForDeferredSyncs.
    mutable std::mutex _syncMutex;
    std::condition_variable _syncChanged;
    std::vector<PendingSync> _owedSyncs;
    std::vector<std::string> _syncingPaths;
    bool _flusherRunning = false;
    bool _stopFlusher = false;
    // Set by a removal waiting for a flush, which then need not wait out the settling time.
    bool _flushSoon = false;
    std::thread _flusher;
};

} // namespace engine
