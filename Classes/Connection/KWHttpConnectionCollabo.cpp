/*
 * Sends to one fixed path, with the login blob leading the body.
 */
#include "Connection/KWHttpConnectionCollabo.h"

void KWHttpConnectionCollabo::httpConnectStart()
{
    startFixedRequest(kRequestTag, kRequestPath, loginDataField());
}
