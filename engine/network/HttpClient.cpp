#include "engine/network/HttpClient.h"

#include "engine/network/CurlTransfer.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/NetworkModel.h"
#include "engine/network/UrlParts.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr const char* kLogTag = "HttpClient";

// The settings a request is sent with, copied when it is queued so that a later change applies to
// later requests only.
struct Settings {
    int connectTimeout = 30;
    int readTimeout = 60;
    int transferTimeout = HttpClient::kDefaultTransferTimeout;
    std::size_t maxReplyBytes = HttpClient::kDefaultMaxReplyBytes;
    std::string caBundlePath;
    std::string gameServerHost;
    bool allowHttp = false;
    bool multiPerformFault = false;
};

// A request on its way through a worker. Its callback is not in it (see _callbacks), so nothing a
// worker copies or destroys holds what the callback captured.
struct Job {
    HttpRequest request;
    std::uint64_t number = 0;
    Settings settings;
    std::string host;
    // The request's number in the network model, 0 when replies go straight to the main thread.
    std::uint64_t modelNumber = 0;
};

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The most a reply's Content-Length may reserve up front. A larger body still arrives whole, growing
// as it comes; the cap only keeps a header that claims gigabytes from taking the memory at once.
constexpr curl_off_t kMaxReservedBody = 64 * 1024 * 1024;

constexpr long kReceiveBufferBytes = 256 * 1024;

// Where a transfer's body goes. Growing a large body step by step copies it several times over and
// touches far more fresh memory than the body needs, so the first bytes reserve what the reply's
// Content-Length announces (bounded by the cap).
struct BodySink {
    CURL* easy = nullptr;
    std::vector<char> bytes;
    bool reserved = false;
    // The most the body may hold; a reply that announces or brings more stops the transfer.
    std::size_t maxBytes = HttpClient::kDefaultMaxReplyBytes;
    bool overCap = false;
};

// Whether `more` bytes still fit the sink's cap; the first call also refuses a reply whose
// Content-Length is over it, before a byte is kept, and reserves room for one within it.
bool bodyFits(BodySink& sink, std::size_t more)
{
    if (!sink.reserved) {
        sink.reserved = true;
        curl_off_t length = -1;
        if (curl_easy_getinfo(sink.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0) {
            if (static_cast<std::uint64_t>(length) > sink.maxBytes) {
                return false;
            }
            sink.bytes.reserve(static_cast<std::size_t>(std::min(length, kMaxReservedBody)));
        }
    }
    return more <= sink.maxBytes - sink.bytes.size();
}

size_t appendBody(char* data, size_t size, size_t count, void* target)
{
    auto* sink = static_cast<BodySink*>(target);
    if (!bodyFits(*sink, size * count)) {
        // A short count makes libcurl end the transfer at once with a write error.
        sink->overCap = true;
        return 0;
    }
    sink->bytes.insert(sink->bytes.end(), data, data + size * count);
    return size * count;
}

// The deadline of the whole transfer (connection, request and reply): a server that keeps a reply
// coming slowly enough to pass the low-speed rule is still given up on. 0 leaves it unbounded.
void setTransferDeadline(CURL* easy, int seconds)
{
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(seconds));
}

// A body past the cap is dropped whole: the reply fails as unreadable, with its status kept, so
// that nothing resends a request whose answer was refused.
void refuseOversizedBody(HttpResponse& response, const BodySink& body)
{
    response.setResponseData(std::vector<char>());
    response.setSucceed(false);
    response.setErrorBuffer("reply larger than the cap of " + std::to_string(body.maxBytes) + " bytes");
}

// Keeps the header lines of the last reply only: a new status line (after "100 Continue", say)
// starts the list again.
size_t appendHeader(char* data, size_t size, size_t count, void* target)
{
    auto* headers = static_cast<std::vector<std::string>*>(target);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    if (line.rfind("HTTP/", 0) == 0) {
        headers->clear();
    } else if (!line.empty()) {
        headers->push_back(std::move(line));
    }
    return size * count;
}

} // namespace

class HttpClient::State : public std::enable_shared_from_this<HttpClient::State> {
public:
    // Room for every worker up front, so adding one never allocates after its thread has started.
    explicit State(HttpClient* owner) : _owner(owner) { _workers.reserve(kMaxWorkers); }

    bool send(HttpRequest request);
    void drain();
    void shutdown();
    std::size_t busyCount() const;

    Settings settings() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _settings;
    }
    template <typename Change> void changeSettings(Change change)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        change(_settings);
    }

private:
    struct Worker {
        std::thread thread;
        CURLM* multi = nullptr;
    };

    // With the lock held. False when no worker could be started.
    bool startWorker();
    void workerLoop(CURLM* multi);
    HttpResponse perform(CURLM* multi, const Job& job, bool& cancelled);
    // modelNumber: the request's number in the network model, which then decides when the reply
    // is handed over; 0 posts it at once.
    void deliver(std::uint64_t number, HttpResponse response, std::uint64_t modelNumber = 0);
    void refuse(std::uint64_t number, HttpRequest request, const std::string& why);
    // The callback of the request with that number, taken out of _callbacks; empty when shutdown
    // dropped it. Main thread only.
    HttpRequest::Callback takeCallback(std::uint64_t number);

    // Read by the main-thread tasks that hand replies over; only valid while _open.
    HttpClient* _owner = nullptr;
    std::atomic<bool> _open = true;
    std::atomic<bool> _stopping = false;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _queue;
    std::vector<Worker> _workers;
    std::size_t _idleWorkers = 0;
    std::size_t _running = 0;
    Settings _settings;
    // The callbacks of the requests not answered yet, by request number. Callbacks capture engine
    // objects, whose reference counts belong to the main thread: a callback is moved in by send(),
    // and taken out, called and destroyed by the main-thread task that hands its reply over, or
    // destroyed by shutdown() (on the main thread). Workers never touch them.
    std::unordered_map<std::uint64_t, HttpRequest::Callback> _callbacks;
    std::uint64_t _nextNumber = 0;
};

bool HttpClient::State::send(HttpRequest request)
{
    Settings current = settings();
    // Numbers start at 1; 0 means the client was shut down.
    std::uint64_t number = 0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_stopping) {
            number = ++_nextNumber;
            _callbacks.emplace(number, request.takeResponseCallback());
        }
    }
    if (number == 0) {
        Log::warning(kLogTag, "request '" + request.getTag() + "' dropped: the client is shut down");
        return false;
    }
    if (request.getRequestType() != HttpRequest::Type::Get && request.getRequestType() != HttpRequest::Type::Post) {
        refuse(number, std::move(request), "request type is neither GET nor POST");
        return true;
    }
    auto parts = urlSchemeAndHost(request.getUrl());
    if (!parts || (parts->first != "http" && parts->first != "https")) {
        refuse(number, std::move(request), "not an absolute http or https URL");
        return true;
    }
    bool towardGameServer = current.gameServerHost.empty() || equalsIgnoringCase(parts->second, current.gameServerHost);
    if (parts->first == "http" && towardGameServer && !current.allowHttp) {
        refuse(number, std::move(request), "plain http toward the game server");
        return true;
    }

    const bool post = request.getRequestType() == HttpRequest::Type::Post;
    const std::uint64_t modelNumber = NetworkModel::shared().openReply(
        NetworkModel::HandOver{post ? "POST" : "GET", request.getUrl(), post ? request.getRequestData() : "", 0});
    std::lock_guard<std::mutex> lock(_mutex);
    if (_stopping) {
        // Shut down meanwhile: shutdown() has dropped the callback, so nothing will be delivered.
        return false;
    }
    _queue.push_back(Job{std::move(request), number, std::move(current), parts->second, modelNumber});
    if (_queue.size() > _idleWorkers && _workers.size() < kMaxWorkers) {
        if (!startWorker() && _workers.empty()) {
            Job job = std::move(_queue.back());
            _queue.pop_back();
            // Delivered through the queue, so the caller still sees its reply on the main thread.
            HttpResponse response(std::move(job.request));
            response.setErrorBuffer("no transfer handle could be made");
            deliver(number, std::move(response));
            return true;
        }
    }
    _wake.notify_one();
    return true;
}

bool HttpClient::State::startWorker()
{
    CURLM* multi = curl_multi_init();
    if (multi == nullptr) {
        return false;
    }
    try {
        _workers.push_back(Worker{std::thread([this, multi] { workerLoop(multi); }), multi});
    } catch (const std::exception&) {
        // No thread could be made: the requests wait for the workers there are.
        curl_multi_cleanup(multi);
        return false;
    }
    ++_idleWorkers;
    return true;
}

void HttpClient::State::refuse(std::uint64_t number, HttpRequest request, const std::string& why)
{
    Log::warning(kLogTag, "request '" + request.getTag() + "' refused: " + why);
    HttpResponse response(std::move(request));
    response.setErrorBuffer("refused: " + why);
    deliver(number, std::move(response));
}

HttpRequest::Callback HttpClient::State::takeCallback(std::uint64_t number)
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _callbacks.find(number);
    if (found == _callbacks.end()) {
        return nullptr;
    }
    HttpRequest::Callback callback = std::move(found->second);
    _callbacks.erase(found);
    return callback;
}

void HttpClient::State::deliver(std::uint64_t number, HttpResponse response, std::uint64_t modelNumber)
{
    std::weak_ptr<State> weak = weak_from_this();
    const std::size_t bytes = response.getResponseData().size();
    const long status = response.getResponseCode();
    auto handOver = [weak, number, response = std::move(response)] {
        std::shared_ptr<State> state = weak.lock();
        if (!state || !state->_open) {
            return;
        }
        // Destroyed at the end of this task, on the main thread, after its one call.
        HttpRequest::Callback callback = state->takeCallback(number);
        if (callback) {
            callback(*state->_owner, response);
        }
    };
    if (modelNumber != 0) {
        NetworkModel::shared().replyArrived(modelNumber, bytes, status, std::move(handOver));
    } else {
        MainThread::post(std::move(handOver));
    }
}

void HttpClient::State::workerLoop(CURLM* multi)
{
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) {
            return;
        }
        Job job = std::move(_queue.front());
        _queue.pop_front();
        --_idleWorkers;
        ++_running;
        lock.unlock();

        bool cancelled = false;
        HttpResponse response = perform(multi, job, cancelled);
        // Posted before the job stops counting as running, so that drain() means "all replies posted".
        if (!cancelled) {
            deliver(job.number, std::move(response), job.modelNumber);
        }

        lock.lock();
        --_running;
        ++_idleWorkers;
        if (_queue.empty() && _running == 0) {
            _idle.notify_all();
        }
    }
}

HttpResponse HttpClient::State::perform(CURLM* multi, const Job& job, bool& cancelled)
{
    HttpResponse response(job.request);
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        response.setErrorBuffer("no transfer handle could be made");
        return response;
    }
    const HttpRequest& request = job.request;
    const Settings& settings = job.settings;
    BodySink body;
    body.easy = easy;
    body.maxBytes = job.settings.maxReplyBytes;
    std::vector<std::string> headers;
    char error[CURL_ERROR_SIZE] = {};

    setCommonTransferOptions(easy, request.getUrl(), error, "http,https", settings.caBundlePath,
                             settings.connectTimeout, settings.readTimeout);
    setTransferDeadline(easy, settings.transferTimeout);
    // One connection per request: libcurl silently sends a request again when a reused connection
    // turns out closed, which would post a form twice and hide a server that dropped the request.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // A larger receive buffer than libcurl's 16 KiB: a large body then takes far fewer reads and
    // hand-overs, and a small one costs nothing more than the buffer.
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, appendHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &headers);

    // An empty "Expect:" keeps libcurl from waiting for "100 Continue" before large bodies.
    curl_slist* headerList = curl_slist_append(nullptr, "Expect:");
    for (const std::string& line : request.getHeaders()) {
        headerList = curl_slist_append(headerList, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    if (request.getRequestType() == HttpRequest::Type::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.getRequestData().data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.getRequestData().size()));
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    // The multi interface lets shutdown() wake a transfer that is waiting on a silent server at once.
    MultiTransferEnd end = runOnMulti(multi, easy, _stopping, settings.multiPerformFault);
    CURLcode result = end.result;
    // Why the multi interface gave up on the transfer, when it did.
    const std::string& multiFailure = end.multiFailure;
    // Only shutdown leaves a request without its reply; a transfer the multi interface gave up on is
    // answered as a failure.
    cancelled = end.interrupted;

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);

    response.setResponseCode(status > 0 ? status : -1);
    response.setSucceed(result == CURLE_OK && status >= 200 && status < 300);
    response.setResponseData(std::move(body.bytes));
    response.setResponseHeaders(std::move(headers));
    if (body.overCap) {
        refuseOversizedBody(response, body);
        Log::warning(kLogTag,
                     "request '" + request.getTag() + "' to " + job.host + " failed: " + response.getErrorBuffer());
    } else if (result != CURLE_OK) {
        if (!multiFailure.empty()) {
            response.setErrorBuffer(multiFailure);
        } else {
            response.setErrorBuffer(error[0] != '\0' ? std::string(error) : std::string(curl_easy_strerror(result)));
        }
        if (!cancelled) {
            Log::info(kLogTag,
                      "request '" + request.getTag() + "' to " + job.host + " failed: " + response.getErrorBuffer());
        }
    } else if (!response.isSucceed()) {
        response.setErrorBuffer("HTTP status " + std::to_string(status));
    }
    return response;
}

void HttpClient::State::drain()
{
    std::unique_lock<std::mutex> lock(_mutex);
    _idle.wait(lock, [this] { return _stopping || (_queue.empty() && _running == 0); });
}

std::size_t HttpClient::State::busyCount() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _queue.size() + _running;
}

void HttpClient::State::shutdown()
{
    std::vector<Worker> workers;
    // Destroyed when this returns, on the calling (main) thread, after the workers are gone.
    std::unordered_map<std::uint64_t, HttpRequest::Callback> callbacks;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _open = false;
        _stopping = true;
        _queue.clear();
        workers.swap(_workers);
        callbacks.swap(_callbacks);
    }
    _wake.notify_all();
    _idle.notify_all();
    for (Worker& worker : workers) {
        curl_multi_wakeup(worker.multi);
    }
    for (Worker& worker : workers) {
        if (worker.thread.joinable()) {
            worker.thread.join();
        }
        curl_multi_cleanup(worker.multi);
    }
}

void HttpClient::initializeLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            Log::error(kLogTag, "curl_global_init failed; every request will fail");
        }
    });
}

HttpClient* HttpClient::getInstance()
{
    // Touching the main-thread queue first makes it outlive this client at exit, so the workers the
    // destructor joins never post into a destroyed queue.
    MainThread::pendingCount();
    static HttpClient shared;
    return &shared;
}

HttpClient::HttpClient()
{
    initializeLibrary();
    _state = std::make_shared<State>(this);
}

HttpClient::~HttpClient()
{
    _state->shutdown();
}

bool HttpClient::send(HttpRequest request)
{
    return _state->send(std::move(request));
}

void HttpClient::setTimeoutForConnect(int seconds)
{
    _state->changeSettings([seconds](Settings& s) { s.connectTimeout = std::max(0, seconds); });
}

int HttpClient::getTimeoutForConnect() const
{
    return _state->settings().connectTimeout;
}

void HttpClient::setTimeoutForRead(int seconds)
{
    _state->changeSettings([seconds](Settings& s) { s.readTimeout = std::max(0, seconds); });
}

int HttpClient::getTimeoutForRead() const
{
    return _state->settings().readTimeout;
}

void HttpClient::setTimeoutForTransfer(int seconds)
{
    _state->changeSettings([seconds](Settings& s) { s.transferTimeout = std::max(0, seconds); });
}

int HttpClient::getTimeoutForTransfer() const
{
    return _state->settings().transferTimeout;
}

void HttpClient::setMaxReplyBytes(std::size_t bytes)
{
    _state->changeSettings([bytes](Settings& s) { s.maxReplyBytes = bytes; });
}

std::size_t HttpClient::getMaxReplyBytes() const
{
    return _state->settings().maxReplyBytes;
}

void HttpClient::setCaBundlePath(std::string path)
{
    _state->changeSettings([&path](Settings& s) { s.caBundlePath = std::move(path); });
}

std::string HttpClient::getCaBundlePath() const
{
    return _state->settings().caBundlePath;
}

void HttpClient::setGameServerHost(std::string host)
{
    _state->changeSettings([&host](Settings& s) { s.gameServerHost = std::move(host); });
}

std::string HttpClient::getGameServerHost() const
{
    return _state->settings().gameServerHost;
}

void HttpClient::setAllowHttp(bool allow)
{
    _state->changeSettings([allow](Settings& s) { s.allowHttp = allow; });
}

bool HttpClient::getAllowHttp() const
{
    return _state->settings().allowHttp;
}

void HttpClient::setMultiPerformFaultForTests(bool fail)
{
    _state->changeSettings([fail](Settings& s) { s.multiPerformFault = fail; });
}

std::size_t HttpClient::busyCount() const
{
    return _state->busyCount();
}

void HttpClient::drain()
{
    _state->drain();
}

void HttpClient::shutdown()
{
    _state->shutdown();
}

} // namespace engine
