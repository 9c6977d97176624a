#pragma once

#include "engine/base/Data.h"
#include "engine/platform/FileUtils.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The one writer of save files. Every write replaces its file atomically (the engine writes a
// temporary file beside it and renames it into place), so a reader finds either the old or the
// new file, never a mix. Writes handed to the worker run one at a time in the order they were
// posted, which keeps the writes of one path in order; loads, deletions and direct writes of a
// path first wait for that path's pending writes.
//
// A write made at once on the caller's thread renames the file into place before it returns, so
// a process killed right after it resumes from the new file; the flushes that guard only against
// a power loss are left to the engine's flusher thread (FileUtils::Sync::Deferred), which keeps
// waiting for the disk out of the frame. A write whose bytes equal those of the file on disk is
// skipped: the file already holds them, and reading it back costs far less than making and
// renaming a new one.
//
// A set of files that only make sense together (the several files of one save point) is written
// through a record: one file beside them holding every file of the set that changes, written
// atomically and flushed before any of them is touched, and removed once all of them are in
// place. A process killed before the record is in place leaves every file of the previous save
// point; one killed after it leaves the record, from which completeSet() (called before the set's
// files are next read or written) puts the rest of the new save point in place. So a reader that
// completes first never finds two save points mixed. A set of which one file changes is written
// as that file alone, with no record. A set may also remove files (File::remove): the record names
// them, and putting the set in place, or completing its record, removes them.
//
// The worker thread starts when a write is posted and no worker runs, and ends when no write has
// come for a few seconds (so the saves of a battle, a few seconds apart, do not each start a
// thread in their frame); drain() waits for every posted write, ends the worker and joins it, and
// waits for every deferred flush. Tests, shutdown and the app going to the background call it
// before the folders it writes into go away or the process may be killed. It
// touches only its own copies of paths and bytes and the engine's thread-safe file utilities.
class SaveFileWriter {
public:
    // One file of a set: where it goes and its new bytes. With `make`, the bytes are made by it
    // when the set is written (on the worker's thread for a posted set), so the caller's thread
    // only hands over what they are made from; nothing, with a log line of its own, leaves every
    // file of the set as it was. With `remove`, the set's new state has no such file: it is
    // removed with the set's other changes (its bytes are not used).
    struct File {
        std::string path;
        engine::Data bytes;
        std::function<std::optional<engine::Data>()> make;
        bool remove = false;
    };

    static SaveFileWriter& getInstance();

    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    // Writes at once on the calling thread, after the pending writes of the path. True when one of
    // at most `attempts` attempts wrote the file.
    bool write(const std::string& path, const engine::Data& bytes, int attempts);
    // Queues the write for the worker, which makes at most `attempts` attempts (written at once
    // when no thread can be started).
    void post(const std::string& path, const engine::Data& bytes, int attempts);
    // Writes the files as one save point through the record `recordPath`, at once on the calling
    // thread after the pending writes of their paths and of the record, in the given order. Every
    // file must lie in the record's folder. True when every file holds its new bytes afterwards;
    // when the record could not be written, every file is left as it was.
    bool writeSet(const std::string& recordPath, std::vector<File> files, int attempts);
    // The same queued for the worker (written at once when no thread can be started).
    void postSet(const std::string& recordPath, std::vector<File> files, int attempts);
    // Puts in place the files of a record that an interrupted set left, after the pending writes
    // of the record, and removes it. True when there was no record or every file of it is now in
    // place. A record that does not read as one is removed with a log line (its files stay as they
    // are) and gives false.
    bool completeSet(const std::string& recordPath);
    // Returns when no write of the path (as a file or as a record) is pending or running.
    void waitFor(const std::string& path);
    // Returns when every posted write is done, the worker has ended and every deferred flush is
    // made.
    void drain();

private:
    // A single write (no record path, one file) or a set.
    struct Job {
        std::string recordPath;
        std::vector<File> files;
        int attempts = 1;

        bool touches(const std::string& path) const;
    };

    SaveFileWriter() = default;
    ~SaveFileWriter() = default;

    static bool writeWithRetries(const std::string& path, const engine::Data& bytes, int attempts,
                                 engine::FileUtils::Sync sync);
    // The write without the comparison with the file on disk.
    static bool writeChanged(const std::string& path, const engine::Data& bytes, int attempts,
                             engine::FileUtils::Sync sync);
    static bool isOnDisk(const std::string& path, const engine::Data& bytes);
    // Whether the file is as the set leaves it, and putting it so (a removal when it exists).
    static bool isInPlace(const File& file);
    static bool putInPlace(const File& file, int attempts, engine::FileUtils::Sync sync);
    // Writes the job's file, or its set through its record; the record is always flushed before
    // any file of the set is replaced, whatever `sync` says of the files.
    static bool apply(Job& job, engine::FileUtils::Sync sync);
    // Makes the bytes of every file of the job given by its `make`; false when one gives nothing.
    static bool makeBytes(Job& job);
    static bool applySet(const Job& job, engine::FileUtils::Sync sync);
    static bool completeRecord(const std::string& recordPath, engine::FileUtils::Sync sync);
    bool isPending(const std::string& path) const;
    void waitForJob(const Job& job);
    void enqueue(Job job);
    void run();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    // The job the worker is writing; empty paths when none.
    Job _writing;
    bool _workerRunning = false;
    // Set while drain() waits: the worker ends as soon as no write is left.
    bool _draining = false;
    std::thread _worker;
};
