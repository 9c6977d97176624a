/*
 * Uses the caller's path twice: behind "POST " as the tag, and as the target.
 */
#include "Connection/KWHttpConnectionExt.h"

void KWHttpConnectionExt::httpConnectStartWithURL(const std::string& path)
{
    startFixedRequest("POST " + path, path, loginDataField());
}
