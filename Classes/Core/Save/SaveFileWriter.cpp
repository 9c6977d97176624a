/*
 * Writes save files, singly or as sets, on the calling thread or on one worker. Direct calls first
 * wait until no queued or running job touches their paths; posted jobs go through enqueue() to
 * run(), which takes them from the front of the queue. Sets, and the single writes that are
 * posted, pass through apply(), which makes any bytes still to be made and then writes the lone
 * file or hands the set to applySet(). _mutex guards the queue, the worker flags and the choice of
 * _writing, and is not held during file work; _changed wakes the threads waiting on them.
 */
#include "Core/Save/SaveFileWriter.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/OnDemandThread.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kTag = "SaveFileWriter";
// How long the worker waits for another write before it ends.
constexpr std::chrono::seconds kIdleLinger{5};

// The record of a set: the magic line, the number of files, then for each file its name (in the
// record's folder) and its bytes, each preceded by its length; numbers are little-endian. A file
// the set removes has the length kRemovedLength and no bytes.
constexpr std::string_view kRecordMagic = "DuskHollow save set 1\n";
// The reader has to test for this value before it compares a length with the bytes left, because
// no record could hold that many.
constexpr std::uint64_t kRemovedLength = ~std::uint64_t{0};
// A record names files of its own folder by plain names of at most this many bytes.
constexpr std::uint32_t kMaxNameLength = 255;

// Keeps the trailing slash, so that folder + name gives the path back: "saves/a" gives "saves/",
// and "a" gives an empty folder.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A slash or ".." would let folder + name reach outside the record's folder, and a NUL byte would
// end the path early wherever it is passed as a C string.
bool isPlainName(std::string_view name)
{
    return !name.empty() && name.size() <= kMaxNameLength && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// Lowest byte first, whatever the byte order of the machine: 258 in 4 bytes becomes 2, 1, 0, 0.
void putNumber(std::vector<unsigned char>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

engine::Data encodeRecord(const std::vector<const SaveFileWriter::File*>& files)
{
    std::size_t size = kRecordMagic.size() + 4;
    for (const SaveFileWriter::File* file : files) {
        // The 12 is the 4 bytes of the name's length and the 8 of the file's. The whole path is
        // counted although only its name is written, so the reserve is an upper bound and the
        // vector does not grow while it is filled.
        size += 12 + file->path.size() + file->bytes.getSize();
    }
    std::vector<unsigned char> out;
    out.reserve(size);
    out.insert(out.end(), kRecordMagic.begin(), kRecordMagic.end());
    putNumber(out, files.size(), 4);
    for (const SaveFileWriter::File* file : files) {
        const std::string name = nameOf(file->path);
        putNumber(out, name.size(), 4);
        out.insert(out.end(), name.begin(), name.end());
        if (file->remove) {
            putNumber(out, kRemovedLength, 8);
            continue;
        }
        putNumber(out, file->bytes.getSize(), 8);
        out.insert(out.end(), file->bytes.bytes().begin(), file->bytes.bytes().end());
    }
    return engine::Data(std::move(out));
}

// Reads a record's bytes without trusting any length in them.
class RecordReader {
public:
    // Keeps a pointer into the data, which must outlive the reader; completeRecord() uses both
    // within one expression.
    explicit RecordReader(const engine::Data& data) : _bytes(data.getBytes()), _size(data.getSize()) {}

    // Gives all the files or nothing: a single bad name, length or leftover byte rejects the whole
    // record, so a damaged one is never applied in part. _at stays at or below _size throughout,
    // which keeps every _size - _at from wrapping round.
    std::optional<std::vector<SaveFileWriter::File>> files(const std::string& folder)
    {
        if (_size < kRecordMagic.size() ||
            std::string_view(reinterpret_cast<const char*>(_bytes), kRecordMagic.size()) != kRecordMagic) {
            return std::nullopt;
        }
        _at = kRecordMagic.size();
        std::optional<std::uint64_t> count = number(4);
        if (!count) {
            return std::nullopt;
        }
        std::vector<SaveFileWriter::File> files;
        // The count is not used to reserve memory. One that is too large just runs the reader out
        // of bytes, and number() then gives nothing.
        for (std::uint64_t i = 0; i < *count; ++i) {
            std::optional<std::uint64_t> nameLength = number(4);
            if (!nameLength || *nameLength > kMaxNameLength || *nameLength > _size - _at) {
                return std::nullopt;
            }
            std::string name(reinterpret_cast<const char*>(_bytes + _at), static_cast<std::size_t>(*nameLength));
            _at += static_cast<std::size_t>(*nameLength);
            std::optional<std::uint64_t> length = number(8);
            if (!isPlainName(name) || !length) {
                return std::nullopt;
            }
            if (*length == kRemovedLength) {
                files.push_back({folder + name, engine::Data(), nullptr, true});
                continue;
            }
            // Compared with the bytes left rather than as _at + length > _size, since a length
            // near the 64-bit maximum would overflow that sum and pass.
            if (*length > _size - _at) {
                return std::nullopt;
            }
            files.push_back(
                {folder + name, engine::Data(_bytes + _at, static_cast<std::size_t>(*length)), nullptr, false});
            _at += static_cast<std::size_t>(*length);
        }
        if (_at != _size) {
            return std::nullopt;
        }
        return files;
    }

private:
    // The reverse of putNumber(): the bytes 2, 1, 0, 0 give 258. With too few bytes left it gives
    // nothing and does not move _at.
    std::optional<std::uint64_t> number(int bytes)
    {
        if (_size - _at < static_cast<std::size_t>(bytes)) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            // Widened before the shift: a byte would otherwise be promoted to int, too narrow for
            // the shifts of up to 56 bits that an 8-byte number needs.
            value |= static_cast<std::uint64_t>(_bytes[_at + static_cast<std::size_t>(i)]) << (8 * i);
        }
        _at += static_cast<std::size_t>(bytes);
        return value;
    }

    const unsigned char* _bytes;
    std::size_t _size;
    std::size_t _at = 0;
};

// A record names its files by plain names in its own folder; a set elsewhere is refused.
bool areBesideRecord(const std::vector<SaveFileWriter::File>& files, const std::string& recordPath)
{
    // Folders are compared as text, so two spellings of one folder count as different. writeSet()
    // and postSet() check this before they wait or queue, so a refused set has touched nothing.
    for (const SaveFileWriter::File& file : files) {
        if (folderOf(file.path) != folderOf(recordPath) || !isPlainName(nameOf(file.path))) {
            engine::Log::writef(engine::LogLevel::Warning, kTag, "%s is not beside the save record %s; nothing written",
                                file.path.c_str(), recordPath.c_str());
            return false;
        }
    }
    return true;
}

bool removeRecord(const std::string& recordPath)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(recordPath) || files->removeFile(recordPath)) {
        return true;
    }
    // Left in place it is harmless: completing it again writes the bytes its files already hold.
    engine::Log::writef(engine::LogLevel::Warning, kTag, "cannot remove the save record %s", recordPath.c_str());
    return false;
}

} // namespace

SaveFileWriter& SaveFileWriter::getInstance()
{
    // Never destroyed, so no thread object is destroyed at exit while a write may still run;
    // shutdown drains it instead.
    static SaveFileWriter* instance = new SaveFileWriter();
    return *instance;
}

// A set is matched by its record as well as by its files, so waiting for a record path also waits
// for the set that uses it. A single write has an empty record path, which is skipped here.
bool SaveFileWriter::Job::touches(const std::string& path) const
{
    if (!recordPath.empty() && recordPath == path) {
        return true;
    }
    for (const File& file : files) {
        if (file.path == path) {
            return true;
        }
    }
    return false;
}

bool SaveFileWriter::isOnDisk(const std::string& path, const engine::Data& bytes)
{
    // A relative name would be read through the search paths, which may find another file than
    // the one written; only the file the write replaces is compared.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The size is compared first, which spares reading a file whose length already differs.
    if (!engine::FileUtils::isAbsolutePath(path) ||
        files->getFileSize(path) != static_cast<long long>(bytes.getSize())) {
        return false;
    }
    return files->getDataFromFile(path) == bytes;
}

bool SaveFileWriter::isInPlace(const File& file)
{
    return file.remove ? !engine::FileUtils::getInstance()->isFileExist(file.path) : isOnDisk(file.path, file.bytes);
}

// A file that is already gone counts as removed, so the same removal can be repeated when a record
// is completed again. A removal is tried once, whatever `attempts` says.
bool SaveFileWriter::putInPlace(const File& file, int attempts, engine::FileUtils::Sync sync)
{
    if (!file.remove) {
        return writeChanged(file.path, file.bytes, attempts, sync);
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(file.path) || files->removeFile(file.path)) {
        return true;
    }
    engine::Log::writef(engine::LogLevel::Warning, kTag, "cannot remove %s", file.path.c_str());
    return false;
}

bool SaveFileWriter::writeWithRetries(const std::string& path, const engine::Data& bytes, int attempts,
                                      engine::FileUtils::Sync sync)
{
    return isOnDisk(path, bytes) || writeChanged(path, bytes, attempts, sync);
}

bool SaveFileWriter::writeChanged(const std::string& path, const engine::Data& bytes, int attempts,
                                  engine::FileUtils::Sync sync)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (files->writeDataToFile(bytes, path, sync) && files->isFileExist(path)) {
            return true;
        }
    }
    // A single attempt fails without this line; completeRecord(), which makes just one for each
    // file, logs that the record is kept instead.
    if (attempts > 1) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "gave up writing %s; the previous file is kept",
                            path.c_str());
    }
    return false;
}

// Can be interrupted and started again at any point: files already in place are passed over and
// the record goes last, so a later call finds what is still to be done.
bool SaveFileWriter::completeRecord(const std::string& recordPath, engine::FileUtils::Sync sync)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(recordPath)) {
        return true;
    }
    std::optional<std::vector<File>> set = RecordReader(files->getDataFromFile(recordPath)).files(folderOf(recordPath));
    if (!set) {
        engine::Log::writef(engine::LogLevel::Warning, kTag,
                            "the save record %s does not read as one; it is removed and its files stay as they are",
                            recordPath.c_str());
        // applySet() stops when this function gives false, so an unreadable record left here would
        // block every later set that uses the same record path.
        removeRecord(recordPath);
        return false;
    }
    bool complete = true;
    for (const File& file : *set) {
        // The file is handled on the left of &&, so the remaining files are still tried after one
        // has failed.
        complete = (isInPlace(file) || putInPlace(file, 1, sync)) && complete;
    }
    if (!complete) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "the save record %s is kept until its files can be written",
                            recordPath.c_str());
        return false;
    }
    return removeRecord(recordPath);
}

// The path taken depends on how many files differ from the disk. With none, nothing is written;
// with one, that file is replaced or removed directly; with two or more, the record comes first.
// For files A, B and C of which A and C differ, the record holds A and C, and B is not touched.
bool SaveFileWriter::applySet(const Job& job, engine::FileUtils::Sync sync)
{
    // A record an earlier set left goes first: the files it holds may be ones this set leaves as
    // they are.
    if (!completeRecord(job.recordPath, sync)) {
        return false;
    }
    // Points into job.files, which is not changed while these pointers are in use. The comparison
    // has to come after completeRecord(), which may itself have replaced some of these files.
    std::vector<const File*> changed;
    for (const File& file : job.files) {
        if (!isInPlace(file)) {
            changed.push_back(&file);
        }
    }
    if (changed.empty()) {
        return true;
    }
    if (changed.size() == 1) {
        // One replacement or removal either happens or does not, so there is no half-written set
        // to recover from.
        return putInPlace(*changed.front(), job.attempts, sync);
    }
    if (!writeChanged(job.recordPath, encodeRecord(changed), job.attempts, engine::FileUtils::Sync::Now)) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "the save point of %s was not written; the previous one is kept",
                            job.recordPath.c_str());
        return false;
    }
    bool complete = true;
    for (const File* file : changed) {
        // As in completeRecord(), a failure does not stop the files after it; the record then
        // stays, and the next set or completeSet() tries again from it.
        complete = putInPlace(*file, job.attempts, sync) && complete;
    }
    if (!complete) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "the save record %s is kept until its files can be written",
                            job.recordPath.c_str());
        return false;
    }
    // The result is not used: every file is in place by now, so the set counts as written even if
    // the record cannot be removed.
    removeRecord(job.recordPath);
    return true;
}

bool SaveFileWriter::makeBytes(Job& job)
{
    for (File& file : job.files) {
        if (!file.make) {
            continue;
        }
        std::optional<engine::Data> bytes = file.make();
        // Frees whatever the function captured as soon as its bytes exist, before the slower disk
        // work begins.
        file.make = nullptr;
        if (!bytes) {
            engine::Log::writef(engine::LogLevel::Warning, kTag,
                                "the bytes of %s could not be made; the previous save point is kept", file.path.c_str());
            return false;
        }
        file.bytes = std::move(*bytes);
    }
    return true;
}

bool SaveFileWriter::apply(Job& job, engine::FileUtils::Sync sync)
{
    // Comes before any file work, so when one file's bytes cannot be made, nothing on disk has
    // changed, not even a leftover record.
    if (!makeBytes(job)) {
        return false;
    }
    // An empty record path marks a single write, as post() queues it; only the first file is used,
    // and a job without files gives false.
    if (job.recordPath.empty()) {
        return !job.files.empty() && writeWithRetries(job.files.front().path, job.files.front().bytes, job.attempts, sync);
    }
    return applySet(job, sync);
}

bool SaveFileWriter::write(const std::string& path, const engine::Data& bytes, int attempts)
{
    // Without this wait an older posted write of the path could land after this one and put the
    // old bytes back.
    waitFor(path);
    return writeWithRetries(path, bytes, attempts, engine::FileUtils::Sync::Deferred);
}

bool SaveFileWriter::writeSet(const std::string& recordPath, std::vector<File> files, int attempts)
{
    if (!areBesideRecord(files, recordPath)) {
        return false;
    }
    Job job{recordPath, std::move(files), attempts};
    waitForJob(job);
    return apply(job, engine::FileUtils::Sync::Deferred);
}

void SaveFileWriter::post(const std::string& path, const engine::Data& bytes, int attempts)
{
    enqueue(Job{std::string(), {File{path, bytes, nullptr, false}}, attempts});
}

void SaveFileWriter::postSet(const std::string& recordPath, std::vector<File> files, int attempts)
{
    // A refused set is dropped with only the log line, as there is no result to return.
    if (!areBesideRecord(files, recordPath)) {
        return;
    }
    enqueue(Job{recordPath, std::move(files), attempts});
}

void SaveFileWriter::enqueue(Job job)
{
    std::unique_lock<std::mutex> lock(_mutex);
    _jobs.push_back(std::move(job));
    // run() clears this flag under the same lock under which it found the queue empty. A job added
    // while the flag is set is therefore always seen by the worker before it ends.
    if (_workerRunning) {
        _changed.notify_all();
        return;
    }
    // Started with the lock held and the job already queued, so the new worker blocks on _mutex at
    // first and then finds the job.
    if (engine::OnDemandThread::start(
            _worker, [this] { run(); }, kTag, "writing at once")) {
        _workerRunning = true;
        return;
    }
    // The lock has been held since the push, so the last job is still this one. It has to be
    // released before waitForJob(), which locks the same non-recursive mutex.
    Job now = std::move(_jobs.back());
    _jobs.pop_back();
    lock.unlock();
    waitForJob(now);
    apply(now, engine::FileUtils::Sync::Deferred);
}

bool SaveFileWriter::completeSet(const std::string& recordPath)
{
    waitFor(recordPath);
    return completeRecord(recordPath, engine::FileUtils::Sync::Deferred);
}

// The caller must hold _mutex, as waitFor() and waitForJob() do. _writing is checked too, because
// a job leaves the queue before its files are written.
bool SaveFileWriter::isPending(const std::string& path) const
{
    if (_writing.touches(path)) {
        return true;
    }
    for (const Job& job : _jobs) {
        if (job.touches(path)) {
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

void SaveFileWriter::waitForJob(const Job& job)
{
    std::unique_lock<std::mutex> lock(_mutex);
    // All the paths must be free at the same moment under one lock; waiting for them one after
    // another could let an earlier one become pending again.
    _changed.wait(lock, [&] {
        if (!job.recordPath.empty() && isPending(job.recordPath)) {
            return false;
        }
        for (const File& file : job.files) {
            if (isPending(file.path)) {
                return false;
            }
        }
        return true;
    });
}

void SaveFileWriter::drain()
{
    std::thread finished;
    {
        std::unique_lock<std::mutex> lock(_mutex);
        // Cuts the idle wait in run() short. Jobs still queued are written first, since the worker
        // ends only on an empty queue.
        _draining = true;
        _changed.notify_all();
        _changed.wait(lock, [&] { return _jobs.empty() && !_workerRunning; });
        _draining = false;
        // Moving the thread out leaves _worker empty for a later start, and joining outside the
        // lock lets other threads post meanwhile. When no worker was ever started, there is
        // nothing to join.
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
        {
            std::unique_lock<std::mutex> lock(_mutex);
            // Marks the previous job as done. This and the notification let threads waiting for
            // its paths go on, before the worker settles into its idle wait.
            _writing = Job{};
            _changed.notify_all();
            // The worker waits a while for the next write (a battle saves every few seconds), so
            // that a save does not start a thread in the frame it is made in.
            _changed.wait_for(lock, kIdleLinger, [&] { return !_jobs.empty() || _draining; });
            // Reached with an empty queue when the idle time has run out or drain() is waiting; a
            // queued job takes precedence over both.
            if (_jobs.empty()) {
                _workerRunning = false;
                _changed.notify_all();
                return;
            }
            // Taken from the queue and made current under one lock, so isPending() never misses
            // the job in between. The worker then uses _writing without the lock, which holds only
            // because apply() changes the bytes and `make` of its files and never the paths that
            // touches() reads.
            _writing = std::move(_jobs.front());
            _jobs.pop_front();
        }
        _changed.notify_all();
        // Off the main thread nothing is gained by putting off the flushes.
        apply(_writing, engine::FileUtils::Sync::Now);
    }
}
