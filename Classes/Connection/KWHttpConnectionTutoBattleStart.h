#pragma once

#include "Connection/KWHttpConnection.h"

// The start of the tutorial battle: its reply is the tutorial's battle data.
// The body is "ldata=" with the stored login blob, then the post parameters and the common fields.
class KWHttpConnectionTutoBattleStart : public KWHttpConnection {
public:
    static constexpr const char* kRequestTag = "POST /battle/tutobattle";
    static constexpr const char* kRequestPath = "battle/tutobattle";

    KW_HTTP_CONNECTION_CREATE_FUNCS(KWHttpConnectionTutoBattleStart)

    // Sends to the game-server root + kRequestPath, tagged kRequestTag.
    void httpConnectStart() override;
};
