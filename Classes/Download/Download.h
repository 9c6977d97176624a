#pragma once

#include "engine/actions/CallFunc.h"
#include "engine/archive/ZipUnpacker.h"
#include "engine/base/Ref.h"
#include "engine/network/FileDownload.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

// Creates one folder with mode 0700; a folder already there counts as success. False (with a log
// line) when it cannot be made or something else stands there.
bool createDirectory(const std::string& path);

// Fetches a list of resource archives and unpacks each into the app's data folder
// (KWFileUtils::writablePathForApp()). At most kMaxTransfers transfers run at once, each on its own
// worker; the main thread polls the records once a frame, unpacks strictly in list order (one
// archive at a time, on an unpack worker, all or nothing: engine::ZipUnpacker) and calls the
// per-file callback after each archive and the finish callback after the last, both on the main
// thread. The finished count is the resume point: a caller stores it after each archive and gives it
// back with setFinishDownloadCount() to carry on after a stop or a restart.
//
// A failed transfer or unpack fetches the archive again after a pause that doubles from
// kFirstRetryPause seconds of frame time; after kMaxAttempts failed attempts of one archive the
// download gives up (hasGivenUp(), logged, the finish callback never comes; the resume point is
// kept for a later execDownload()). Transfers use the connect time-out, the read (low-speed)
// time-out and the CA bundle of the engine's shared HttpClient, https only, with verification on.
//
// The unpack caps (entries, declared bytes) count over the whole list: an archive is refused when it
// would take the list past them, counting the archives this downloader unpacked before it.
//
// Workers never outlive their records: cancelDownload(), giving up and the destructor stop every
// transfer and unpack and join them before the records go. The callbacks' target is not retained:
// its owner keeps the downloader and must outlive it or cancel it first.
class Download : public engine::Ref {
public:
    static constexpr int kMaxTransfers = 3;
    static constexpr int kMaxAttempts = 5;
    static constexpr float kFirstRetryPause = 1.0f;

    // Transfer and unpack states of a record.
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_STARTED = 1;
    static constexpr int STATE_RUNNING = 2;
    static constexpr int STATE_DONE = 3;
    static constexpr int STATE_FINISHED_WITH = 4; // transfer: handed on to unpacking; unpack: done with
    static constexpr int STATE_FAILED = -1;

    // One archive in flight. It stays at one address in the map while its workers write to it.
    struct ThreadData {
        ThreadData() = default;
        ~ThreadData();
        ThreadData(const ThreadData&) = delete;
        ThreadData& operator=(const ThreadData&) = delete;

        // Written by the workers, read by the main thread.
        std::atomic<int> progress = 0; // 0 to 90 while transferring, 100 when unpacked
        std::atomic<int> transferState = STATE_IDLE;
        std::atomic<int> unpackState = STATE_IDLE;

        int index = 0;
        std::string url;
        std::string zipPath;
        std::string destination;

        // Main thread only.
        int failures = 0;
        float retryIn = -1.0f; // seconds until the next attempt; below 0 while none is due
        engine::FileDownload transfer;
        std::thread unpacker;
        std::atomic<bool> stopUnpack = false;
        // What the list used of the unpack caps: set before the unpack worker starts, grown by it
        // when the archive is unpacked, read after it is joined.
        engine::ZipUnpacker::Totals unpackTotals;

        // Stops and joins both workers.
        void stopWorkers();
    };

    static Download* create();
    bool init();
    ~Download() override;

    void addDownloadFile(const std::string& url);
    std::vector<std::string> getDownloadFiles() const { return _urls; }
    void setFinishDownloadCount(int count);
    int getNumFinishDownloadFiles() const { return _finished; }
    // A null member means none.
    void setFinishCallBack(engine::Ref* target, engine::SEL_CALLFUNC member);
    // The member gets an engine::String holding the finished archive's URL.
    void setCompleteFileDownloadCallBack(engine::Ref* target, engine::SEL_CALLFUNCO member);

    // Starts the transfers and the per-frame poll. False when the list is empty, the app's data
    // folder cannot be had, or a download is already running.
    bool execDownload();
    // Stops the poll and every worker; the finished count stays, so execDownload() resumes.
    void cancelDownload();
    // The unpack caps for the whole list (the engine's defaults unless set).
    void setUnpackLimits(const engine::ZipUnpacker::Limits& limits) { _unpackLimits = limits; }

    // Removes the staging folders that unpacks into the app's data folder left when the process
    // ended in the middle of one; the start-up calls it before anything reads the writable folder.
    static void removeInterruptedUnpacks();

    // The progress (0 to 100) of the lowest archive in flight, 0 with none: the part of the next
    // archive done, for a gauge.
    int getProgressOfCurrentFile() const;
    bool isDownloading() const { return _polling; }
    bool hasGivenUp() const { return _givenUp; }
    // Once given up: the file name of the archive that failed and why its last attempt did, as a
    // player would be told ("the server answered 503"); both empty before.
    const std::string& getFailedArchive() const { return _failedArchive; }
    const std::string& getFailureReason() const { return _failureReason; }

    // The first "/"-separated segment of the URL made of three numbers joined by "." (the data
    // version of an archive URL), or "".
    static std::string getVersionFromUrl(const std::string& url);
    // True when every part is a number: its decimal value is not 0, or it is "0" or "00".
    static bool isDigitByVectorString(const std::vector<std::string>& parts);
    // A transfer's share of an archive's progress: received / total of 90, 0 while the total is
    // unknown.
    static int transferPercent(std::int64_t received, std::int64_t total);

private:
    Download() = default;

    void update(float dt);
    ThreadData& makeThreadData();
    void startTransfer(ThreadData& record);
    void startUnpack(ThreadData& record);
    // The unpack step of the first record.
    void unpackStep(ThreadData& record, float dt);
    // A failed first record: counts the failure, waits out the pause, starts it again or gives up.
    void retryLater(ThreadData& record, float dt);
    void resetRecord(ThreadData& record);
    void noteFailure(ThreadData& record);
    void stopPolling();
    // Stops and joins every worker, removes their archive files and drops the records.
    void dropRecords();
    int transfersInFlight() const;

    std::vector<std::string> _urls;
    int _finished = 0;
    engine::Ref* _finishTarget = nullptr;
    engine::SEL_CALLFUNC _finishCallback = nullptr;
    engine::Ref* _fileTarget = nullptr;
    engine::SEL_CALLFUNCO _fileCallback = nullptr;
    std::map<int, ThreadData> _records;
    std::string _destination;
    engine::FileDownload::Settings _settings;
    engine::ZipUnpacker::Limits _unpackLimits;
    engine::ZipUnpacker::Totals _unpackTotals;
    bool _polling = false;
    bool _givenUp = false;
    std::string _failedArchive;
    std::string _failureReason;
};
