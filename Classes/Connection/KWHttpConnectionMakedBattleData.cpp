/*
 * Posts to battle/onset while its tag says battle/maked, so the tag does not give the path.
 */
#include "Connection/KWHttpConnectionMakedBattleData.h"

void KWHttpConnectionMakedBattleData::httpConnectStart()
{
    startFixedRequest(kRequestTag, kRequestPath, loginDataField());
}
