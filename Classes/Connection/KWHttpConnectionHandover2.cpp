/*
 * Differs from the first step in path and tag; an unsafe key likewise refuses the request.
 */
#include "Connection/KWHttpConnectionHandover2.h"

void KWHttpConnectionHandover2::httpConnectStart()
{
    startFixedRequest(kRequestTag, pathWithSegment(kRequestPath, _handKey), loginDataField());
}
