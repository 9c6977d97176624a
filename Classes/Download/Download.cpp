#include "Download/Download.h"

#include "Core/File/KWFileUtils.h"

#include "engine/archive/ZipReader.h"
#include "engine/base/Data.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <cstdlib>
#include <sstream>

namespace {

constexpr const char* kTag = "Download";
// A failed archive waits this long before it is fetched again, so a broken server is not hammered.
constexpr float kRetryPause = 2.0f;

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

// An entry name that stays under the destination: relative once its leading "/" is dropped, no
// "..", backslash or NUL.
bool isSafeEntryName(const std::string& name)
{
    if (name.empty() || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) {
        return false;
    }
    for (const std::string& part : split(name, '/')) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

Download::~Download()
{
    cancelDownload();
}

bool Download::init()
{
    return true;
}

void Download::addDownloadFile(const std::string& url)
{
    _fileUrls.push_back(url);
}

void Download::setFinishCallBack(engine::Ref* target, engine::SEL_CALLFUNC member)
{
    _finishTarget = member != nullptr ? target : nullptr;
    _finishMember = member;
}

void Download::setCompleteFileDownloadCallBack(engine::Ref* target, engine::SEL_CALLFUNCO member)
{
    _fileTarget = member != nullptr ? target : nullptr;
    _fileMember = member;
}

bool Download::execDownload()
{
    const int count = static_cast<int>(_fileUrls.size());
    if (count == 0) {
        return false;
    }
    // Everything was finished before but the end was never reported: the last archive again, so
    // the finish callback comes.
    if (_finished >= count) {
        _finished = count - 1;
    }
    if (_finished < 0) {
        _finished = 0;
    }
    _activeIndex = _finished;
    _pause = 0.0f;
    startTransfer();
    if (!_polling) {
        _polling = true;
        engine::Director::getInstance()->getScheduler()->scheduleUpdate([this](float dt) { poll(dt); }, this, 0, false,
                                                                        this);
    }
    return true;
}

void Download::cancelDownload()
{
    if (_polling) {
        _polling = false;
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    }
    ++_serial;
    _transferring = false;
    _transferred = false;
    _activeIndex = -1;
}

int Download::getProgressOfCurrentFile() const
{
    return _activeIndex >= 0 ? _progress : 0;
}

void Download::startTransfer()
{
    _transferring = true;
    _transferred = false;
    _progress = 0;
    const unsigned serial = ++_serial;
    engine::HttpRequest request;
    request.setRequestType(engine::HttpRequest::Type::Get);
    request.setUrl(_fileUrls[static_cast<std::size_t>(_activeIndex)]);
    request.setTag("download");
    // The downloader stays alive until its reply is in.
    retain();
    request.setResponseCallback([this, serial](engine::HttpClient&, const engine::HttpResponse& response) {
        if (serial == _serial) {
            const long status = response.getResponseCode();
            onTransferred(response.isSucceed() && status >= 200 && status < 300, response.getResponseData());
        }
        release();
    });
    if (!engine::HttpClient::getInstance()->send(std::move(request))) {
        release();
        _transferring = false;
        _pause = kRetryPause;
    }
}

void Download::onTransferred(bool succeeded, const std::vector<char>& body)
{
    _transferring = false;
    if (!succeeded) {
        engine::Log::warning(kTag, "archive " + std::to_string(_activeIndex + 1) + " failed; it is fetched again");
        _pause = kRetryPause;
        return;
    }
    const std::string zipPath = KWFileUtils::writablePathForApp() + "tmp" + std::to_string(_activeIndex + 1) + ".zip";
    engine::Data data(reinterpret_cast<const unsigned char*>(body.data()), body.size());
    if (!engine::FileUtils::getInstance()->writeDataToFile(data, zipPath)) {
        _pause = kRetryPause;
        return;
    }
    _progress = 90;
    _transferred = true;
}

void Download::poll(float dt)
{
    if (_activeIndex < 0 || _transferring) {
        return;
    }
    if (!_transferred) {
        _pause -= dt;
        if (_pause <= 0.0f) {
            startTransfer();
        }
        return;
    }
    const std::string zipPath = KWFileUtils::writablePathForApp() + "tmp" + std::to_string(_activeIndex + 1) + ".zip";
    const bool unpacked = unpack(zipPath);
    engine::FileUtils::getInstance()->removeFile(zipPath);
    if (!unpacked) {
        engine::Log::warning(kTag,
                             "archive " + std::to_string(_activeIndex + 1) + " did not unpack; it is fetched again");
        _transferred = false;
        _pause = kRetryPause;
        return;
    }
    finishFile();
}

bool Download::unpack(const std::string& zipPath) const
{
    const std::string destination = KWFileUtils::writablePathForApp();
    engine::ZipReader reader;
    if (destination.empty() || !reader.open(zipPath)) {
        return false;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const int count = reader.entryCount();
    for (int i = 0; i < count; ++i) {
        std::optional<std::string> name = reader.entryName(i);
        if (!name || !isSafeEntryName(*name)) {
            return false;
        }
        std::string relative = name->front() == '/' ? name->substr(1) : *name;
        const std::string path = destination + relative;
        if (!relative.empty() && relative.back() == '/') {
            if (!files->createDirectory(path)) {
                return false;
            }
            continue;
        }
        const std::size_t slash = path.rfind('/');
        if (!files->createDirectory(path.substr(0, slash)) || !reader.openEntry(i)) {
            return false;
        }
        std::vector<unsigned char> bytes;
        unsigned char chunk[engine::ZipReader::kChunkSize];
        std::int64_t read = 0;
        while ((read = reader.readEntry(chunk, sizeof chunk)) > 0) {
            bytes.insert(bytes.end(), chunk, chunk + read);
        }
        if (!reader.closeEntry() || read < 0 || !files->writeDataToFile(engine::Data(std::move(bytes)), path)) {
            return false;
        }
    }
    return count > 0;
}

void Download::finishFile()
{
    const std::string url = _fileUrls[static_cast<std::size_t>(_activeIndex)];
    _progress = 100;
    ++_finished;
    // Kept alive through the callbacks, which may let go of the downloader.
    engine::RefPtr<Download> self(this);
    if (_fileTarget != nullptr) {
        (_fileTarget->*_fileMember)(engine::String::create(url));
    }
    if (_activeIndex < 0) {
        return; // cancelled inside the callback
    }
    if (_finished < static_cast<int>(_fileUrls.size())) {
        _activeIndex = _finished;
        startTransfer();
        return;
    }
    cancelDownload();
    if (_finishTarget != nullptr) {
        (_finishTarget->*_finishMember)();
    }
}

std::string Download::getVersionFromUrl(const std::string& url)
{
    for (const std::string& segment : split(url, '/')) {
        const std::vector<std::string> parts = split(segment, '.');
        if (parts.size() == 3 && isDigitByVectorString(parts)) {
            return segment;
        }
    }
    return std::string();
}

bool Download::isDigitByVectorString(const std::vector<std::string>& parts)
{
    for (const std::string& part : parts) {
        if (part == "0" || part == "00") {
            continue;
        }
        if (std::atoi(part.c_str()) == 0) {
            return false;
        }
    }
    return true;
}

bool createDirectory(const std::string& path)
{
    return engine::FileUtils::getInstance()->createDirectory(path);
}
