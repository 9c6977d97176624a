#include "Core/Save/SaveFileWriter.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/OnDemandThread.h"

namespace {
constexpr const char* kTag = "SaveFileWriter";
} // namespace

SaveFileWriter& SaveFileWriter::getInstance()
{
    // Never destroyed, so no thread object is destroyed at exit while a write may still run;
    // shutdown drains it instead.
    static SaveFileWriter* instance = new SaveFileWriter();
    return *instance;
}

bool SaveFileWriter::isOnDisk(const std::string& path, const engine::Data& bytes)
{
    // A relative name would be read through the search paths, which may find another file than
    // the one written; only the file the write replaces is compared.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!engine::FileUtils::isAbsolutePath(path) ||
        files->getFileSize(path) != static_cast<long long>(bytes.getSize())) {
        return false;
    }
    return files->getDataFromFile(path) == bytes;
}

bool SaveFileWriter::writeWithRetries(const std::string& path, const engine::Data& bytes, int attempts,
                                      engine::FileUtils::Sync sync)
{
    if (isOnDisk(path, bytes)) {
        return true;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (files->writeDataToFile(bytes, path, sync) && files->isFileExist(path)) {
            return true;
        }
    }
    if (attempts > 1) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "gave up writing %s; the previous file is kept",
                            path.c_str());
    }
    return false;
}

bool SaveFileWriter::write(const std::string& path, const engine::Data& bytes, int attempts)
{
    waitFor(path);
    return writeWithRetries(path, bytes, attempts, engine::FileUtils::Sync::Deferred);
}

void SaveFileWriter::post(const std::string& path, const engine::Data& bytes, int attempts)
{
    std::unique_lock<std::mutex> lock(_mutex);
    _jobs.push_back(Job{path, bytes, attempts});
    if (_workerRunning) {
        return;
    }
    if (engine::OnDemandThread::start(
            _worker, [this] { run(); }, kTag, "writing at once")) {
        _workerRunning = true;
        return;
    }
    _jobs.pop_back();
    lock.unlock();
    write(path, bytes, attempts);
}

bool SaveFileWriter::isPending(const std::string& path) const
{
    if (_writingPath == path) {
        return true;
    }
    for (const Job& job : _jobs) {
        if (job.path == path) {
            return true;
        }
    }
    return false;
}

void SaveFileWriter::waitFor(const std::string& path)
{
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait(lock, [&] { return !isPending(path); });
}

void SaveFileWriter::drain()
{
    std::thread finished;
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _changed.wait(lock, [&] { return _jobs.empty() && !_workerRunning; });
        finished = std::move(_worker);
    }
    if (finished.joinable()) {
        finished.join();
    }
    engine::FileUtils::getInstance()->waitForDeferredSyncs();
}

void SaveFileWriter::run()
{
    for (;;) {
        Job job;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_jobs.empty()) {
                _workerRunning = false;
                _changed.notify_all();
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
            _writingPath = job.path;
        }
        // Off the main thread nothing is gained by putting off the flushes.
        writeWithRetries(job.path, job.bytes, job.attempts, engine::FileUtils::Sync::Now);
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _writingPath.clear();
        }
        _changed.notify_all();
    }
}
