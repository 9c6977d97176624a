#pragma once

#include "Connection/KWHttpConnection.h"

// The member login of the download screen: the login blob and the common fields.
// The body is "ldata=" with the stored login blob, then the post parameters and the common fields.
class KWHttpConnectionLogin : public KWHttpConnection {
public:
    static constexpr const char* kRequestTag = "POST entry/login_member";
    static constexpr const char* kRequestPath = "entry/login_member";

    KW_HTTP_CONNECTION_CREATE_FUNCS(KWHttpConnectionLogin)

    // Sends to the game-server root + kRequestPath, tagged kRequestTag.
    void httpConnectStart() override;
};
