/*
 * Posts a fixed path, reading the login blob afresh at each start.
 */
#include "Connection/KWHttpConnectionBattleContinue.h"

void KWHttpConnectionBattleContinue::httpConnectStart()
{
    startFixedRequest(kRequestTag, kRequestPath, loginDataField());
}
