/*
 * Turns the kept list into URLs, feeds them to the downloader and stays running until the server
 * acknowledges the new data version. start fills _urls, on which the resume point and the progress
 * totals depend afterwards. Each unpacked archive reaches onDownloaded, which moves the resume
 * point; the end of the download reaches onComplete, which posts the version. Only
 * onConnectionSuccess for that post stores the version and ends a download that has begun.
 */
#include "Resource/Update/DownloadTask.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Platform/PlatformSupport.h"
#include "Download/Download.h"
#include "Resource/Update/DownloadListFile.h"
#include "Resource/Update/DownloadProgressReporter.h"
#include "Resource/Update/DownloadResumePoint.h"
#include "Resource/Update/Updater.h"

#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"

namespace Resource {

namespace {

constexpr const char* kTag = "DownloadTask";

} // namespace

DownloadTask* DownloadTask::create()
{
    return new DownloadTask();
}

DownloadTask::DownloadTask() : _downloader(Download::create())
{
    if (_downloader) {
        _downloader->setCompleteFileDownloadCallBack(this, ENGINE_CALLFUNCO_SELECTOR(DownloadTask::onDownloaded));
        _downloader->setFinishCallBack(this, ENGINE_CALLFUNC_SELECTOR(DownloadTask::onComplete));
    }
    // Only a player who has not finished the tutorial is on a first download, which is reported.
    if (!engine::UserDefault::getInstance()->getBoolForKey("tutoClearFlg", false)) {
        _reporter = std::make_unique<DownloadProgressReporter>();
    }
}

DownloadTask::~DownloadTask()
{
    if (_downloader) {
        // Cancelling comes first, then the callbacks are cleared, because the downloader is
        // reference counted and could outlive this task while holding a pointer to it.
        _downloader->cancelDownload();
        _downloader->setCompleteFileDownloadCallBack(nullptr, nullptr);
        _downloader->setFinishCallBack(nullptr, nullptr);
    }
}

void DownloadTask::start(Updater* updater)
{
    _running = true;
    // Kept because onComplete receives no updater argument but needs its connector.
    _updater = updater;
    if (!DownloadListFile::exists() || !_downloader) {
        // Clearing _running makes the first run call return false, so the updater moves on without
        // a download.
        _running = false;
        return;
    }
    _urls = DownloadListFile::makeUrls(DownloadListFile::load(), DownloadListFile::currentSizeFolder(""));
    if (_urls.empty()) {
        // Nothing to fetch would never finish: the list is done with, and so is the task.
        engine::Log::warning(kTag, "the download list names no archive; it is deleted");
        DownloadListFile::remove();
        _running = false;
        return;
    }
    for (const std::string& url : _urls) {
        // Every URL is queued, including those already done; the finished count set below tells
        // the downloader how many to pass over. With 3 of 10 stored, progress starts at 3 of 10.
        _downloader->addDownloadFile(url);
    }
    const int finished = DownloadResumePoint::load(_urls);
    _downloader->setFinishDownloadCount(finished);
    _downloader->execDownload();
    updater->getProgress()->set("Downloading...", finished, static_cast<int>(_urls.size()));
    reportProgress();
}

void DownloadTask::finish(Updater*)
{
}

bool DownloadTask::run(Updater* updater)
{
    if (_running && _downloader) {
        updater->getProgress()->setCurrent(_downloader->getNumFinishDownloadFiles());
    }
    return _running;
}

void DownloadTask::onDownloaded(engine::Ref* url)
{
    auto* text = dynamic_cast<engine::String*>(url);
    if (text != nullptr) {
        // Overwritten by each archive, so after the last one it holds the version that onComplete
        // reports and onConnectionSuccess stores.
        _downloadedVersion = Download::getVersionFromUrl(text->getString());
    }
    // From here a crash or exit resumes after this archive.
    DownloadResumePoint::save(_urls, _downloader->getNumFinishDownloadFiles());
    reportProgress();
}

void DownloadTask::onComplete()
{
    if (_updater != nullptr && _updater->getConnector() != nullptr) {
        QOXHttpConnection::RequestParam param;
        param.path = kVersionReportPath;
        param.tag = kVersionReportPath;
        param.appendPostData("ver_app", quorel::plugin::PlatformSupport::appVer());
        param.appendPostData("ver", _downloadedVersion);
        // _running remains true: the task now waits for this reply, not for the downloader.
        _updater->getConnector()->startBothDirection(param);
    }
    reportProgress();
}

bool DownloadTask::onConnectionSuccess(Updater*, HttpConnector* connector)
{
    QOXHttpConnectionSubject* subject = connector != nullptr ? connector->getSubject() : nullptr;
    // The connector belongs to the page, so replies to other requests can arrive here. They are
    // accepted without ending the task.
    if (subject == nullptr || subject->getRequestParam().tag != kVersionReportPath) {
        return true;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey("dataVersion", _downloadedVersion);
    // Clearing the resume point together with storing the version lets the single flush below
    // write both, since reset does not flush.
    DownloadResumePoint::reset();
    store->flush();
    _running = false;
    return true;
}

bool DownloadTask::onConnectionError(Updater*, HttpConnector*)
{
    // Every failed request is left to the page's standard reaction, and the task keeps running
    // meanwhile.
    return false;
}

bool DownloadTask::needsRetry() const
{
    // The _running check keeps a task that has ended from raising the retry alert.
    return _running && _downloader && _downloader->hasGivenUp();
}

void DownloadTask::retry(Updater*)
{
    // Guards against starting a second download while one is still active.
    if (!needsRetry()) {
        return;
    }
    engine::Log::info(kTag, "the download starts again after archive " +
                                std::to_string(_downloader->getNumFinishDownloadFiles()));
    // A start that fails leaves the downloader given up, so the page asks again.
    _downloader->execDownload();
}

void DownloadTask::reportProgress()
{
    if (_reporter && _downloader) {
        // The reporter filters by count: of 120 archives, 0, 50 and 100 are sent, 51 is not.
        _reporter->report(_downloader->getNumFinishDownloadFiles(), static_cast<int>(_urls.size()));
    }
}

} // namespace Resource
