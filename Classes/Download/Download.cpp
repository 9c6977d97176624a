/*
 * Fetches a list of zip archives and unpacks them, strictly in list order, into the app's writable
 * folder. Several transfers may run at once, but update, called on each frame, acts only on the
 * first record: it waits for its transfer, unpacks it, reports it and drops it. The worker threads
 * only set states and progress in their record; joins, callbacks and retries are done by the
 * polling side. A record must therefore stay in place until its workers have been joined.
 */
#include "Download/Download.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/LeadingInteger.h"

#include "engine/archive/ZipUnpacker.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "engine/network/NetworkModel.h"
#include "engine/platform/Log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <new>

namespace {

constexpr const char* kTag = "Download";
constexpr const char* kPollKey = "Download.poll";

// Empty parts are kept, so "a//b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// The archive's file name, for log lines: the list comes from a server, and a whole URL could
// carry more than a log should hold.
std::string fileNameOf(const std::string& url)
{
    // Everything from the question mark on is cut first, so a slash inside the query cannot be
    // taken for the path's last one.
    return KWFileUtils::getFileNameFromPath(url.substr(0, url.find('?')));
}

} // namespace

bool createDirectory(const std::string& path)
{
    if (path.empty()) {
        engine::Log::warning(kTag, "createDirectory: no path");
        return false;
    }
    // Makes the last folder of the path only, so its parent has to exist. The mode gives access to
    // the owner alone.
    if (::mkdir(path.c_str(), 0700) == 0) {
        return true;
    }
    // Saved at once, because the stat below may overwrite errno before it is logged.
    int error = errno;
    struct stat info;
    if (error == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return true;
    }
    engine::Log::writef(engine::LogLevel::Error, kTag, "createDirectory \"%s\": %s", path.c_str(),
                        std::strerror(error));
    return false;
}

Download::ThreadData::~ThreadData()
{
    stopWorkers();
}

void Download::ThreadData::stopWorkers()
{
    // Both workers are told to stop before either is waited for, so they wind down side by side.
    // The flag is cleared at the end because a retry uses the same record again, and a flag left
    // set would stop its unpack.
    transfer.cancel();
    stopUnpack = true;
    transfer.join();
    if (unpacker.joinable()) {
        unpacker.join();
    }
    stopUnpack = false;
}

Download* Download::create()
{
    return engine::finishCreate(new (std::nothrow) Download(), [](Download* download) { return download->init(); });
}

bool Download::init()
{
    return true;
}

Download::~Download()
{
    // Polling ends first, since the scheduled function holds this object; dropRecords then joins
    // the threads that still write to the records.
    stopPolling();
    _finishTarget = nullptr;
    _finishCallback = nullptr;
    _fileTarget = nullptr;
    _fileCallback = nullptr;
    dropRecords();
}

void Download::removeInterruptedUnpacks()
{
    const std::string appFolder = KWFileUtils::writablePathForApp();
    if (!appFolder.empty()) {
        engine::ZipUnpacker::removeStaleStaging(appFolder);
    }
}

void Download::addDownloadFile(const std::string& url)
{
    _urls.push_back(url);
}

void Download::setFinishDownloadCount(int count)
{
    // The count is also the index of the next archive to fetch: with 3 set and 5 in the list, the
    // download begins at index 3. A negative one would point before the list.
    if (count < 0) {
        engine::Log::warning(kTag, "setFinishDownloadCount: " + std::to_string(count) + " taken as 0");
        count = 0;
    }
    _finished = count;
}

void Download::setFinishCallBack(engine::Ref* target, engine::SEL_CALLFUNC member)
{
    // Target and method are kept both or neither, so the later null test on the method alone is
    // enough.
    _finishTarget = member != nullptr ? target : nullptr;
    _finishCallback = target != nullptr ? member : nullptr;
}

void Download::setCompleteFileDownloadCallBack(engine::Ref* target, engine::SEL_CALLFUNCO member)
{
    _fileTarget = member != nullptr ? target : nullptr;
    _fileCallback = target != nullptr ? member : nullptr;
}

bool Download::execDownload()
{
    if (_urls.empty()) {
        return false;
    }
    if (_polling || !_records.empty()) {
        engine::Log::warning(kTag, "execDownload: a download is already running");
        return false;
    }
    _destination = KWFileUtils::writablePathForApp();
    if (_destination.empty()) {
        engine::Log::error(kTag, "execDownload: the app's data folder is not available");
        return false;
    }
    engine::HttpClient* client = engine::HttpClient::getInstance();
    // The client's time limits are copied at the start of a run, so a change to them during the
    // download has no effect on it.
    _settings.connectTimeout = client->getTimeoutForConnect();
    _settings.lowSpeedTime = client->getTimeoutForRead();
    _settings.caBundlePath = client->getCaBundlePath();
    _givenUp = false;
    _failedArchive.clear();
    _failureReason.clear();

    const int count = static_cast<int>(_urls.size());
    int transfers = 1;
    if (_finished < count) {
        transfers = std::min(kMaxTransfers, count - _finished);
    } else {
        // Everything was unpacked but the end was never reported: the last archive comes again,
        // so that the finish callback does.
        _finished = count - 1;
    }
    for (int i = 0; i < transfers; ++i) {
        startTransfer(makeThreadData());
    }
    _polling = true;
    // An interval of 0 means a call on each frame. stopPolling needs the same key and target to
    // take it off again.
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { update(dt); }, this, 0.0f,
                                                              engine::kRepeatForever, 0.0f, false, kPollKey, this);
    return true;
}

void Download::cancelDownload()
{
    // The list and the finished count are kept, so a later execDownload goes on with the first
    // archive not yet unpacked.
    stopPolling();
    dropRecords();
}

int Download::getProgressOfCurrentFile() const
{
    // Speaks for the archive next in line, not for the whole list: up to 90 while it is fetched,
    // 100 once unpacked.
    return _records.empty() ? 0 : _records.begin()->second.progress.load();
}

std::string Download::getVersionFromUrl(const std::string& url)
{
    for (const std::string& segment : split(url, '/')) {
        std::vector<std::string> parts = split(segment, '.');
        // The first path segment of three numeric parts wins: "files/1.2.10/a.zip" gives "1.2.10",
        // while "a.zip" has only two parts.
        if (parts.size() == 3 && isDigitByVectorString(parts)) {
            return segment;
        }
    }
    return "";
}

bool Download::isDigitByVectorString(const std::vector<std::string>& parts)
{
    return std::all_of(parts.begin(), parts.end(), [](const std::string& part) {
        // A result of 0 may mean a zero or no number at all, so only the texts "0" and "00" are
        // let through as zero; an empty part fails.
        return leadingInteger<long long>(part) != 0 || part == "0" || part == "00";
    });
}

int Download::transferPercent(std::int64_t received, std::int64_t total)
{
    // A total of zero or less means the size is not known; it also must not reach the division.
    if (total <= 0) {
        return 0;
    }
    received = std::clamp<std::int64_t>(received, 0, total);
    // The last tenth is left for the unpack, which sets 100 itself. For example 50 of 200 bytes
    // gives 22.5, cut to 22.
    return static_cast<int>(static_cast<double>(received) / static_cast<double>(total) * 90.0);
}

Download::ThreadData& Download::makeThreadData()
{
    // The records cover an unbroken run of indexes beginning at _finished: with 2 finished and
    // records 2 and 3 held, the next is 4.
    const int index = _finished + static_cast<int>(_records.size());
    ThreadData& record = _records.try_emplace(index).first->second;
    record.index = index;
    record.url = _urls[static_cast<std::size_t>(index)];
    // Each archive has its own temporary file, so transfers running side by side do not write over
    // each other; index 0 uses tmp1.zip.
    record.zipPath = _destination + "tmp" + std::to_string(index + 1) + ".zip";
    record.destination = _destination;
    return record;
}

void Download::startTransfer(ThreadData& record)
{
    record.transferState = STATE_STARTED;
    ThreadData* target = &record;
    bool started = record.transfer.start(
        record.url, record.zipPath, _settings,
        [target](std::int64_t received, std::int64_t total) {
            int expected = STATE_STARTED;
            // Moves on only from STATE_STARTED, so a progress report cannot overwrite an end state
            // that is already set.
            target->transferState.compare_exchange_strong(expected, STATE_RUNNING);
            if (total > 0) {
                target->progress = transferPercent(received, total);
            }
        },
        [target](engine::FileDownload::Status status) {
            target->transferState = status == engine::FileDownload::Status::Succeeded ? STATE_DONE : STATE_FAILED;
        });
    if (!started) {
        // A transfer that could not start takes the same path as one that failed later, so
        // retryLater counts it too.
        record.transferState = STATE_FAILED;
    }
}

void Download::startUnpack(ThreadData& record)
{
    record.unpackState = STATE_STARTED;
    // The thread works on a copy of the running totals. unpackStep takes the copy over only on
    // success, so a failed try does not count towards later archives.
    record.unpackTotals = _unpackTotals;
    ThreadData* target = &record;
    const engine::ZipUnpacker::Limits limits = _unpackLimits;
    try {
        record.unpacker = std::thread([target, limits] {
            target->unpackState = STATE_RUNNING;
            if (!createDirectory(target->destination)) {
                target->unpackState = STATE_FAILED;
                return;
            }
            auto result = engine::ZipUnpacker::unpack(target->zipPath, target->destination, limits, &target->stopUnpack,
                                                      &target->unpackTotals);
            // An archive that could be opened has had its one try: the next comes from a new transfer.
            if (result != engine::ZipUnpacker::Result::CannotOpen) {
                ::unlink(target->zipPath.c_str());
            }
            // Set last, after the zip has been dealt with, because the polling side acts on the
            // record as soon as it sees an end state.
            target->unpackState = result == engine::ZipUnpacker::Result::Unpacked ? STATE_DONE : STATE_FAILED;
        });
    } catch (const std::exception&) {
        engine::Log::error(kTag, "no unpack thread could be made");
        record.unpackState = STATE_FAILED;
    }
}

void Download::update(float dt)
{
    if (_records.empty()) {
        return;
    }
    // Later archives wait here even when fully fetched. A later one that failed is likewise
    // retried only when it becomes the first.
    ThreadData& first = _records.begin()->second;
    switch (first.transferState.load()) {
    case STATE_DONE:
        first.transfer.join();
        first.transferState = STATE_FINISHED_WITH;
        unpackStep(first, dt);
        break;
    case STATE_FINISHED_WITH:
        unpackStep(first, dt);
        break;
    case STATE_FAILED:
        retryLater(first, dt);
        break;
    default:
        break;
    }
    // The step may have finished or cancelled the download and freed the record, so "first" must
    // not be used from here on.
    if (!_polling) {
        return;
    }
    const int count = static_cast<int>(_urls.size());
    // At most one transfer is added per frame. With 5 archives, 1 finished and 2 records held, 1 +
    // 2 < 5, so index 3 starts.
    if (transfersInFlight() < kMaxTransfers && _finished + static_cast<int>(_records.size()) < count) {
        startTransfer(makeThreadData());
    }
}

int Download::transfersInFlight() const
{
    return static_cast<int>(std::count_if(_records.begin(), _records.end(), [](const auto& entry) {
        // A record being unpacked no longer counts, which lets the next transfer begin meanwhile;
        // one waiting for its retry still does.
        return entry.second.transferState.load() != STATE_FINISHED_WITH;
    }));
}

void Download::unpackStep(ThreadData& record, float dt)
{
    switch (record.unpackState.load()) {
    case STATE_IDLE:
        startUnpack(record);
        // Where frames are counted rather than timed, the unpack takes no frame time: its end
        // then falls on the same frame in every run, whatever the machine's speed.
        if (engine::NetworkModel::shared().isPacing() && record.unpacker.joinable()) {
            record.unpacker.join();
            // Goes only one level deeper: after the join the state is done or failed, never idle.
            unpackStep(record, dt);
        }
        return;
    case STATE_FAILED:
        retryLater(record, dt);
        return;
    case STATE_DONE:
        break;
    default:
        return;
    }
    if (record.unpacker.joinable()) {
        record.unpacker.join();
    }
    record.progress = 100;
    _unpackTotals = record.unpackTotals;
    // Counted before the callback, so if that cancels the download, a later run begins with the
    // next archive.
    ++_finished;
    record.unpackState = STATE_FINISHED_WITH;
    const int index = record.index;
    const std::string url = record.url;
    engine::Log::info(kTag, "archive " + std::to_string(index + 1) + " (" + fileNameOf(url) + ") unpacked");
    if (_fileCallback != nullptr) {
        (_fileTarget->*_fileCallback)(engine::String::create(url));
    }
    // The callback may have cancelled the download, which dropped the records already.
    _records.erase(index);
    if (_records.empty() && _polling) {
        // Done before the finish callback, because execDownload refuses to start while polling is
        // on; the callback may thus begin a new download. A cancel from the file callback has
        // already cleared _polling, and then no finish is reported.
        stopPolling();
        if (_finishCallback != nullptr) {
            (_finishTarget->*_finishCallback)();
        }
    }
}

void Download::retryLater(ThreadData& record, float dt)
{
    // A negative retryIn means that no pause is running, so the failure is new and counted once;
    // later frames only count the pause down.
    if (record.retryIn < 0.0f) {
        ++record.failures;
        // A body refused for its size would only be refused again: it is not fetched a second time.
        const bool refused = record.transfer.wasRefusedAsTooLarge();
        if (record.failures >= kMaxAttempts || refused) {
            engine::Log::error(kTag, "archive " + std::to_string(record.index + 1) + " (" + fileNameOf(record.url) +
                                         ") failed " + std::to_string(record.failures) + " times: the download stops");
            _givenUp = true;
            // Must come before cancelDownload, which frees the record it reads. The finish
            // callback is not called on this path.
            noteFailure(record);
            cancelDownload();
            return;
        }
        // The pause doubles with each failure: one, two, then four times kFirstRetryPause.
        record.retryIn = kFirstRetryPause * static_cast<float>(1 << (record.failures - 1));
        engine::Log::warning(kTag, "archive " + std::to_string(record.index + 1) + " (" + fileNameOf(record.url) +
                                       ") failed, fetched again in " + std::to_string(record.retryIn) + " s");
        return;
    }
    record.retryIn -= dt;
    if (record.retryIn > 0.0f) {
        return;
    }
    // Back to "no pause", so that the next failure is counted. The archive is fetched anew even if
    // only its unpack had failed.
    record.retryIn = -1.0f;
    resetRecord(record);
    startTransfer(record);
}

void Download::noteFailure(ThreadData& record)
{
    _failedArchive = fileNameOf(record.url);
    // Tested first, because an unpack is tried only after a successful transfer, whose status
    // would explain nothing.
    if (record.unpackState.load() == STATE_FAILED) {
        _failureReason = "it could not be unpacked";
        return;
    }
    // The transfer has reported its end; its status is read once its thread is done.
    record.transfer.join();
    const long status = record.transfer.httpStatus();
    _failureReason = status > 0 ? "the server answered " + std::to_string(status) : "no answer from the server";
}

void Download::resetRecord(ThreadData& record)
{
    // The workers must have ended before the states are cleared, or a late write could mark the
    // fresh try as done or failed. The failure count is left alone, so the attempts add up.
    record.stopWorkers();
    record.progress = 0;
    record.transferState = STATE_IDLE;
    record.unpackState = STATE_IDLE;
}

void Download::stopPolling()
{
    if (!_polling) {
        return;
    }
    _polling = false;
    engine::Director::getInstance()->getScheduler()->unschedule(kPollKey, this);
}

void Download::dropRecords()
{
    for (auto& [index, record] : _records) {
        // Joined before the file is removed and the record freed: a worker still running could
        // write to either.
        record.stopWorkers();
        ::unlink(record.zipPath.c_str());
    }
    _records.clear();
}
