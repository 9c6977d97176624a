/*
 * Builds the leading fields from platform values alone, without reading the login blob, then moves
 * them into the base class's fixed start, which adds the post parameters and common fields and
 * sends.
 */
#include "Connection/KWHttpConnectionPreMember.h"

#include "Core/Platform/PlatformSupport.h"

void KWHttpConnectionPreMember::httpConnectStart()
{
    using quorel::plugin::PlatformSupport;
    std::string body;
    appendFields(body, {{"ver_app", PlatformSupport::appVer()},
                        {"uid", PlatformSupport::getUniqueID()},
                        {"device_name", PlatformSupport::modelName()},
                        {"os_ver", PlatformSupport::getOSVer()},
                        {"pfid", std::to_string(PlatformSupport::getPlatformId())}});
    startFixedRequest(kRequestTag, kRequestPath, std::move(body));
}
