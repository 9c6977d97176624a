/*
 * Hands the base class a fixed path and the login blob as leading field.
 */
#include "Connection/KWHttpConnectionLogin.h"

void KWHttpConnectionLogin::httpConnectStart()
{
    startFixedRequest(kRequestTag, kRequestPath, loginDataField());
}
