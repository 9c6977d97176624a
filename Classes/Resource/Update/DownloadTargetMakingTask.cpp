/*
 * Asks the server which archives are needed and leaves the answer on disk for DownloadTask. start
 * posts the current data version, and run waits on _waiting until a callback settles the matter. A
 * plain success removes the list file, while the version code arrives through the error callback
 * and carries the list itself.
 */
#include "Resource/Update/DownloadTargetMakingTask.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/ReplyErrorCode.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/PlatformSupport.h"
#include "Resource/Update/DownloadListFile.h"
#include "Resource/Update/Updater.h"

#include "engine/platform/UserDefault.h"

namespace Resource {

namespace {

constexpr const char* kApiPath = "ver/dup";

} // namespace

std::string DownloadTargetMakingTask::dataVersionToSend()
{
    // The stored version says nothing about files that are gone; sending "0.0.0" instead keeps the
    // server from answering on the strength of a stale number.
    if (!KWFileUtils::isDownloadFilesExist()) {
        return "0.0.0";
    }
    return engine::UserDefault::getInstance()->getStringForKey("dataVersion", "0.0.0");
}

void DownloadTargetMakingTask::start(Updater* updater)
{
    updater->getProgress()->set("Download checking", 1, 1);
    QOXHttpConnection::RequestParam param;
    param.path = kApiPath;
    param.tag = kApiPath;
    param.appendPostData("ver", dataVersionToSend());
    param.appendPostData("ver_app", quorel::plugin::PlatformSupport::appVer());
    param.appendPostData("uid", quorel::plugin::PlatformSupport::getUniqueID());
    if (updater->getConnector() != nullptr) {
        updater->getConnector()->startBothDirection(param);
    }
}

void DownloadTargetMakingTask::finish(Updater*)
{
}

bool DownloadTargetMakingTask::run(Updater*)
{
    return _waiting;
}

bool DownloadTargetMakingTask::onConnectionSuccess(Updater*, HttpConnector*)
{
    // A list left from an earlier run would otherwise still be found by DownloadTask::start and
    // downloaded again.
    DownloadListFile::remove();
    _waiting = false;
    return true;
}

bool DownloadTargetMakingTask::onConnectionError(Updater*, HttpConnector* connector)
{
    QOXHttpConnectionSubject* subject = connector != nullptr ? connector->getSubject() : nullptr;
    KWJSON* reply = subject != nullptr ? subject->getJson() : nullptr;
    if (reply == nullptr || ReplyErrorCode::of(reply, -1) != QOXHttpConnectionSubject::kErrorCodeVersion) {
        // _waiting stays true here, so the task keeps running until a later request is answered.
        return false;
    }
    std::string text;
    // The response text is stored rather than the parsed reply, because DownloadListFile::load
    // does its own parsing.
    subject->getResponseData(text);
    // A list that cannot be kept cannot be downloaded: the page's reaction asks again.
    if (!DownloadListFile::save(text)) {
        return false;
    }
    _waiting = false;
    return true;
}

} // namespace Resource
