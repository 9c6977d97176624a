/*
 * Posts the app version, device details, push settings and stored data version to "ver/cf", then
 * waits for the reply. start only sends; run keeps the task alive through _waiting until one of
 * the connection callbacks clears it. Success and error both end the wait, so the return value of
 * the error callback only decides whether the page reacts.
 */
#include "Resource/Update/DownloadConfirmationTask.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/ReplyErrorCode.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/PlatformSupport.h"
#include "Resource/Update/DownloadTargetMakingTask.h"
#include "Resource/Update/Updater.h"

#include "engine/platform/UserDefault.h"

namespace Resource {

void DownloadConfirmationTask::start(Updater* updater)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    QOXHttpConnection::RequestParam param;
    param.path = "ver/cf";
    param.tag = "ver/cf";
    param.appendPostData("ver_app", quorel::plugin::PlatformSupport::appVer());
    param.appendPostData("uid", quorel::plugin::PlatformSupport::getUniqueID());
    param.appendPostData("device_name", quorel::plugin::PlatformSupport::modelName());
    param.appendPostData("os_ver", quorel::plugin::PlatformSupport::getOSVer());
    param.appendPostData("push_notice_id", store->getStringForKey("pushNoticeId", ""));
    param.appendPostData("push_active_type", store->getStringForKey("pushActiveType", ""));
    // Shares the version rule of DownloadTargetMakingTask, so both requests report "0.0.0" while
    // the downloaded files are missing.
    param.appendPostData("ver", DownloadTargetMakingTask::dataVersionToSend());
    if (updater->getConnector() != nullptr) {
        updater->getConnector()->startBothDirection(param);
    }
}

void DownloadConfirmationTask::finish(Updater*)
{
}

bool DownloadConfirmationTask::run(Updater*)
{
    return _waiting;
}

bool DownloadConfirmationTask::onConnectionSuccess(Updater*, HttpConnector*)
{
    _waiting = false;
    return true;
}

bool DownloadConfirmationTask::onConnectionError(Updater*, HttpConnector* connector)
{
    _waiting = false;
    QOXHttpConnectionSubject* subject = connector != nullptr ? connector->getSubject() : nullptr;
    KWJSON* reply = subject != nullptr ? subject->getJson() : nullptr;
    // Only a reply carrying the version code counts as handled. A missing connector, subject or
    // JSON body gives false, which leaves the reaction to the page.
    return reply != nullptr && ReplyErrorCode::of(reply, -1) == QOXHttpConnectionSubject::kErrorCodeVersion;
}

} // namespace Resource
