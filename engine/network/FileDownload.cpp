#include "engine/network/FileDownload.h"

#include "engine/network/CurlTransfer.h"
#include "engine/network/HttpClient.h"
#include "engine/network/NetworkModel.h"
#include "engine/network/UrlParts.h"
#include "engine/platform/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <utility>

namespace engine {
namespace {

constexpr const char* kLogTag = "FileDownload";

struct Transfer {
    std::FILE* file = nullptr;
    bool writeFailed = false;
    std::int64_t written = 0;
    std::int64_t maxBytes = FileDownload::kDefaultMaxBytes;
    bool tooLarge = false;
    const std::atomic<bool>* cancelled = nullptr;
    const FileDownload::ProgressFunction* progress = nullptr;
};

// Whether `bytes` more keep the body within its cap; past it the transfer stops (a short count
// makes libcurl end it with a write error) and is marked as refused.
bool fitsTheCap(Transfer& transfer, std::size_t bytes)
{
    if (static_cast<std::int64_t>(bytes) > transfer.maxBytes - transfer.written) {
        transfer.tooLarge = true;
        return false;
    }
    transfer.written += static_cast<std::int64_t>(bytes);
    return true;
}

// A reply whose Content-Length is over the cap is refused before its body comes.
void setBodyCap(CURL* easy, std::int64_t maxBytes)
{
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
}

size_t writeToFile(char* data, size_t size, size_t count, void* target)
{
    auto* transfer = static_cast<Transfer*>(target);
    size_t bytes = size * count;
    if (!fitsTheCap(*transfer, bytes)) {
        return 0;
    }
    if (std::fwrite(data, 1, bytes, transfer->file) != bytes) {
        // A short count makes libcurl end the transfer with a write error.
        transfer->writeFailed = true;
        return 0;
    }
    return bytes;
}

int reportProgress(void* target, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    auto* transfer = static_cast<Transfer*>(target);
    if (transfer->cancelled->load()) {
        return 1;
    }
    if (*transfer->progress) {
        (*transfer->progress)(static_cast<std::int64_t>(received), static_cast<std::int64_t>(total));
    }
    return 0;
}

// The file, emptied, private to the app. Null with a log line when it cannot be made.
std::FILE* openTarget(const std::string& path)
{
    // An old file of any mode goes first, so the new one gets 0600 whatever was there.
    ::unlink(path.c_str());
    int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        Log::writef(LogLevel::Error, kLogTag, "cannot create \"%s\": %s", path.c_str(), std::strerror(errno));
        return nullptr;
    }
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        ::close(descriptor);
    }
    return file;
}

} // namespace

FileDownload::~FileDownload()
{
    cancel();
    join();
}

bool FileDownload::start(const std::string& url, const std::string& filePath, const Settings& settings,
                         ProgressFunction progress, FinishFunction finish)
{
    if (_thread.joinable()) {
        Log::error(kLogTag, "start: a transfer is running or has not been joined");
        return false;
    }
    auto parts = urlSchemeAndHost(url);
    if (!parts || parts->first != "https") {
        Log::error(kLogTag, "start: refused, not an absolute https URL");
        return false;
    }
    if (filePath.empty()) {
        Log::error(kLogTag, "start: no file to write");
        return false;
    }
    HttpClient::initializeLibrary();
    _cancelled = false;
    _tooLarge = false;
    _httpStatus = 0;
    _errorText.clear();
    _status = Status::Running;
    closeModelled();
    // Where the network is modelled, the worker reports to the model, which shows the progress and
    // the end on the main thread at the times its link gives.
    NetworkModel& model = NetworkModel::shared();
    if (model.isEnabled()) {
        _modelNumber = model.openTransfer(NetworkModel::HandOver{"GET", url, "", 0}, std::move(progress),
                                          [this, finish = std::move(finish)] {
                                              _status = _modelledOutcome;
                                              if (finish) {
                                                  finish(_modelledOutcome);
                                              }
                                          });
        const std::uint64_t number = _modelNumber;
        progress = [number](std::int64_t received, std::int64_t total) {
            NetworkModel::shared().transferProgress(number, received, total);
        };
        finish = {};
    }
    try {
        _thread = std::thread(&FileDownload::run, this, url, filePath, settings, std::move(progress), std::move(finish),
                              _modelNumber);
    } catch (const std::exception&) {
        Log::error(kLogTag, "start: no thread could be made");
        closeModelled();
        _status = Status::Failed;
        _errorText = "no thread";
        return false;
    }
    return true;
}

void FileDownload::closeModelled()
{
    if (_modelNumber != 0) {
        NetworkModel::shared().closeTransfer(_modelNumber);
        _modelNumber = 0;
    }
}

void FileDownload::cancel()
{
    closeModelled();
    _cancelled = true;
    std::lock_guard<std::mutex> lock(_mutex);
    if (_multi != nullptr) {
        curl_multi_wakeup(static_cast<CURLM*>(_multi));
    }
}

void FileDownload::join()
{
    if (_thread.joinable()) {
        _thread.join();
    }
}

void FileDownload::run(std::string url, std::string filePath, Settings settings, ProgressFunction progress,
                       FinishFunction finish, std::uint64_t modelNumber)
{
    std::string host = urlSchemeAndHost(url).value_or(std::pair<std::string, std::string>()).second;
    Transfer transfer;
    transfer.cancelled = &_cancelled;
    transfer.progress = &progress;
    transfer.maxBytes = std::max<std::int64_t>(0, settings.maxBytes);

    CURL* easy = curl_easy_init();
    CURLM* multi = easy != nullptr ? curl_multi_init() : nullptr;
    transfer.file = multi != nullptr ? openTarget(filePath) : nullptr;
    Status outcome = Status::Failed;
    std::string error;
    // Outlives the handle, which may write into it until it is cleaned up.
    char curlError[CURL_ERROR_SIZE] = {};
    if (transfer.file == nullptr) {
        error = multi == nullptr ? "no transfer handle could be made" : "the file cannot be created";
    } else {
        setCommonTransferOptions(easy, url, curlError, "https", settings.caBundlePath, settings.connectTimeout,
                                 settings.lowSpeedTime, settings.lowSpeedBytes);
        setBodyCap(easy, transfer.maxBytes);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeToFile);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, reportProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

        // The multi interface lets cancel() wake a transfer that waits on a silent server at once.
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _multi = multi;
        }
        CURLcode result = runOnMulti(multi, easy, _cancelled).result;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _multi = nullptr;
        }
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &_httpStatus);
        bool closed = std::fclose(transfer.file) == 0;
        transfer.file = nullptr;
        if (_cancelled) {
            outcome = Status::Cancelled;
            error = "cancelled";
        } else if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            _tooLarge = true;
            error = "the body is over its size of " + std::to_string(transfer.maxBytes) + " bytes";
        } else if (result == CURLE_OK && closed && !transfer.writeFailed && (_httpStatus < 200 || _httpStatus > 299)) {
            // A redirect (never followed) or any other status that is not success brings a body
            // that is not the file asked for.
            error = "HTTP status " + std::to_string(_httpStatus);
        } else if (result == CURLE_OK && closed && !transfer.writeFailed) {
            outcome = Status::Succeeded;
        } else if (transfer.writeFailed || !closed) {
            error = "the file cannot be written";
        } else {
            error = curlError[0] != '\0' ? std::string(curlError) : std::string(curl_easy_strerror(result));
        }
    }
    if (transfer.file != nullptr) {
        std::fclose(transfer.file);
    }
    if (multi != nullptr) {
        curl_multi_cleanup(multi);
    }
    if (easy != nullptr) {
        curl_easy_cleanup(easy);
    }
    if (outcome == Status::Failed) {
        Log::info(kLogTag, "download from " + host + " failed: " + error);
    }
    _errorText = error;
    if (modelNumber != 0) {
        _modelledOutcome = outcome;
        NetworkModel::shared().transferEnded(modelNumber, transfer.written, _httpStatus);
        return;
    }
    _status = outcome;
    if (finish) {
        finish(outcome);
    }
}

} // namespace engine
