/*
 * Starts a fixed POST; its leading field is the login blob.
 */
#include "Connection/KWHttpConnectionBattleStart.h"

void KWHttpConnectionBattleStart::httpConnectStart()
{
    startFixedRequest(kRequestTag, kRequestPath, loginDataField());
}
