#pragma once

#include "engine/base/Data.h"
#include "engine/platform/FileUtils.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

// The one writer of save files. Every write replaces its file atomically (the engine writes a
// temporary file beside it and renames it into place), so a reader finds either the old or the
// new file, never a mix. Writes handed to the worker run one at a time in the order they were
// posted, which keeps the writes of one path in order; loads, deletions and direct writes of a
// path first wait for that path's pending writes.
//
// A write made at once on the caller's thread (the main thread, in a battle after every turn)
// renames the file into place before it returns, so a process killed right after it resumes from
// the new file; the flushes that guard only against a power loss are left to the engine's flusher
// thread (FileUtils::Sync::Deferred), which keeps waiting for the disk out of the frame. A write
// whose bytes equal those of the file on disk is skipped: the file already holds them, and
// reading it back costs far less than making and renaming a new one.
//
// The worker thread starts when a write is posted and ends when none is left; drain() waits for
// it and joins it, and for every deferred flush; tests and shutdown call it before the folders it
// writes into go away. It touches only its own copies of paths and bytes and the engine's
// thread-safe file utilities.
class SaveFileWriter {
public:
    static SaveFileWriter& getInstance();

    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    // Writes at once on the calling thread, after the pending writes of the path. True when one of
    // at most `attempts` attempts wrote the file.
    bool write(const std::string& path, const engine::Data& bytes, int attempts);
    // Queues the write for the worker, which makes at most `attempts` attempts (written at once
    // when no thread can be started).
    void post(const std::string& path, const engine::Data& bytes, int attempts);
    // Returns when no write of the path is pending or running.
    void waitFor(const std::string& path);
    // Returns when every posted write is done, the worker has ended and every deferred flush is
    // made.
    void drain();

private:
    struct Job {
        std::string path;
        engine::Data bytes;
        int attempts = 1;
    };

    SaveFileWriter() = default;
    ~SaveFileWriter() = default;

    static bool writeWithRetries(const std::string& path, const engine::Data& bytes, int attempts,
                                 engine::FileUtils::Sync sync);
    static bool isOnDisk(const std::string& path, const engine::Data& bytes);
    bool isPending(const std::string& path) const;
    void run();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    std::string _writingPath;
    bool _workerRunning = false;
    std::thread _worker;
};
