/*
 * Posts a fixed path; unlike the path, the tag has a slash after "POST ".
 */
#include "Connection/KWHttpConnectionTutoBattleStart.h"

void KWHttpConnectionTutoBattleStart::httpConnectStart()
{
    startFixedRequest(kRequestTag, kRequestPath, loginDataField());
}
