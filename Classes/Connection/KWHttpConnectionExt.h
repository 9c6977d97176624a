#pragma once

#include "Connection/KWHttpConnection.h"

#include <string>

// A request to a path the caller gives: the scenes that load their data from a class-wide access
// URL, the battle result scene, the title screen's clean-up calls and the resource download start.
// The body is "ldata=" with the login blob, then the post parameters and the common fields.
//
// The path must stay under the game-server root (ServerSettings::isSafeApiPath: no "..", "%",
// scheme or host in its path part); another is refused: nothing is sent and the callback gets a
// failed reply (status -1).
class KWHttpConnectionExt : public KWHttpConnection {
public:
    KW_HTTP_CONNECTION_CREATE_FUNCS(KWHttpConnectionExt)

    // Sends to the game-server root + path, tagged "POST " + path.
    void httpConnectStartWithURL(const std::string& path);
};
