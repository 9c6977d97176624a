#pragma once

#include "Connection/KWHttpConnection.h"

// The start of a battle from the web layer: its reply is the battle data.
// The body is "ldata=" with the stored login blob, then the post parameters and the common fields.
class KWHttpConnectionBattleStart : public KWHttpConnection {
public:
    static constexpr const char* kRequestTag = "POST battle/start";
    static constexpr const char* kRequestPath = "battle/start";

    KW_HTTP_CONNECTION_CREATE_FUNCS(KWHttpConnectionBattleStart)

    // Sends to the game-server root + kRequestPath, tagged kRequestTag.
    void httpConnectStart() override;
};
