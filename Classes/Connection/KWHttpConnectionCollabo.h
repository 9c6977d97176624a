#pragma once

#include "Connection/KWHttpConnection.h"

// The collaboration reward: the caller adds the collaboration parameters as post parameters.
// The body is "ldata=" with the stored login blob, then the post parameters and the common fields.
class KWHttpConnectionCollabo : public KWHttpConnection {
public:
    static constexpr const char* kRequestTag = "POST collaboj/addReward";
    static constexpr const char* kRequestPath = "collaboj/addReward";

    KW_HTTP_CONNECTION_CREATE_FUNCS(KWHttpConnectionCollabo)

    // Sends to the game-server root + kRequestPath, tagged kRequestTag.
    void httpConnectStart() override;
};
