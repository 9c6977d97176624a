/*
 * Reports a data version, chosen at start time, behind the login blob.
 */
#include "Connection/KWHttpConnectionSendVersion.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Platform/PlatformSupport.h"

void KWHttpConnectionSendVersion::httpConnectStart()
{
    // The file check comes first: with files missing, a set "1.2.0" is ignored and dataVersion()
    // gives "0.0.0".
    std::string version = KWFileUtils::isDownloadFilesExist() && !_dataVersion.empty() ? _dataVersion : dataVersion();
    std::string body = loginDataField();
    appendFields(body,
                 {{"ver_app", quorel::plugin::PlatformSupport::appVer()}, {"ver", version}, {"size", sizeClass()}});
    startFixedRequest(kRequestTag, kRequestPath, std::move(body));
}
