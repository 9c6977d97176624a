#include "Resource/Update/DownloadProgressReporter.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnection.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/ServerSettings.h"

#include "engine/platform/SecureStore.h"

namespace Resource {

namespace {

constexpr const char* kReportPathPrefix = "dlj/state/";

} // namespace

DownloadProgressReporter::DownloadProgressReporter() : _connector(HttpConnector::create())
{
}

DownloadProgressReporter::~DownloadProgressReporter() = default;

bool DownloadProgressReporter::report(int done, int total)
{
    if (done != 0 && done % kReportInterval != 0) {
        return false;
    }
    return reportNow(done, total);
}

bool DownloadProgressReporter::reportNow(int done, int total)
{
    if (!_connector) {
        return false;
    }
    const std::string userId = engine::SecureStore::getInstance()->getStringForKey("userId");
    // The id comes from the server's registration reply: one that could not be one path segment
    // would change the path, so nothing is sent for it.
    if (!ServerSettings::isSafePathSegment(userId)) {
        return false;
    }
    QOXHttpConnection::RequestParam param;
    param.path = kReportPathPrefix + userId + "/" + std::to_string(done) + "/" + std::to_string(total);
    // The tag goes into log lines; the user id does not.
    param.tag = "dlj/state";
    _connector->startUnidirection(param);
    return true;
}

} // namespace Resource
