/*
 * Gathers the login blob, versions, device values and stored push settings into one body when the
 * request starts, then lets the base class complete and send it. Advertising info must therefore
 * be set before the start.
 */
#include "Connection/KWHttpConnectionVersion.h"

#include "Core/Platform/PlatformSupport.h"

#include "engine/platform/UserDefault.h"

void KWHttpConnectionVersion::setAdvertisingInfo(const TAdvertisingInfo& info)
{
    _advertisingId = info.id;
    _advertisingFlag = info.flag;
    _advertisingInfoSet = true;
}

void KWHttpConnectionVersion::httpConnectStart()
{
    using quorel::plugin::PlatformSupport;
    // The platform side writes these; absent ones go as empty fields.
    engine::UserDefault* stored = engine::UserDefault::getInstance();
    std::string body = loginDataField();
    // "ver" is written here, so the common fields do not add a second one.
    appendFields(body, {{"ver_app", PlatformSupport::appVer()},
                        {"ver", dataVersion()},
                        {"size", sizeClass()},
                        {"uid", PlatformSupport::getUniqueID()},
                        {"push_notice_id", stored->getStringForKey("pushNoticeId")},
                        {"push_active_type", stored->getStringForKey("pushActiveType")},
                        {"device_name", PlatformSupport::modelName()},
                        {"os_ver", PlatformSupport::getOSVer()},
                        {"token", stored->getStringForKey("deviceToken")}});
    // The flag decides, not the id: an empty id with a true flag still goes out as an empty
    // "ad_id".
    if (_advertisingInfoSet && _advertisingFlag) {
        appendFields(body, {{"ad_id", _advertisingId}});
    }
    startFixedRequest(kRequestTag, kRequestPath, std::move(body));
}
