/*
 * Appends the hand key to the path; an unsafe key leaves no path, so the request is refused.
 */
#include "Connection/KWHttpConnectionHandover.h"

void KWHttpConnectionHandover::httpConnectStart()
{
    startFixedRequest(kRequestTag, pathWithSegment(kRequestPath, _handKey), loginDataField());
}
